// SPDX-License-Identifier: MIT
// Machine integers and GMP's give the same answers: the exact stage and the best whole-unit
// plan's search run once as they do (machine integers first) and once forced onto GMP.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "certified/certified_plan.h"
#include "exact/exact_run.h"
#include "exact/shop_model.h"
#include "exact/whole_quantities.h"
#include "planner/best_whole_plan.h"
#include "runtime/decimal_separator.h"
#include "solver/planning_state.h"
#include "support/random_grid.h"
#include "support/test_size.h"
#include "support/text_grid.h"

namespace {

using testing_support::RandomGrid;

std::string Where(int trial) {
  return "trial " + std::to_string(trial);
}

void ExpectSameStage(const exact::ExactOutcome& a, const exact::ExactOutcome& b, int trial) {
  EXPECT_EQ(a.basis, b.basis) << Where(trial);
  EXPECT_EQ(a.start, b.start) << Where(trial);
  EXPECT_EQ(a.unbounded(), b.unbounded()) << Where(trial);
  EXPECT_EQ(a.unbounded_column, b.unbounded_column) << Where(trial);
  EXPECT_EQ(a.pivots, b.pivots) << Where(trial);
  EXPECT_EQ(a.bland, b.bland) << Where(trial);
  EXPECT_EQ(a.whole_rows, b.whole_rows) << Where(trial);
  EXPECT_EQ(a.work, b.work) << Where(trial);
  // The model a machine run hands on, widened, is the one GMP's run builds.
  ASSERT_TRUE(a.model && b.model) << Where(trial);
  const exact::ShopModel<mpz_class>& am = a.Model();
  const exact::ShopModel<mpz_class>& bm = b.Model();
  EXPECT_EQ(am.profit, bm.profit) << Where(trial);
  EXPECT_EQ(am.profit_scale, bm.profit_scale) << Where(trial);
  EXPECT_EQ(am.shop, bm.shop) << Where(trial);
  EXPECT_EQ(am.shop_scale, bm.shop_scale) << Where(trial);
  EXPECT_EQ(am.line, bm.line) << Where(trial);
  EXPECT_EQ(am.line_scale, bm.line_scale) << Where(trial);
}

void ExpectSameSearch(const planner::WholePlanSearch& a, const planner::WholePlanSearch& b,
                      int trial) {
  EXPECT_EQ(a.outcome, b.outcome) << Where(trial);
  EXPECT_EQ(a.plan, b.plan) << Where(trial);
  EXPECT_EQ(a.profit, b.profit) << Where(trial);
  EXPECT_EQ(a.proven(), b.proven()) << Where(trial);
  EXPECT_EQ(a.nodes, b.nodes) << Where(trial);
  EXPECT_EQ(a.work, b.work) << Where(trial);
  EXPECT_EQ(a.unbounded_products, b.unbounded_products) << Where(trial);
  EXPECT_EQ(a.beyond_int64_products, b.beyond_int64_products) << Where(trial);
}

TEST(IntegerKinds, MachineIntegersAndGmpAgreeOnEveryFigure) {
  platform::SetDecimalSeparator(',');
  std::mt19937_64 random(20261220);
  const int trials = testing_support::SweepSize(400, 4000);
  int machine_stages = 0, machine_searches = 0, searches_in_128_bits = 0, proven = 0;
  for (int trial = 0; trial < trials; ++trial) {
    const int n = 1 + static_cast<int>(random() % solver::kMaxProducts);
    const RandomGrid grid = trial % 2 == 0 ? testing_support::RealisticGrid(random, n)
                                           : testing_support::DecimalGrid(random, n);
    testing_support::TextGrid texts = testing_support::TextsOf(grid);
    const certified::CertifiedPlan plan = certified::PlanFromCells(texts);
    std::optional<exact::TableauBasis> float_basis;
    if (plan.float_end != solver::FloatRunEnd::kPivotBound) {
      float_basis.emplace(solver::BasisColumn,
                          solver::BasisColumn + solver::ConstraintRowCount() + 1);
    }
    const exact::ExactOutcome gmp = exact::RunExactStage(
        plan.figures, float_basis, {.bases_seen = {}, .integers = exact::Integers::kGmpOnly});
    EXPECT_FALSE(gmp.machine_integers) << Where(trial);
    ExpectSameStage(plan.exact, gmp, trial);
    machine_stages += plan.exact.machine_integers;

    if (plan.exact.unbounded() || plan.exact.whole_rows.empty()) continue;
    const std::vector<std::int64_t> start = exact::WholeQuantities(plan.exact);
    const planner::WholePlanSearch first = planner::BestWholePlan(plan.exact, start);
    const planner::WholePlanSearch forced = planner::BestWholePlan(
        plan.exact, start, planner::kWholePlanWorkBudget, exact::Integers::kGmpOnly);
    EXPECT_FALSE(forced.machine_integers) << Where(trial);
    machine_searches += first.machine_integers;
    searches_in_128_bits += first.machine_bits == 128;
    proven += first.proven();
    // A search that overflowed machine integers has spent their work as well as GMP's.
    if (!first.machine_integers) continue;
    ExpectSameSearch(first, forced, trial);
    // A value weighs by its size, not by its type: under a budget that stops the search half-way,
    // both stop at the same point.
    const std::int64_t half = first.work / 2;
    ExpectSameSearch(planner::BestWholePlan(plan.exact, start, half),
                     planner::BestWholePlan(plan.exact, start, half, exact::Integers::kGmpOnly),
                     trial);
  }
  // Most grids of this size decide without GMP; the comparison is not one of GMP with itself.
  EXPECT_GT(machine_stages, trials * 2 / 3);
  EXPECT_GT(machine_searches, trials / 2);
  // Some of them left 64 bits on the way and started again in 128, the meter as it was.
  EXPECT_GT(searches_in_128_bits, trials / 50);
  EXPECT_GT(proven, trials / 2);
}

// Figures too long for 128 bits fall back to GMP, and say so.
TEST(IntegerKinds, LongFiguresFallBackToGmp) {
  platform::SetDecimalSeparator(',');
  testing_support::TextGrid texts{{"3", "25,000000000000000000000000000000000000001", "50", "40"},
                                  {"5", "50", "20", "25"}};
  const certified::CertifiedPlan plan = certified::PlanFromCells(texts);
  EXPECT_FALSE(plan.exact.machine_integers);
  const planner::WholePlanSearch search =
      planner::BestWholePlan(plan.Model(), plan.exact, exact::WholeQuantities(plan.exact));
  EXPECT_FALSE(search.machine_integers);
  EXPECT_TRUE(search.proven());
}

}  // namespace
