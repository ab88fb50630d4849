// SPDX-License-Identifier: MIT
// Which products can grow without bound while the profit does not fall.
#include "planner/unbounded_products.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exact/exact_problem.h"
#include "support/grid_fractions.h"

namespace {

struct GrowthCase {
  std::string name;
  std::vector<mpq_class> profit;
  std::vector<std::vector<mpq_class>> figure;  // [product][row]: stamping, finishing, lines
  std::vector<int> named;
};

class ProductsWithoutBound : public testing::TestWithParam<GrowthCase> {};

TEST_P(ProductsWithoutBound, AreExactlyThoseWithADirectionThatLosesNoProfit) {
  const GrowthCase& c = GetParam();
  const exact::ExactProblem problem(c.profit, c.figure);
  EXPECT_EQ(planner::ProductsWithoutBound(testing_support::ModelOf(problem)), c.named);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProductsWithoutBound,
    testing::Values(
        // Neither passes through a shop or a line.
        GrowthCase{"BothCapacitiesZero", {1, 1}, {{0, 0, 0, 0}, {0, 0, 0, 0}}, {1, 2}},
        // Product 1's line holds it; product 2 has none.
        GrowthCase{"OneHeldByItsLine", {1, 1}, {{0, 0, 20, 0}, {0, 0, 0, 0}}, {2}},
        // Product 1 takes stamping that product 2 gives back: it grows only with product 2.
        GrowthCase{"OnlyTogetherWithAnother", {1, 1}, {{10, 0, 0, 0}, {-10, 0, 0, 0}}, {1, 2}},
        // Alone, product 1 would lose profit; with product 2, which earns it back, it need not.
        GrowthCase{"ALossMadeGoodByAnother", {-1, 1}, {{0, 0, 0, 0}, {0, 0, 0, 0}}, {1, 2}},
        GrowthCase{"ALossNothingMakesGood", {-1, 1}, {{0, 0, 0, 0}, {0, 0, 0, 50}}, {}},
        // Every product bounded by a shop.
        GrowthCase{"Bounded", {3, 5}, {{25, 50, 40, 0}, {50, 20, 0, 25}}, {}}),
    [](const testing::TestParamInfo<GrowthCase>& info) { return info.param.name; });

}  // namespace
