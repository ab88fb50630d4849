// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "exact/exact_problem.h"

namespace planner {

// LP relaxations a search may solve; a ten-product grid with large figures needs a few hundred.
inline constexpr int kWholePlanNodeLimit = 20000;

struct WholePlanSearch {
  enum class Outcome {
    kFound,      // plan is the best whole-unit plan
    kUnbounded,  // whole-unit plans earn without bound
    kNodeLimit,  // the search reached its bound before it could prove a plan best
  };
  Outcome outcome = Outcome::kNodeLimit;
  std::vector<std::int64_t> plan;  // [product - 1], when found
  mpq_class profit;                // when found
  int nodes = 0;                   // LP relaxations solved
};

// The plan in whole units that earns the most, by branch and bound over the exact linear
// programme: first the greatest profit, then, among the plans that earn it, the largest quantity
// of product 1, then of product 2, and so on. A product whose quantity nothing bounds at that
// profit keeps the value the profit search found. `start` is a plan known to fit (such as the
// report's); the search begins with it as the best known.
WholePlanSearch BestWholePlan(const exact::ExactProblem& problem,
                              const std::vector<std::int64_t>& start,
                              int node_limit = kWholePlanNodeLimit);

}  // namespace planner
