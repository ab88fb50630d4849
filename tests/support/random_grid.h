// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <random>
#include <string>
#include <vector>

#include "exact/exact_problem.h"
#include "support/text_grid.h"

namespace testing_support {

// A grid of figures as a user types them, with the exact value each text spells.
struct RandomGrid {
  std::vector<std::vector<std::string>> texts;  // [product - 1][grid row - 1]; closed cells too
  exact::ExactProblem exact;                    // the same figures, exactly
};

// Realistic: profits 1 to 100, capacity figures from round values (10, 20, 25, 50, 75, 100, 150,
// 300), some 0. Otherwise: whole and three-decimal figures (',' as the separator) up to the
// given sizes, often 0.
RandomGrid RealisticGrid(std::mt19937_64& random, int products);
RandomGrid DecimalGrid(std::mt19937_64& random, int products);

// The grid's texts as the solver reads them; sets solver::ProductCount.
TextGrid TextsOf(const RandomGrid& random_grid);

}  // namespace testing_support
