// SPDX-License-Identifier: MIT
// The engine's pivot rules: the largest reduced profit first, Bland's rule after a run of pivots.
#include "exact/pivot_rules.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "exact/shop_lp.h"
#include "exact/shop_model.h"

namespace {

using exact::Int;

// Three products, no lines: product 3 earns most per unit, product 1 comes first.
exact::ShopModel<Int> ThreeProducts() {
  return exact::BuildShopModel<Int>(
      exact::ExactProblem({2, 3, 9}, {{10, 40, 0, 0, 0}, {20, 30, 0, 0, 0}, {50, 10, 0, 0, 0}}));
}

exact::BoundedLp<Int> AtTheSlackBasis(const exact::ShopModel<Int>& model) {
  exact::BoundedLp<Int> lp = exact::ShopLp(model, exact::LineBound::kAsTableau);
  exact::LpBasis slacks;
  slacks.basic = {3, 4, 0};
  EXPECT_TRUE(lp.Load(slacks));
  return lp;
}

TEST(PivotRules, LargestReducedProfitEntersUnlessBlandsRuleHolds) {
  const exact::ShopModel<Int> model = ThreeProducts();
  const exact::BoundedLp<Int> lp = AtTheSlackBasis(model);
  EXPECT_EQ(exact::ChoosePrimalEntering(lp, /*bland=*/false).variable, 2);
  EXPECT_EQ(exact::ChoosePrimalEntering(lp, /*bland=*/true).variable, 0);
  // Product 3 meets the stamping shop first (100 / 50 per cent against 100 / 10).
  const exact::PrimalLeaving leaving = exact::ChoosePrimalLeaving(lp, {2, 1});
  EXPECT_EQ(leaving.position, 1);
  EXPECT_EQ(leaving.blocking, 4);
}

// With the switch brought forward, Bland's rule takes another path to the same optimum.
TEST(PivotRules, TheSwitchToBlandsRuleChangesThePathNotTheOptimum) {
  const exact::ShopModel<Int> model = ThreeProducts();
  exact::WorkMeter largest_meter(1'000'000), bland_meter(1'000'000);
  exact::BoundedLp<Int> largest = AtTheSlackBasis(model), bland = AtTheSlackBasis(model);
  largest.meter = &largest_meter;
  bland.meter = &bland_meter;
  EXPECT_EQ(largest.pivots_before_bland, exact::BoundedLp<Int>::kPivotsBeforeBland);
  bland.pivots_before_bland = 0;
  ASSERT_EQ(largest.PrimalSimplex(), exact::BoundedLp<Int>::Status::kOptimal);
  ASSERT_EQ(bland.PrimalSimplex(), exact::BoundedLp<Int>::Status::kOptimal);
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
    const exact::ShopModel<mpz_class> model = exact::BuildShopModel<mpz_class>(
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
