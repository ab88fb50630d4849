// SPDX-License-Identifier: MIT
// The engine's pivot rules: the largest reduced profit first, Bland's rule after a run of pivots.
#include "exact/pivot_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "exact/exact_problem.h"
#include "exact/shop_lp.h"
#include "exact/shop_model.h"
#include "support/grid_fractions.h"

namespace {

using exact::Int128;

// Three products, no lines: product 3 earns most per unit, product 1 comes first.
exact::ShopModel<Int128> ThreeProducts() {
  return exact::BuildShopModel<Int128>(testing_support::DecimalsOf(
      exact::ExactProblem({2, 3, 9}, {{10, 40, 0, 0, 0}, {20, 30, 0, 0, 0}, {50, 10, 0, 0, 0}})));
}

exact::BoundedLp<Int128> AtTheSlackBasis(const exact::ShopModel<Int128>& model) {
  exact::BoundedLp<Int128> lp = exact::ShopLp(model, exact::LineBound::kAsTableau);
  exact::LpBasis slacks;
  slacks.basic = {3, 4, 0};
  EXPECT_TRUE(lp.Load(slacks));
  return lp;
}

TEST(PivotRules, LargestReducedProfitEntersUnlessBlandsRuleHolds) {
  const exact::ShopModel<Int128> model = ThreeProducts();
  const exact::BoundedLp<Int128> lp = AtTheSlackBasis(model);
  EXPECT_EQ(exact::ChoosePrimalEntering(lp, /*bland=*/false).variable, 2);
  EXPECT_EQ(exact::ChoosePrimalEntering(lp, /*bland=*/true).variable, 0);
  // Product 3 meets the stamping shop first (100 / 50 per cent against 100 / 10).
  const exact::PrimalLeaving leaving = exact::ChoosePrimalLeaving(lp, {2, 1});
  EXPECT_EQ(leaving.position, 1);
  EXPECT_EQ(leaving.blocking, 4);
}

// With the switch brought forward, Bland's rule takes another path to the same optimum.
TEST(PivotRules, TheSwitchToBlandsRuleChangesThePathNotTheOptimum) {
  const exact::ShopModel<Int128> model = ThreeProducts();
  exact::WorkMeter largest_meter(1'000'000), bland_meter(1'000'000);
  exact::BoundedLp<Int128> largest = AtTheSlackBasis(model), bland = AtTheSlackBasis(model);
  largest.meter = &largest_meter;
  bland.meter = &bland_meter;
  EXPECT_EQ(largest.pivots_before_bland, exact::BoundedLp<Int128>::kPivotsBeforeBland);
  bland.pivots_before_bland = 0;
  ASSERT_EQ(largest.PrimalSimplex(), exact::BoundedLp<Int128>::Status::kOptimal);
  ASSERT_EQ(bland.PrimalSimplex(), exact::BoundedLp<Int128>::Status::kOptimal);
  EXPECT_EQ(exact::Compare(largest.Objective(), bland.Objective()), 0);
  EXPECT_NE(largest_meter.Spent(), bland_meter.Spent()) << "the same pivots either way";
}

}  // namespace

namespace {

// The replay's choices on a long-figure model, told by intervals, against the choices made on
// the exact figures: the rightmost largest positive entry (the first positive one under Bland's
// rule), and the leaving row ReplayLeavingRow picks from the exact column.
int EnteringByExactFigures(const exact::BasisSolution<mpz_class>& solution, bool bland) {
  int column = 0;
  exact::Fraction<mpz_class> largest;
  for (int c = 1; c <= solution.LastColumn(); ++c) {
    const exact::Fraction<mpz_class> entry = solution.ReducedProfit(c);
    if (entry.Sign() <= 0) continue;
    if (bland) return c;
    if (column == 0 || entry.ToMpq() >= largest.ToMpq()) {
      column = c;
      largest = entry;
    }
  }
  return column;
}

// Ten products alike to 20 digits that differ in tails of some 1 500 digits, stamping and
// finishing near 1000 and lines of 500; `alike` products share every figure (exact ties among
// reduced profits), and some products pass only through one shop; where the shops are alike,
// their rows' quotients tie.
exact::ExactProblem LongTails(std::mt19937& pick, int alike, bool alike_shops) {
  const auto tail = [&pick](int digits) {
    std::string text = "1000" + std::string(20, '0');
    for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + pick() % 10);
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, 20 + digits);
    mpq_class value(mpz_class(text), scale);
    value.canonicalize();
    return value;
  };
  std::vector<mpq_class> profit;
  std::vector<std::vector<mpq_class>> figure;
  for (int i = 0; i < 10; ++i) {
    if (i > 0 && i <= alike) {
      profit.push_back(profit[0]);
      figure.push_back(figure[0]);
      continue;
    }
    profit.push_back(pick() % 4 == 0 ? tail(40) / 100 : mpq_class(10));
    std::vector<mpq_class> row(12, 0);
    row[0] = pick() % 5 == 0 ? mpq_class(0) : tail(1500);
    row[1] = alike_shops ? row[0] : pick() % 5 == 0 ? mpq_class(0) : tail(1500);
    row[2 + i] = 500;
    figure.push_back(row);
  }
  return exact::ExactProblem(profit, figure);
}

