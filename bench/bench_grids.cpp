// SPDX-License-Identifier: MIT
#include "bench_grids.h"

#include <random>
#include <string>

namespace bench {

// Supplies the benchmarks' inputs, one grid built by formula and tables and a list drawn from a
// seeded generator, built on first use and then shared.
std::vector<testing_support::ProductTexts> TenProductGrid() {
  const int stamping[] = {300, 400, 600, 240, 200, 150, 120, 360, 480, 720};
  const int finishing[] = {240, 360, 200, 300, 600, 400, 720, 150, 180, 450};
  std::vector<testing_support::ProductTexts> products;
  for (int k = 1; k <= 10; ++k) {
    // For k = 1 the texts are 13, 300, 240 and 22.
    products.push_back({std::to_string(10 + 3 * k), std::to_string(stamping[k - 1]),
                        std::to_string(finishing[k - 1]), std::to_string(20 + 2 * k)});
  }
  return products;
}

const std::vector<testing_support::RandomGrid>& RealisticTenProductGrids() {
  static const std::vector<testing_support::RandomGrid> grids = [] {
    // One generator runs through the whole list, so each grid depends on the draws before it.
    std::mt19937_64 random(20261227);
    std::vector<testing_support::RandomGrid> list;
    for (int k = 0; k < 200; ++k) list.push_back(testing_support::RealisticGrid(random, 10));
    return list;
  }();
  return grids;
}

}  // namespace bench
