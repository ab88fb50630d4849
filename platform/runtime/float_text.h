// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// The parts of a floating-point text: [blanks][sign]digits[separator
// digits][E[sign]digits][blanks].
struct FloatText {
  bool negative = false;
  std::string_view whole;     // digits before the separator
  std::string_view fraction;  // digits after it
  std::int64_t exponent = 0;  // saturated at +-kFloatTextExponentCap
};

inline constexpr std::int64_t kFloatTextExponentCap = 1000000000;

// Splits a text of the accepted form into its parts; false for any other text. At least one
// digit or the separator must stand before the exponent, and an exponent needs a digit.
bool ParseFloatText(std::string_view text, char separator, FloatText& out);

}  // namespace platform
