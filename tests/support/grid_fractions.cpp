// SPDX-License-Identifier: MIT
#include "support/grid_fractions.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

namespace {

// v = sign * mantissa * 10^exponent, the mantissa without trailing zeros.
exact::Decimal DecimalOf(const mpq_class& v) {
  // Zero must leave early: it is divisible by 10 without end, so the loop that strips trailing
  // zeros would not finish.
  exact::Decimal d;
  d.sign = sgn(v);
  if (d.sign == 0) return d;
  mpz_class mantissa = abs(v.get_num());
  mpz_class den = v.get_den();
  // A finite decimal's denominator is 2^a 5^b: scale it up to a power of ten.
  while (den != 1) {
    // A remaining factor other than 2 or 5, as in 1/3, has no finite decimal form.
    if (!mpz_divisible_ui_p(den.get_mpz_t(), 2) && !mpz_divisible_ui_p(den.get_mpz_t(), 5)) {
      throw std::invalid_argument("not a finite decimal: " + v.get_str());
    }
    if (mpz_divisible_ui_p(den.get_mpz_t(), 10)) {
      den /= 10;
    } else if (mpz_divisible_ui_p(den.get_mpz_t(), 2)) {
      den /= 2;
      mantissa *= 5;
    } else {
      den /= 5;
      mantissa *= 2;
    }
    // Each pass accounts for one decimal place. For 3/8 the denominator goes 8, 4, 2, 1 and the
    // mantissa 3, 15, 75, 375, so the exponent ends at -3.
    --d.exponent;
  }
  // Whole numbers also reach this loop: 1200 becomes mantissa 12 with exponent 2.
  while (mpz_divisible_ui_p(mantissa.get_mpz_t(), 10)) {
    mantissa /= 10;
    ++d.exponent;
  }
  const std::string digits = mantissa.get_str();
  // Up to 18 digits fit a 64-bit integer; longer mantissas are kept as text.
  if (digits.size() <= 18) {
    d.small = std::stoull(digits);
  } else {
    d.digits = std::make_shared<const std::string>(digits);
  }
  return d;
}

}  // namespace

exact::ExactProblem FractionsOf(const exact::DecimalGrid& grid) {
  const int n = grid.products;
  std::vector<mpq_class> profit(n);
  std::vector<std::vector<mpq_class>> figure(n, std::vector<mpq_class>(n + 2));
  for (int i = 1; i <= n; ++i) {
    // The grid counts products and constraints from 1, the fractions from 0.
    profit[i - 1] = grid.Profit(i).Value();
    for (int r = 1; r <= n + 2; ++r) figure[i - 1][r - 1] = grid.Figure(i, r).Value();
  }
  return exact::ExactProblem(std::move(profit), std::move(figure));
}

exact::DecimalGrid DecimalsOf(const exact::ExactProblem& problem) {
  exact::DecimalGrid grid;
  grid.products = problem.products;
  for (int i = 0; i < problem.products; ++i) {
    grid.cells[i][0] = DecimalOf(problem.profit[i]);
    for (int r = 0; r < problem.ConstraintRows(); ++r) {
      // Cell 0 of a product is its profit, so the constraint figures start at cell 1.
      grid.cells[i][r + 1] = DecimalOf(problem.figure[i][r]);
    }
  }
  return grid;
}

exact::ShopModel<mpz_class> ModelOf(const exact::ExactProblem& problem) {
  return exact::BuildShopModel<mpz_class>(DecimalsOf(problem));
}

}  // namespace testing_support
