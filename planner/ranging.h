// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "exact/basis_solution.h"
#include "exact/exact_problem.h"
#include "exact/fraction.h"

namespace planner {

// An interval; an absent end is open.
struct Range {
  std::optional<exact::Fraction<mpz_class>> low;
  std::optional<exact::Fraction<mpz_class>> high;
};

// How far the figures may move before the final basis changes, as LP solvers' sensitivity reports
// give it: every other figure held.
struct Ranging {
  // Per product: its profit per unit over which the basis stays optimal.
  std::vector<Range> profit;  // [product - 1]
  // Per constraint row: its capacity, in per cent, over which the basis stays feasible, so that
  // its shadow price holds. For a row with spare capacity that is from its load upwards.
  std::vector<Range> capacity;  // [row - 1]
  std::int64_t work = 0;        // work units spent (see exact::WorkMeter)
};

// From an optimal basis of the programme. Where the basis's determinant has long_bits bits or
// more, the candidates for each end are ordered by intervals around them, and only the ends are
// formed exactly; a test may lower it to take that way on short figures too.
Ranging RangeBasis(const exact::ExactProblem& problem, const exact::BasisSolution<mpz_class>& basis,
                   std::size_t long_bits = exact::kLongDeterminantBits);

}  // namespace planner
