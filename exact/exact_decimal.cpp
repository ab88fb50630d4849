// SPDX-License-Identifier: MIT
#include "exact/exact_decimal.h"

#include "exact/decimal_grid.h"

namespace exact {

// Leaves parsing to ReadDecimal, whose exact value it returns as a rational.
mpq_class ExactDecimal(std::string_view text, char separator) {
  return ReadDecimal(text, separator).Value();
}

}  // namespace exact
