// SPDX-License-Identifier: MIT
// The model is built on 64-bit integers where they hold it, else on 128-bit ones, else on GMP's;
// each way gives the same figures.
#include "exact/shop_model.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "exact/exact_problem.h"
#include "solver/planning_state.h"
#include "support/random_grid.h"

namespace {

using exact::Int128;
using exact::ShopModel;

// Texts by product: profit, stamping, finishing, then the lines' figures (only the product's own
// line is read); the closed-cell text and "0" read as 0.
exact::DecimalGrid GridOf(const std::vector<std::vector<std::string>>& texts) {
  exact::DecimalGrid grid;
  grid.products = static_cast<int>(texts.size());
  for (int i = 0; i < grid.products; ++i) {
    for (std::size_t j = 0; j < texts[i].size(); ++j) {
      if (texts[i][j] != solver::kClosedCellText) {
        grid.cells[i][j] = exact::ReadDecimal(texts[i][j], ',');
      }
    }
  }
  return grid;
}

// Products whose stamping figures are the given ones; the rest whole and small.
exact::DecimalGrid StampingGrid(const std::vector<std::string>& stamping) {
  std::vector<std::vector<std::string>> texts;
  for (std::size_t k = 0; k < stamping.size(); ++k) {
    texts.push_back({std::to_string(10 + k), stamping[k], "240", "0", "0", "0", "0", "0", "0", "0",
                     "0", "0", "0"});
    texts.back()[3 + k] = "50";
  }
  return GridOf(texts);
}

void ExpectSameModel(const ShopModel<Int128>& a, const ShopModel<Int128>& b,
                     const std::string& where) {
  EXPECT_EQ(a.products, b.products) << where;
  EXPECT_EQ(a.profit, b.profit) << where;
  EXPECT_EQ(a.profit_scale, b.profit_scale) << where;
  EXPECT_EQ(a.shop, b.shop) << where;
  EXPECT_EQ(a.shop_scale, b.shop_scale) << where;
  EXPECT_EQ(a.capacity, b.capacity) << where;
  EXPECT_EQ(a.line, b.line) << where;
  EXPECT_EQ(a.line_scale, b.line_scale) << where;
}

struct ModelCase {
  const char* name;
  exact::DecimalGrid grid;
  bool machine;  // whether machine integers hold the model
};

void PrintTo(const ModelCase& c, std::ostream* os) {
  *os << c.name;
}

class ShopModelKinds : public testing::TestWithParam<ModelCase> {};

TEST_P(ShopModelKinds, MachineIntegersGiveGmpsModel) {
  const ModelCase& c = GetParam();
  const ShopModel<mpz_class> gmp = exact::BuildShopModel<mpz_class>(c.grid);
  if (!c.machine) {
    EXPECT_THROW(exact::BuildShopModel<Int128>(c.grid), exact::MachineOverflow);
    return;
  }
  ExpectSameModel(exact::BuildShopModel<Int128>(c.grid), exact::Narrow(gmp), c.name);
}

// Ten primes from the given one on: as shop figures, each is a denominator of its own.
std::vector<std::string> PrimesFrom(int from) {
  std::vector<std::string> primes;
  for (int p = from; primes.size() < 10; ++p) {
    bool prime = true;
    for (int d = 2; d * d <= p && prime; ++d) prime = p % d != 0;
    if (prime) primes.push_back(std::to_string(p));
  }
  return primes;
}

INSTANTIATE_TEST_SUITE_P(
    Grids, ShopModelKinds,
    testing::Values(
        ModelCase{"WholeFigures",
                  StampingGrid({"300", "400", "600", "240", "200", "150", "120", "360", "480"}),
                  true},
        ModelCase{"Decimals",
                  GridOf({{"12,5", "0,3", "1,25", "7,5"}, {"-3", "0,001", "----------", "0", "0"}}),
                  true},
        ModelCase{
            "NegativeAndClosed",
            GridOf({{"-4", "-300", "0", "----------"}, {"5", "----------", "-7,5", "0", "-20"}}),
            true},
        // A shop's common scale past 64 bits (about 10^21) but within 128.
        ModelCase{"ScaleBeyond64Bits", StampingGrid(PrimesFrom(101)), true},
        // Past 128 bits (about 10^40): GMP alone.
        ModelCase{"ScaleBeyond128Bits", StampingGrid(PrimesFrom(10007)), false},
        // Eighteen digits fit a machine integer, nineteen are read as a long figure.
        ModelCase{"EighteenDigits", StampingGrid({"999999999999999999", "2"}), true},
        ModelCase{"NineteenDigits", StampingGrid({"1000000000000000001", "2"}), false}),
    [](const testing::TestParamInfo<ModelCase>& info) { return info.param.name; });

TEST(ShopModelKinds, RandomGridsGiveGmpsModel) {
  std::mt19937_64 random(20261217);
  int machine = 0;
  for (int trial = 0; trial < 600; ++trial) {
    const int n = 1 + static_cast<int>(random() % solver::kMaxProducts);
    const testing_support::RandomGrid grid =
        trial % 3 == 0   ? testing_support::RealisticGrid(random, n)
        : trial % 3 == 1 ? testing_support::DecimalGrid(random, n)
                         : testing_support::MessyGrid(random, n);
    const exact::DecimalGrid figures = GridOf(grid.texts);
    const ShopModel<mpz_class> gmp = exact::BuildShopModel<mpz_class>(figures);
    try {
      ExpectSameModel(exact::BuildShopModel<Int128>(figures), exact::Narrow(gmp),
                      "trial " + std::to_string(trial));
      ++machine;
    } catch (const exact::MachineOverflow&) {
      // These figures are short: only a model beyond 128 bits may refuse machine integers.
      EXPECT_THROW(exact::Narrow(gmp), exact::MachineOverflow) << "trial " << trial;
    }
  }
  EXPECT_GT(machine, 500);
}

// The figures viewed from a model are those it was built from, in every family of figures.
TEST(ShopModelView, GivesBackTheFiguresTheModelWasBuiltFrom) {
  std::mt19937_64 random(20261218);
  using Family = testing_support::RandomGrid (*)(std::mt19937_64&, int);
  const Family families[] = {testing_support::RealisticGrid, testing_support::DecimalGrid,
                             testing_support::MessyGrid,     testing_support::LongDecimalGrid,
                             testing_support::ExponentGrid,  testing_support::EqualAsDoublesGrid};
  for (int trial = 0; trial < 300; ++trial) {
    const int n = 1 + static_cast<int>(random() % solver::kMaxProducts);
    const testing_support::RandomGrid grid = families[trial % std::size(families)](random, n);
    const exact::ExactProblem view(exact::BuildShopModel<mpz_class>(GridOf(grid.texts)));
    EXPECT_EQ(view.profit, grid.exact.profit) << "trial " << trial;
    EXPECT_EQ(view.figure, grid.exact.figure) << "trial " << trial;
    for (int i = 1; i <= n; ++i) {
      for (int r = 1; r <= n + 2; ++r) {
        EXPECT_EQ(view.Coefficient(i, r), grid.exact.Coefficient(i, r)) << "trial " << trial;
      }
    }
  }
}

}  // namespace
