// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <vector>

namespace exact {

// The planning programme with exact figures: maximise the sum of profit[i] * x[i] subject to,
// in every constraint row r (1 stamping, 2 finishing, 2 + k line k), the sum over the products
// with a figure V = figure[i][r] other than 0 of (100 / V) * x[i] <= 100, and x >= 0.
struct ExactProblem {
  int products = 0;                            // N, 1..10
  std::vector<mpq_class> profit;               // [product - 1]
  std::vector<std::vector<mpq_class>> figure;  // [product - 1][constraint row - 1]

  explicit ExactProblem(int n) : products(n), profit(n), figure(n, std::vector<mpq_class>(n + 2)) {}
  int ConstraintRows() const { return products + 2; }
  // The coefficient of product i (1..N) in constraint row r (1..N + 2): 100 / V, or 0. Formed
  // once, on the first call: set the figures before.
  const mpq_class& Coefficient(int product, int row) const;

 private:
  mutable std::vector<std::vector<mpq_class>> coefficient_;  // [product - 1][row - 1]
};

// The load a plan puts on constraint row r, in per cent of its capacity.
mpq_class PlanLoad(const ExactProblem& problem, const std::vector<std::int64_t>& plan, int row);
// True when the plan keeps every shop within its 100 per cent and no quantity is negative.
bool PlanFits(const ExactProblem& problem, const std::vector<std::int64_t>& plan);
// The profit of a plan.
mpq_class PlanProfit(const ExactProblem& problem, const std::vector<std::int64_t>& plan);

}  // namespace exact
