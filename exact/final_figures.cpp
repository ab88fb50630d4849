// SPDX-License-Identifier: MIT
#include "exact/final_figures.h"

#include <stdexcept>

#include "exact/basis_solution.h"

namespace exact {

FinalFigures FiguresOf(const ExactProblem& problem, const ExactOutcome& outcome) {
  const ShopModel<mpz_class> model = BuildShopModel(problem);
  BasisSolution<mpz_class> solution;
  if (!solution.Solve(model, outcome.basis)) throw std::logic_error("final basis is singular");
  const int n = problem.products;
  FinalFigures figures;
  for (int i = 1; i <= n; ++i) figures.quantities.push_back(solution.Quantity(i).ToMpq());
  figures.row_values.resize(solution.Rows() + 1);
  for (int r = 1; r <= solution.Rows(); ++r) figures.row_values[r] = solution.RowValue(r).ToMpq();
  figures.profit = solution.Profit().ToMpq();
  if (!outcome.unbounded) {
    figures.shadow_prices.resize(solution.Rows() + 1);
    for (int r = 1; r <= solution.Rows(); ++r) {
      figures.shadow_prices[r] = solution.ShadowPrice(r).ToMpq();
    }
    return figures;
  }
  // Along the entering column, each basic product changes by minus its entry; the entering
  // product itself grows by one.
  const int column = outcome.unbounded_column;
  const std::vector<Fraction<mpz_class>> entries = solution.Column(column);
  figures.ray.assign(n, 0);
  if (column <= n) figures.ray[column - 1] = 1;
  for (int r = 1; r <= solution.Rows(); ++r) {
    const int basic = solution.BasicColumn(r);
    if (basic <= n) figures.ray[basic - 1] = -entries[r].ToMpq();
  }
  for (int i = 1; i <= n; ++i) {
    if (sgn(figures.ray[i - 1]) > 0) figures.growing_products.push_back(i);
  }
  return figures;
}

}  // namespace exact
