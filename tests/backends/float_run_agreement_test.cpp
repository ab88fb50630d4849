// SPDX-License-Identifier: MIT
// Whole float runs with the x87 unit and with the software arithmetic on seeded random grids:
// the same ending (or error), the same pivots and the same bits of the final tableau and basis.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "float_run_adapter.h"
#include "support/test_size.h"

namespace {

// Figures as users type them, realistic and not: round capacities, decimals, tiny and huge ones,
// negative ones and zeros.
std::string RandomFigure(std::mt19937_64& random) {
  static const char* const kRound[] = {"10", "20", "25", "50", "75", "100",  "150",  "300", "0",
                                       "3",  "9",  "22", "11", "7",  "12,5", "33,5", "-50"};
  char text[64];
  switch (random() % 6) {
    case 0:
    case 1:
      return kRound[random() % std::size(kRound)];
    case 2:
      std::snprintf(text, sizeof text, "%llu,%03llu",
                    static_cast<unsigned long long>(random() % 500),
                    static_cast<unsigned long long>(random() % 1000));
      return text;
    case 3:
      std::snprintf(text, sizeof text, "%llue%d",
                    static_cast<unsigned long long>(1 + random() % 99),
                    static_cast<int>(random() % 40) - 20);
      return text;
    case 4:
      return "0";
    default:
      std::snprintf(text, sizeof text, "%llu",
                    static_cast<unsigned long long>(1 + random() % 1000));
      return text;
  }
}

}  // namespace

TEST(FloatRunAgreement, WholeRunsOnSeededGridsAgreeToTheBit) {
  const int grids = testing_support::SweepSize(1000, 10000);
  std::mt19937_64 random(20261216);
  int pivots = 0;
  for (int g = 0; g < grids; ++g) {
    const int n = 1 + static_cast<int>(random() % 10);
    std::vector<std::vector<std::string>> texts(n);
    for (auto& product : texts) {
      for (int j = 1; j <= n + 3; ++j) product.push_back(RandomFigure(random));
    }
    const std::string hardware = hardware_float_run::FloatRunDigest(texts, ',');
    ASSERT_EQ(hardware, portable_float_run::FloatRunDigest(texts, ',')) << "grid " << g;
    for (char c : hardware) pivots += c == '/';
  }
  std::printf("%d float runs with %d pivots agree to the bit\n", grids, pivots);
  EXPECT_GT(pivots, grids);
}
