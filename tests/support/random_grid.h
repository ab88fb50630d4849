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

// Families that strain a floating-point reader of the same figures:
// - messy: any sign, 0 to 6 decimals, from a thousandth to tens of thousands, often 0;
// - long decimals: 15 to 25 significant digits;
// - exponents: a short mantissa times 10^-9 to 10^9, typed as "37e-5";
// - equal as doubles: a round figure plus up to 10^-22, which no double tells from the figure.
RandomGrid MessyGrid(std::mt19937_64& random, int products);
RandomGrid LongDecimalGrid(std::mt19937_64& random, int products);
RandomGrid ExponentGrid(std::mt19937_64& random, int products);
RandomGrid EqualAsDoublesGrid(std::mt19937_64& random, int products);

// The grid's texts as the solver reads them; sets solver::ProductCount.
TextGrid TextsOf(const RandomGrid& random_grid);

}  // namespace testing_support
