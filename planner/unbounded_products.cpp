// SPDX-License-Identifier: MIT
#include "planner/unbounded_products.h"

#include <stdexcept>

#include "exact/bounded_lp.h"

namespace planner {

namespace {

using Lp = exact::BoundedLp<mpz_class>;

// Directions over the two shop rows and the profit row, every right-hand side 0, no objective:
// only whether one exists with product k's component 1 matters.
Lp DirectionsFor(const exact::ShopModel<mpz_class>& model, int k) {
  Lp lp;
  lp.products = model.products;
  lp.rows = 3;
  for (int j = 0; j < model.products; ++j) {
    for (int r = 0; r < 2; ++r) lp.a[r][j] = model.shop[r][j];
    lp.a[2][j] = -model.profit[j];
    // A line of V > 0 holds its product; one of 0 or below holds nothing from 0 upwards.
    lp.bounded_above[j] = sgn(model.line[j]) > 0;
  }
  lp.lower[k] = 1;
  lp.upper[k] = 1;
  lp.bounded_above[k] = true;
  return lp;
}

}  // namespace

std::vector<int> ProductsWithoutBound(const exact::ShopModel<mpz_class>& model) {
  std::vector<int> products;
  for (int k = 0; k < model.products; ++k) {
    if (sgn(model.line[k]) > 0) continue;
    Lp lp = DirectionsFor(model, k);
    exact::LpBasis slacks;
    for (int r = 0; r < lp.rows; ++r) slacks.basic[r] = model.products + r;
    if (!lp.Load(slacks)) throw std::logic_error("the slack basis is singular");
    switch (lp.Optimise()) {
      case Lp::Status::kOptimal:
        products.push_back(k + 1);
        break;
      case Lp::Status::kInfeasible:
        break;
      case Lp::Status::kUnbounded:
      case Lp::Status::kBudgetSpent:
        throw std::logic_error("a feasibility run without objective or budget did not end");
    }
  }
  return products;
}

}  // namespace planner
