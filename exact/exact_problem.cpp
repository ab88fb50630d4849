// SPDX-License-Identifier: MIT
#include "exact/exact_problem.h"

namespace exact {

const mpq_class& ExactProblem::Coefficient(int product, int row) const {
  if (coefficient_.empty()) {
    coefficient_.assign(products, std::vector<mpq_class>(ConstraintRows()));
    for (int i = 0; i < products; ++i) {
      for (int r = 0; r < ConstraintRows(); ++r) {
        if (sgn(figure[i][r]) != 0) coefficient_[i][r] = mpq_class(100) / figure[i][r];
      }
    }
  }
  return coefficient_[product - 1][row - 1];
}

mpq_class PlanLoad(const ExactProblem& problem, const std::vector<std::int64_t>& plan, int row) {
  mpq_class load = 0;
  for (int i = 1; i <= problem.products; ++i) {
    load += problem.Coefficient(i, row) * static_cast<long>(plan[i - 1]);
  }
  return load;
}

bool PlanFits(const ExactProblem& problem, const std::vector<std::int64_t>& plan) {
  for (std::int64_t q : plan) {
    if (q < 0) return false;
  }
  for (int r = 1; r <= problem.ConstraintRows(); ++r) {
    if (PlanLoad(problem, plan, r) > 100) return false;
  }
  return true;
}

mpq_class PlanProfit(const ExactProblem& problem, const std::vector<std::int64_t>& plan) {
  mpq_class profit = 0;
  for (int i = 0; i < problem.products; ++i) {
    profit += problem.profit[i] * static_cast<long>(plan[i]);
  }
  return profit;
}

}  // namespace exact
