// SPDX-License-Identifier: MIT
#include "planner/lp_format.h"

#include <vector>

#include "certified/shop_names.h"
#include "planner/number_text.h"

namespace planner {

namespace {

// "name: c1 x1 + c2 x2 ..." with a line break every few terms, as LP readers limit line length.
std::string LinearForm(const std::vector<mpq_class>& coefficients) {
  std::string text;
  int written = 0;
  for (std::size_t i = 0; i < coefficients.size(); ++i) {
    const mpq_class& c = coefficients[i];
    if (sgn(c) == 0) continue;
    if (written > 0 && written % 4 == 0) text += "\n   ";
    text += sgn(c) < 0 ? (written == 0 ? "- " : " - ") : (written == 0 ? "" : " + ");
    text += DecimalText(abs(c)) + " x" + std::to_string(i + 1);
    ++written;
  }
  return written == 0 ? "0 x1" : text;
}

}  // namespace

std::string CplexLpText(const exact::ExactProblem& problem) {
  std::string text = "\\ prodplan: " + std::to_string(problem.products) +
                     " products; each shop has 100 per cent of capacity, scaled to whole "
                     "coefficients\nMaximize\n profit: " +
                     LinearForm(problem.profit) + "\nSubject To\n";
  for (int r = 1; r <= problem.ConstraintRows(); ++r) {
    std::vector<mpq_class> row;
    mpz_class scale = 1;
    for (int i = 1; i <= problem.products; ++i) {
      row.push_back(problem.Coefficient(i, r));
      mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), row.back().get_den_mpz_t());
    }
    for (mpq_class& c : row) c *= scale;
    text += " " + certified::ShopId(r) + ": " + LinearForm(row) +
            " <= " + mpz_class(100 * scale).get_str() + "\n";
  }
  return text + "End\n";
}

}  // namespace planner
