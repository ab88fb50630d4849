// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <vector>

namespace exact {

template <class T>
struct ShopModel;

// The planning programme with exact figures: maximise the sum of profit[i] * x[i] subject to,
// in every constraint row r (1 stamping, 2 finishing, 2 + k line k), the sum over the products
// with a figure V = figure[i][r] other than 0 of (100 / V) * x[i] <= 100, and x >= 0.
// A value: its figures are fixed at construction, and so are the coefficients formed from them.
class ExactProblem {
 public:
  // profit[i] and figure[i][r - 1] for product i + 1 and constraint row r; N = profit.size().
  ExactProblem(std::vector<mpq_class> profit, std::vector<std::vector<mpq_class>> figure);
  // The figures that the model was built from, read back from it: a view of a solve run's model.
  explicit ExactProblem(const ShopModel<mpz_class>& model);

  const int products;                                // N, 1..10
  const std::vector<mpq_class> profit;               // [product - 1]
  const std::vector<std::vector<mpq_class>> figure;  // [product - 1][constraint row - 1]

  int ConstraintRows() const { return products + 2; }
  // The coefficient of product i (1..N) in constraint row r (1..N + 2): 100 / V, or 0.
  const mpq_class& Coefficient(int product, int row) const {
    return coefficient_[product - 1][row - 1];
  }

 private:
  std::vector<std::vector<mpq_class>> coefficient_;  // [product - 1][row - 1]
};

}  // namespace exact