TEST(PivotRules, ReplayOnLongFiguresChoosesAsTheExactFiguresDo) {
  std::mt19937 pick(2026);
  int long_bases = 0;
  for (int trial = 0; trial < 12; ++trial) {
    const exact::ShopModel<mpz_class> model = testing_support::ModelOf(
        LongTails(pick, trial % 3 == 0 ? 0 : 1 + trial % 4, trial % 3 == 2));
    exact::BasisSolution<mpz_class> solution(model);
    ASSERT_TRUE(solution.Solve(exact::SlackBasis(model.products)));
    for (int step = 0; step < 30; ++step) {
      const bool bland = step % 2 == 1;
      if (mpz_sizeinbase(solution.Lp().Det().get_mpz_t(), 2) >= 4096) ++long_bases;
      const int column = exact::ReplayEnteringColumn(solution, bland);
      ASSERT_EQ(column, EnteringByExactFigures(solution, bland)) << trial << ", " << step;
      ASSERT_EQ(exact::ReplayEnteringColumn(solution, !bland),
                EnteringByExactFigures(solution, !bland));
      if (column == 0) break;
      const int row = exact::ReplayLeavingRow(solution, column, bland);
      ASSERT_EQ(row, exact::ReplayLeavingRow(solution, solution.Column(column), bland));
      ASSERT_EQ(exact::ReplayLeavingRow(solution, column, !bland),
                exact::ReplayLeavingRow(solution, solution.Column(column), !bland));
      if (row == 0) break;
      exact::TableauBasis next = solution.Basis();
      next[row] = column;
      ASSERT_TRUE(solution.Solve(next));
    }
  }
  EXPECT_GT(long_bases, 24);  // the choices were made on long figures
}

}  // namespace

