// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "solver/product_limit.h"

namespace exact {

// A figure as the decimal number its text spells: sign * mantissa * 10^exponent, the mantissa
// without trailing zeros. Short mantissas (up to 18 digits) are held as a machine integer.
struct Decimal {
  int sign = 0;  // -1, 0 or 1
  std::uint64_t small = 0;
  // The mantissa's digits when it is longer; none otherwise. Shared, so that a grid of mostly
  // short figures is cheap to make, copy and drop.
  std::shared_ptr<const std::string> digits;
  std::int64_t exponent = 0;

  bool IsSmall() const { return digits == nullptr; }
  mpz_class Mantissa() const;  // signed
  mpq_class Value() const;
};

// The exact value of a floating-point text of the accepted form (see platform::StrToFloat).
// Raises EConvertError for any other text, and EOverflow when the value lies beyond the extended
// range (such a text never reaches a plan: its float reading overflows first). A value far below
// the range reads as 0, as its float reading does.
Decimal ReadDecimal(std::string_view text, char separator);

// The grid's figures for the exact side, indexed as the planning model: [product - 1] and
// [grid row - 1]; a closed cell, or one whose float reading is 0, holds 0.
struct DecimalGrid {
  static constexpr int kMaxProducts = solver::kMaxProducts;
  int products = 0;
  std::array<std::array<Decimal, kMaxProducts + 3>, kMaxProducts> cells;

  const Decimal& Profit(int product) const { return cells[product - 1][0]; }
  // The capacity figure of product i in constraint row r (1 stamping, 2 finishing, 2 + k line k).
  const Decimal& Figure(int product, int row) const { return cells[product - 1][row]; }
};

}  // namespace exact
