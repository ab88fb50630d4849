// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <vector>

#include "exact/basis_solution.h"
#include "exact/exact_run.h"

namespace exact {

// What the exact stage's final basis says, as rational numbers.
struct FinalFigures {
  std::vector<mpq_class> quantities;  // [product - 1]: the fractional plan of the final basis
  // [constraint row], entry 0 unused: the profit one more per cent of the row's capacity would
  // bring (the row's dual value). Empty when unbounded.
  std::vector<mpq_class> shadow_prices;
  mpq_class profit;  // of the fractional plan; the greatest there is unless unbounded
  // When unbounded: a direction along which every plan stays within the shops and the profit
  // grows ([product - 1]), and the products that grow along it.
  std::vector<mpq_class> ray;
  std::vector<int> growing_products;
};

FinalFigures FiguresOf(const ExactOutcome& outcome);

// The exact stage's final basis over the model, which must outlive it.
BasisSolution<mpz_class> FinalBasis(const ShopModel<mpz_class>& model, const ExactOutcome& outcome);

// Along the column on which the exact run found no bound: how each product changes per unit
// ([product - 1]; the entering product grows by one).
std::vector<Fraction<mpz_class>> Ray(const BasisSolution<mpz_class>& solution, int column);
// The products that grow along it.
std::vector<int> ProductsOnRay(const std::vector<Fraction<mpz_class>>& ray);

}  // namespace exact
