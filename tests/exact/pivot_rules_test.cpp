// SPDX-License-Identifier: MIT
// The engine's pivot rules: the largest reduced profit first, Bland's rule after a run of pivots.
#include "exact/pivot_rules.h"

#include <gtest/gtest.h>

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
