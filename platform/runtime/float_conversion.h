// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "runtime/extended_arithmetic.h"

namespace platform {

// Reads a floating-point text in the extended format, rounded to 64 significant bits. Accepted, in
// this order: leading blanks; at most one sign; decimal digits with an optional decimal separator
// (DecimalSeparator()) and more digits, at least one digit or the separator being present; an
// optional exponent, 'E' or 'e', an optional sign and at least one digit; trailing blanks. Nothing
// else. Raises EConvertError for any other text, EOverflow beyond the extended range; a value below
// that range reads as a zero of its sign.
Extended StrToFloat(std::string_view text);

// Raises the EConvertError that StrToFloat raises for a text it does not accept.
[[noreturn]] void RaiseNotFloat(std::string_view text);

}  // namespace platform
