// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "certified/solve_run.h"
#include "support/random_grid.h"
#include "support/text_grid.h"

namespace bench {

class NoMessages final : public certified::ReportOperation {
 public:
  void Show(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
};

// Ten products, each passing through both shops and its own line; the float run pivots 11 times.
// The shops' figures share small factors, so that GLPK can take the programme in whole numbers.
std::vector<testing_support::ProductTexts> TenProductGrid();

// 200 seeded realistic ten-product grids, the same in every run: the `…Realistic` benchmarks take
// all of them in an iteration.
const std::vector<testing_support::RandomGrid>& RealisticTenProductGrids();

}  // namespace bench
