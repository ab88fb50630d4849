// SPDX-License-Identifier: MIT
// The planner's figures against GLPK on seeded random grids: the best whole-unit plan against
// glp_intopt, the fractional optimum against glp_exact, the shadow prices as an optimal dual
// solution, and the LP file read back by glp_read_lp.
#include <glpk.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "certified/solve_run.h"
#include "planner/best_whole_plan.h"
#include "planner/lp_format.h"
#include "planner/plan_explanation.h"
#include "runtime/decimal_separator.h"
#include "support/certificate.h"
#ifdef PRODPLAN_WITH_CBC
#include "support/cbc_reference.h"
#endif
#include "support/glpk_exact_reference.h"
#include "support/random_grid.h"
#include "support/test_size.h"
#include "support/text_grid.h"

namespace {

using testing_support::RandomGrid;
using testing_support::RecordedMessages;
using testing_support::TextGrid;
using testing_support::TextsOf;

// GLPK's rational simplex on the programme as the LP file gives it (its float simplex loses its
// way on rows scaled to very large whole numbers).
double OptimumOfLpFile(const std::string& text) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("prodplan-" + std::to_string(getpid()) + ".lp");
  std::ofstream(path) << text;
  glp_prob* lp = glp_create_prob();
  double optimum = std::nan("");
  if (glp_read_lp(lp, nullptr, path.c_str()) == 0) {
    glp_smcp parameters;
    glp_init_smcp(&parameters);
    parameters.msg_lev = GLP_MSG_OFF;
    if (glp_exact(lp, &parameters) == 0 && glp_get_status(lp) == GLP_OPT) {
      optimum = glp_get_obj_val(lp);
    }
  }
  glp_delete_prob(lp);
  std::filesystem::remove(path);
  return optimum;
}

TEST(PlannerAgainstGlpk, BestWholePlanShadowPricesAndLpFile) {
  glp_term_out(GLP_OFF);
  platform::SetDecimalSeparator(',');
  std::mt19937_64 random(20261217);
  const int trials = testing_support::SweepSize(400, 4000);
  int compared = 0, integer_compared = 0, improved = 0, cbc_compared = 0;
  for (int trial = 0; trial < trials; ++trial) {
    const int n = 1 + static_cast<int>(random() % 10);
    const RandomGrid random_grid = trial % 2 == 0 ? testing_support::RealisticGrid(random, n)
                                                  : testing_support::DecimalGrid(random, n);
    const std::optional<testing_support::GlpkExactOutcome> exact =
        testing_support::SolveExactlyWithGlpk(random_grid.exact);
    if (!exact || !exact->optimal) continue;
    ++compared;
    TextGrid grid = TextsOf(random_grid);
    RecordedMessages messages;
    const certified::SolveRunResult run = certified::SolveRun(grid, messages);
    const planner::PlanExplanation e =
        planner::ExplainPlan(run.plan.Problem(), run.plan.exact, run.quantities);
    const exact::ExactProblem& problem = random_grid.exact;

    ASSERT_TRUE(e.lp_optimum) << "trial " << trial;
    const mpq_class lp_optimum = e.lp_optimum->ToMpq();
    EXPECT_EQ(lp_optimum, exact->profit) << "trial " << trial;

    // Shadow prices: none negative, no product earns more than the capacity it uses is worth,
    // and 100 times their sum is the optimum.
    mpq_class dual_value = 0;
    std::vector<mpq_class> prices;
    for (const planner::ShopFigures& shop : e.shops) {
      ASSERT_TRUE(shop.shadow_price);
      prices.push_back(shop.shadow_price->ToMpq());
      EXPECT_GE(prices.back(), 0) << "trial " << trial << " " << shop.id;
      dual_value += 100 * prices.back();
    }
    EXPECT_EQ(dual_value, lp_optimum) << "trial " << trial;
    for (int i = 0; i < n; ++i) {
      mpq_class worth = 0;
      for (int r = 0; r < problem.ConstraintRows(); ++r) {
        const mpq_class& v = problem.figure[i][r];
        if (v != 0) worth += prices[r] * 100 / v;
      }
      EXPECT_GE(worth, problem.profit[i]) << "trial " << trial << " product " << i + 1;
    }

    ASSERT_EQ(e.best_whole.outcome, planner::WholePlanSearch::Outcome::kFound) << "trial " << trial;
    const std::optional<testing_support::GlpkIntegerOutcome> integer =
        testing_support::SolveIntegerWithGlpk(problem);
    if (integer) {
      ++integer_compared;
      ASSERT_TRUE(integer->optimal) << "trial " << trial;
      EXPECT_EQ(e.best_whole.profit, integer->profit) << "trial " << trial;
    }
#ifdef PRODPLAN_WITH_CBC
    // CBC, on the programme in doubles: the same best profit, with a plan that fits exactly (it
    // may be another plan of that profit, since the tie-break is ours).
    const testing_support::CbcIntegerOutcome cbc = testing_support::SolveIntegerWithCbc(problem);
    ASSERT_TRUE(cbc.optimal) << "trial " << trial;
    EXPECT_TRUE(testing_support::PlanFitsPlainly(problem, cbc.plan)) << "trial " << trial;
    EXPECT_EQ(testing_support::PlanProfitPlainly(problem, cbc.plan), e.best_whole.profit)
        << "trial " << trial;
    ++cbc_compared;
#endif
    EXPECT_TRUE(testing_support::PlanFitsPlainly(problem, e.best_whole.plan)) << "trial " << trial;
    EXPECT_EQ(testing_support::PlanProfitPlainly(problem, e.best_whole.plan), e.best_whole.profit);
    EXPECT_GE(e.best_whole.profit, e.plan_profit) << "trial " << trial;
    improved += e.best_whole.profit > e.plan_profit;

    const double from_file = OptimumOfLpFile(
        planner::CplexLpText(run.plan.Problem(), {.form = planner::LpForm::kExact}));
    const double optimum = lp_optimum.get_d();
    EXPECT_LE(std::fabs(from_file - optimum), 1e-9 * std::max(1.0, std::fabs(optimum)))
        << "trial " << trial;
  }
  std::printf(
      "compared %d grids, %d of them with glp_intopt and %d with CBC; a better whole-unit plan "
      "than the report's in %d\n",
      compared, integer_compared, cbc_compared, improved);
  EXPECT_GT(compared, trials * 5 / 8);
#ifdef PRODPLAN_WITH_CBC
  EXPECT_EQ(cbc_compared, compared);
#endif
  EXPECT_GT(integer_compared, trials / 2);
  EXPECT_GT(improved, 0);
}

}  // namespace
