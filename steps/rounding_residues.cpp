// SPDX-License-Identifier: MIT
#include "steps/rounding_residues.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace steps {

FloatTableau CurrentTableau() {
  FloatTableau copy;
  for (int c = 0; c < solver::kMaxColumns; ++c)
    std::memcpy(copy[c].data(), solver::Tableau[c], sizeof solver::Tableau[c]);
  return copy;
}

std::vector<RoundingResidue> RoundingResidues(const FloatTableau& tableau,
                                              const exact::BasisSolution<mpz_class>& exact) {
  std::vector<std::vector<exact::Fraction<mpz_class>>> columns;
  for (int c = 0; c <= exact.LastColumn(); ++c) columns.push_back(exact.FullColumn(c));
  std::vector<RoundingResidue> residues;
  for (int r = 0; r <= exact.Rows(); ++r)
    for (int c = 0; c <= exact.LastColumn(); ++c)
      if (tableau[c][r] != 0.0 && columns[c][r].Sign() == 0)
        residues.push_back({r, c, tableau[c][r]});
  return residues;
}

bool TooLongToMark(const exact::DecimalGrid& figures) {
  constexpr std::int64_t kMostDigits = 40;
  for (int i = 0; i < figures.products; ++i)
    for (const exact::Decimal& figure : figures.cells[i]) {
      if (figure.sign == 0) continue;
      const auto mantissa = static_cast<std::int64_t>(
          figure.IsSmall() ? std::to_string(figure.small).size() : figure.digits->size());
      // The digits the figure takes written out in full: its zeros before the point or after it.
      const std::int64_t digits =
          figure.exponent >= 0 ? mantissa + figure.exponent : std::max(mantissa, -figure.exponent);
      if (digits > kMostDigits) return true;
    }
  return false;
}

}  // namespace steps
