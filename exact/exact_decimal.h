// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <string_view>

namespace exact {

// The exact value of a floating-point text of the accepted form (see platform::StrToFloat):
// sign, digits, separator and exponent taken as the decimal number they spell. Raises
// EConvertError for any other text, and EOverflow when the value lies beyond the extended range
// (such a text never reaches a plan: its float reading overflows first).
mpq_class ExactDecimal(std::string_view text, char separator);

}  // namespace exact
