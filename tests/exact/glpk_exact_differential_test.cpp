// SPDX-License-Identifier: MIT
// The certified answer against GLPK's rational simplex on seeded random grids, and how often it
// differs from what the float run alone would have shown.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "certified/certified_plan.h"
#include "certified/report.h"
#include "certified/solve_run.h"
#include "exact/final_figures.h"
#include "exact/whole_quantities.h"
#include "runtime/decimal_separator.h"
#include "solver/planning_state.h"
#include "support/certificate.h"
#include "support/glpk_exact_reference.h"
#include "support/random_grid.h"
#include "support/test_size.h"
#include "support/text_grid.h"

namespace {

using testing_support::RandomGrid;
using testing_support::RecordedMessages;
using testing_support::TextGrid;
using testing_support::TextsOf;

// The grid as the console front end reads it, for a failure's message.
std::string GridText(const RandomGrid& grid) {
  std::string text;
  for (std::size_t j = 0; j < grid.texts[0].size(); ++j) {
    text += "\n";
    for (std::size_t i = 0; i < grid.texts.size(); ++i) {
      text += (i == 0 ? "" : "\t") + grid.texts[i][j];
    }
  }
  return text;
}

// What the float run alone would show: its "2" and the truncated float right-hand sides.
struct FloatAnswer {
  bool unbounded;
  std::vector<std::int64_t> plan;
  bool operator==(const FloatAnswer&) const = default;
};

FloatAnswer FloatRunAnswer(solver::FloatRunEnd end) {
  FloatAnswer answer{end == solver::FloatRunEnd::kUnbounded,
                     std::vector<std::int64_t>(solver::ProductCount, 0)};
  for (int r = 1; r <= solver::ConstraintRowCount(); ++r) {
    const int basic = solver::BasisColumn[r];
    if (basic <= solver::ProductCount) {
      answer.plan[basic - 1] = static_cast<std::int64_t>(std::trunc(solver::Tableau[0][r]));
    }
  }
  return answer;
}

const char* KindOfChange(const FloatAnswer& floating, const FloatAnswer& certified,
                         const exact::ExactProblem& problem) {
  if (floating.unbounded && !certified.unbounded) return "false \"2\"";
  if (!floating.unbounded && certified.unbounded) return "missing \"2\"";
  if (!testing_support::PlanFitsPlainly(problem, floating.plan)) return "float plan does not fit";
  for (std::size_t i = 0; i < floating.plan.size(); ++i) {
    if (floating.plan[i] + 1 == certified.plan[i]) return "one unit short";
  }
  return "other plan";
}

TEST(GlpkExactDifferential, CertifiedAnswersMatchGlpkExactly) {
  platform::SetDecimalSeparator(',');
  std::mt19937_64 random(20261216);
  const int trials = testing_support::SweepSize(6000, 60000);
  int compared = 0, unbounded = 0, beyond_doubles = 0, realistic_beyond_doubles = 0;
  std::map<std::string, int> changes;
  std::map<exact::ExactStart, int> starts;
  for (int trial = 0; trial < trials; ++trial) {
    const int n = 1 + static_cast<int>(random() % solver::kMaxProducts);
    const RandomGrid random_grid = trial % 2 == 0 ? testing_support::RealisticGrid(random, n)
                                                  : testing_support::DecimalGrid(random, n);
    TextGrid grid = TextsOf(random_grid);
    RecordedMessages messages;
    certified::SolveRun(grid, messages);
    const certified::CertifiedPlan plan = certified::PlanFromCells(grid);
    ++starts[plan.exact.start];
    const std::vector<std::int64_t> quantities = exact::WholeQuantities(plan.exact);
    const exact::FinalFigures figures = exact::FiguresOf(plan.exact);

    // Every grid: the answer proves itself, checked by plain evaluation.
    EXPECT_EQ(testing_support::CertificateFault(random_grid.exact, plan.exact.unbounded(), figures),
              "")
        << "trial " << trial << ": " << GridText(random_grid);
    const bool showed_two = !messages.shown.empty() && messages.shown.front() == "2";
    EXPECT_EQ(showed_two, plan.exact.unbounded()) << "trial " << trial;
    EXPECT_EQ(messages.shown.size(), showed_two ? 2u : 1u) << "trial " << trial;
    EXPECT_EQ(messages.shown.back(), certified::ReportText(quantities)) << "trial " << trial;
    EXPECT_TRUE(testing_support::PlanFitsPlainly(random_grid.exact, quantities))
        << "trial " << trial;
    unbounded += plan.exact.unbounded();

    // Where doubles hold the programme exactly: GLPK's rational simplex agrees.
    const std::optional<testing_support::GlpkExactOutcome> glpk =
        testing_support::SolveExactlyWithGlpk(random_grid.exact);
    if (glpk) {
      ++compared;
      ASSERT_TRUE(glpk->optimal || glpk->unbounded) << "trial " << trial;
      EXPECT_EQ(plan.exact.unbounded(), glpk->unbounded) << "trial " << trial;
      if (glpk->optimal) {
        EXPECT_EQ(figures.profit, glpk->profit) << "trial " << trial;
      }
    } else {
      ++beyond_doubles;
      realistic_beyond_doubles += trial % 2 == 0;
    }

    const FloatAnswer floating = FloatRunAnswer(plan.float_end);
    const FloatAnswer certified{plan.exact.unbounded(), quantities};
    if (!(floating == certified)) ++changes[KindOfChange(floating, certified, random_grid.exact)];
  }
  std::printf("certified %d grids; compared %d with glp_exact (%d beyond doubles); %d unbounded\n",
              trials, compared, beyond_doubles, unbounded);
  std::printf(
      "exact stage started from the float basis %d times, from the slack basis %d "
      "(singular), %d (infeasible), %d (pivot bound)\n",
      starts[exact::ExactStart::kFloatBasis], starts[exact::ExactStart::kSlackBasisFloatSingular],
      starts[exact::ExactStart::kSlackBasisFloatInfeasible],
      starts[exact::ExactStart::kSlackBasisNoFloatBasis]);
  for (const auto& [kind, count] : changes) {
    std::printf("answer changed by the exact stage: %s, %d grids\n", kind.c_str(), count);
  }
  // GLPK takes every realistic grid (round figures, scaled within 2^53) and most decimal ones.
  EXPECT_EQ(realistic_beyond_doubles, 0);
  EXPECT_GT(compared, trials * 2 / 3);
  // The float run's basis is where the exact stage mostly starts: the hand-over works.
  EXPECT_GT(starts[exact::ExactStart::kFloatBasis], trials * 9 / 10);
  // Both endings are exercised, and the exact stage does change answers the float run got wrong.
  EXPECT_GT(unbounded, trials / 60);
  EXPECT_GT(changes["one unit short"], trials / 100);
  EXPECT_GT(changes["false \"2\""], 0);
  EXPECT_EQ(changes["missing \"2\""], 0);
}

}  // namespace
