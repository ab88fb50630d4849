// SPDX-License-Identifier: MIT
#include "exact/final_figures.h"

#include <stdexcept>

namespace exact {

// Turns the outcome of the exact run into rational figures. FiguresOf solves the final basis again
// through FinalBasis and reads quantities and profit from it; a bounded run then gives shadow
// prices, an unbounded one the ray and the products growing on it.
std::vector<Fraction<mpz_class>> Ray(const BasisSolution<mpz_class>& solution, int column) {
  // Each basic product changes by minus its entry in the column.
  const int n = solution.Products();
  const std::vector<Fraction<mpz_class>> entries = solution.Column(column);
  std::vector<Fraction<mpz_class>> ray(n);
  // An entering slack sets nothing here; products neither entering nor basic stay at 0.
  if (const TableauColumn c = TableauColumn::Of(column, n); c.IsProduct()) ray[c.index] = {1, 1};
  for (int r = 1; r <= solution.Rows(); ++r) {
    const TableauColumn basic = TableauColumn::Of(solution.BasicColumn(r), n);
    // An entry of -3/2 makes the basic product grow by 3/2 per unit; negating the numerator alone
    // keeps the denominator positive.
    if (basic.IsProduct()) ray[basic.index] = {-entries[r].num, entries[r].den};
  }
  return ray;
}

std::vector<int> ProductsOnRay(const std::vector<Fraction<mpz_class>>& ray) {
  std::vector<int> products;
  for (std::size_t i = 0; i < ray.size(); ++i) {
    if (ray[i].Sign() > 0) products.push_back(static_cast<int>(i) + 1);
  }
  return products;
}

BasisSolution<mpz_class> FinalBasis(const ShopModel<mpz_class>& model,
                                    const ExactOutcome& outcome) {
  BasisSolution<mpz_class> solution(model);
  // The run has already solved this basis, so failure means a broken invariant, not unusual input.
  if (!solution.Solve(outcome.basis)) throw std::logic_error("final basis is singular");
  return solution;
}

FinalFigures FiguresOf(const ExactOutcome& outcome) {
  const BasisSolution<mpz_class> solution = FinalBasis(outcome.Model(), outcome);
  FinalFigures figures;
  for (int i = 1; i <= solution.Products(); ++i) {
    figures.quantities.push_back(solution.Quantity(i).ToMpq());
  }
  figures.profit = solution.Profit().ToMpq();
  if (!outcome.unbounded()) {
    // One extra entry lets the constraint row itself be the index.
    figures.shadow_prices.resize(solution.Rows() + 1);
    for (int r = 1; r <= solution.Rows(); ++r) {
      figures.shadow_prices[r] = solution.ShadowPrice(r).ToMpq();
    }
    return figures;
  }
  const std::vector<Fraction<mpz_class>> ray = Ray(solution, *outcome.unbounded_column);
  for (const Fraction<mpz_class>& step : ray) figures.ray.push_back(step.ToMpq());
  figures.growing_products = ProductsOnRay(ray);
  return figures;
}

}  // namespace exact
