// SPDX-License-Identifier: MIT
#include "steps/rounding_residues.h"

#include <algorithm>
#include <string>

namespace steps {

// Picks out the float entries that are non-zero where the exact tableau has 0, and tells whether
// the figures are too long for that comparison. The exact tableau sets the ranges, so an empty one
// gives no residues.
std::vector<RoundingResidue> RoundingResidues(
    const FloatTableau& tableau,
    const std::vector<std::vector<exact::Fraction<mpz_class>>>& exact) {
  std::vector<RoundingResidue> residues;
  const std::size_t rows = exact.empty() ? 0 : exact[0].size();
  for (std::size_t r = 0; r < rows; ++r)
    for (std::size_t c = 0; c < exact.size(); ++c)
      if (tableau[c][r] != 0.0 && exact[c][r].Sign() == 0)
        residues.push_back({static_cast<int>(r), static_cast<int>(c), tableau[c][r]});
  return residues;
}

bool TooLongToMark(const exact::DecimalGrid& figures) {
  constexpr std::int64_t kMostDigits = 40;
  for (int i = 0; i < figures.products; ++i)
    for (const exact::Decimal& figure : figures.cells[i]) {
      if (figure.sign == 0) continue;
      // Mantissa 25 with exponent 3 is 25000, counted as 2 + 3 = 5 digits; with exponent -4 it is
      // 0.0025, counted as max(2, 4) = 4.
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
