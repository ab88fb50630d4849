// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Reads a 32-bit signed whole number: leading blanks, an optional sign and decimal digits,
// nothing else. Raises EConvertError for any other text or a number outside the range.
std::int32_t StrToInt(std::string_view text);

// Decimal text of a whole number: a minus sign when negative, no leading zeros, no grouping.
std::string IntToStr(std::int64_t value);

}  // namespace platform