namespace {

// The engine's four choosers where candidates tie, on small programmes written out by hand:
// variables 0..N-1 are the products, N and N+1 the two rows' slacks, which form the basis.
struct ChooserCase {
  const char* name;
  std::vector<Int128> profit;               // c
  std::array<std::vector<Int128>, 2> rows;  // a
  std::array<Int128, 2> capacity;           // b
  std::vector<Int128> upper;                // 0: no upper bound
  int entering;                             // for the primal ratio test, moving up
  int largest, bland;                       // primal pricing, by the largest profit and by Bland's
  int blocking, position;                   // primal ratio test
  int dual_leaving, dual_bland;             // dual pricing: the position, by Bland's the position
  int dual_entering;                        // dual ratio test, for dual_leaving
};

void PrintTo(const ChooserCase& c, std::ostream* os) {
  *os << c.name;
}

exact::BoundedLp<Int128> Programme(const ChooserCase& c) {
  exact::BoundedLp<Int128> lp;
  lp.products = static_cast<int>(c.profit.size());
  lp.rows = 2;
  for (int j = 0; j < lp.products; ++j) {
    lp.c[j] = c.profit[j];
    for (int r = 0; r < 2; ++r) lp.a[r][j] = c.rows[r][j];
    lp.upper[j] = c.upper[j];
    lp.bounded_above[j] = c.upper[j] != 0;
  }
  lp.b = {c.capacity[0], c.capacity[1], 0};
  exact::LpBasis slacks;
  slacks.basic = {lp.products, lp.products + 1, 0};
  EXPECT_TRUE(lp.Load(slacks));
  return lp;
}

class Choosers : public testing::TestWithParam<ChooserCase> {};

TEST_P(Choosers, BreakTiesAsDocumented) {
  const ChooserCase& c = GetParam();
  const exact::BoundedLp<Int128> lp = Programme(c);
  if (c.largest >= 0) {
    EXPECT_EQ(exact::ChoosePrimalEntering(lp, false).variable, c.largest) << "largest profit";
    EXPECT_EQ(exact::ChoosePrimalEntering(lp, true).variable, c.bland) << "Bland's rule";
  }
  if (c.entering >= 0) {
    const exact::PrimalLeaving leaving = exact::ChoosePrimalLeaving(lp, {c.entering, 1});
    EXPECT_EQ(leaving.blocking, c.blocking) << "primal ratio test";
    EXPECT_EQ(leaving.position, c.position);
  }
  if (c.dual_leaving >= 0) {
    const exact::DualLeaving leaving = exact::ChooseDualLeaving(lp, false);
    EXPECT_EQ(leaving.position, c.dual_leaving) << "dual pricing";
    EXPECT_EQ(exact::ChooseDualLeaving(lp, true).position, c.dual_bland) << "dual, Bland's rule";
    EXPECT_EQ(exact::ChooseDualEntering(lp, leaving), c.dual_entering) << "dual ratio test";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ties, Choosers,
    testing::Values(
        // Products 1 and 2 earn 5 alike: the lower enters; Bland's rule takes product 0, the
        // first to earn at all. Product 1 meets both rows at 10 units: the lower slack leaves.
        ChooserCase{"EqualProfitsAndEqualRows",
                    {1, 5, 5},
                    {{{1, 1, 1}, {1, 1, 1}}},
                    {10, 10},
                    {0, 0, 0},
                    1,
                    1,
                    0,
                    3,
                    0,
                    -1,
                    -1,
                    -1},
        // Product 0 meets its own bound of 10 where both rows bind: itself, the lowest, blocks.
        ChooserCase{"OwnBoundTiesWithTheRows",
                    {5},
                    {{{1}, {1}}},
                    {10, 10},
                    {10},
                    0,
                    -1,
                    -1,
                    0,
                    -1,
                    -1,
                    -1,
                    -1},
        // Both slacks start below 0, the second further; Bland's rule takes the lower. Raising
        // either product lifts the second slack as fast and costs as much: the lower enters.
        ChooserCase{"EqualDualRatios",
                    {-1, -1},
                    {{{-1, -2}, {-1, -1}}},
                    {-3, -5},
                    {0, 0},
                    -1,
                    -1,
                    -1,
                    0,
                    0,
                    1,
                    0,
                    0},
        // Without a tie the smaller ratio |d| / |alpha| wins: 2 / 1 against 1 / 1.
        ChooserCase{"UnequalDualRatios",
                    {-2, -1},
                    {{{-1, -1}, {-1, -1}}},
                    {-3, -5},
                    {0, 0},
                    -1,
                    -1,
                    -1,
                    0,
                    0,
                    1,
                    0,
                    1}),
    [](const testing::TestParamInfo<ChooserCase>& info) { return info.param.name; });

// The replay's leaving row under Bland's rule, where two rows' quotients tie exactly: the row
// whose basic column is lower leaves, whichever row comes first.
TEST(ReplayBland, TiedRowsGoToTheLowerBasicColumn) {
  // Product 1 alone: stamping and finishing both allow 50 units. Rows 1 and 2 hold the slacks
  // of columns 2 and 3: row 1 leaves, by either rule.
  const exact::ShopModel<Int128> one = exact::BuildShopModel<Int128>(
      testing_support::DecimalsOf(exact::ExactProblem({1}, {{50, 50, 0}})));
  exact::BasisSolution<Int128> at_slacks(one);
  ASSERT_TRUE(at_slacks.Solve(exact::SlackBasis(1)));
  EXPECT_EQ(exact::ReplayLeavingRow(at_slacks, 1, /*bland=*/false), 1);
  EXPECT_EQ(exact::ReplayLeavingRow(at_slacks, 1, /*bland=*/true), 1);

  // Product 1 (100, 50) basic in the finishing row at 50 units, the stamping slack at 50 %:
  // product 2 (50, 50) can grow by 50 units in either row. Row 1 holds column 3, row 2 column 1.
  const exact::ShopModel<Int128> two = exact::BuildShopModel<Int128>(
      testing_support::DecimalsOf(exact::ExactProblem({1, 1}, {{100, 50, 0, 0}, {50, 50, 0, 0}})));
  exact::BasisSolution<Int128> crossed(two);
  exact::TableauBasis basis = exact::SlackBasis(2);
  basis[2] = 1;
  ASSERT_TRUE(crossed.Solve(basis));
  ASSERT_EQ(crossed.BasicColumn(1), 3);
  EXPECT_EQ(exact::ReplayLeavingRow(crossed, 2, /*bland=*/false), 1) << "the lower row";
  EXPECT_EQ(exact::ReplayLeavingRow(crossed, 2, /*bland=*/true), 2) << "the lower basic column";
}

}  // namespace
