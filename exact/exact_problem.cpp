// SPDX-License-Identifier: MIT
#include "exact/exact_problem.h"

#include <utility>

#include "exact/shop_model.h"

namespace exact {

namespace {

// 100 / v in lowest terms without a gcd of long numbers: with v = p / q in lowest terms and
// g = gcd(100, p), 100 / v = (q (100 / g)) / (p / g), already in lowest terms.
mpq_class HundredOver(const mpq_class& v) {
  const unsigned long g = mpz_gcd_ui(nullptr, v.get_num_mpz_t(), 100);
  mpq_class c;
  c.get_num() = v.get_den() * (100 / g);
  mpz_divexact_ui(c.get_den_mpz_t(), v.get_num_mpz_t(), g);
  if (sgn(c.get_den()) < 0) {
    c.get_num() = -c.get_num();
    c.get_den() = -c.get_den();
  }
  return c;
}

std::vector<mpq_class> ProfitsOf(const ShopModel<mpz_class>& model) {
  std::vector<mpq_class> profit(model.products);
  for (int i = 0; i < model.products; ++i) {
    profit[i] = mpq_class(model.profit[i], model.profit_scale);
    profit[i].canonicalize();
  }
  return profit;
}

// A shop's row holds 100 / V times the row's scale; a line's bound is V itself.
std::vector<std::vector<mpq_class>> CapacityFiguresOf(const ShopModel<mpz_class>& model) {
  const int n = model.products;
  std::vector<std::vector<mpq_class>> figure(n, std::vector<mpq_class>(n + 2));
  for (int i = 0; i < n; ++i) {
    for (int r = 0; r < 2; ++r) {
      if (sgn(model.shop[r][i]) == 0) continue;
      figure[i][r] = mpq_class(100 * model.shop_scale[r], model.shop[r][i]);
      figure[i][r].canonicalize();
    }
    figure[i][2 + i] = mpq_class(model.line[i], model.line_scale);
    figure[i][2 + i].canonicalize();
  }
  return figure;
}

}  // namespace

ExactProblem::ExactProblem(std::vector<mpq_class> profit_of,
                           std::vector<std::vector<mpq_class>> figure_of)
    : products(static_cast<int>(profit_of.size())),
      profit(std::move(profit_of)),
      figure(std::move(figure_of)),
      coefficient_(products, std::vector<mpq_class>(ConstraintRows())) {
  for (int i = 0; i < products; ++i) {
    for (int r = 0; r < ConstraintRows(); ++r) {
      if (sgn(figure[i][r]) != 0) coefficient_[i][r] = HundredOver(figure[i][r]);
    }
  }
}

ExactProblem::ExactProblem(const ShopModel<mpz_class>& model)
    : ExactProblem(ProfitsOf(model), CapacityFiguresOf(model)) {}

}  // namespace exact
