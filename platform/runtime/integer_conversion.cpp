// SPDX-License-Identifier: MIT
#include "runtime/integer_conversion.h"

#include <charconv>
#include <limits>

#include "runtime/exceptions.h"

namespace platform {

// Converts between decimal text and integers. StrToInt gathers the magnitude in 64 bits and leaves
// the sign, syntax and range checks to a single test at the end.
std::int32_t StrToInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t first_digit = i;
  // Saturates just past the range, so any number of digits is safe.
  constexpr std::int64_t kPastRange = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 2;
  std::int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    // The cap is 2147483649, which is out of range with either sign, while 2147483648 stays
    // uncapped so that "-2147483648" is still accepted.
    if (magnitude > kPastRange) magnitude = kPastRange;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  // The first test catches empty text and a lone sign, the second anything after the digits,
  // blanks included.
  if (i == first_digit || i != text.size() || value > std::numeric_limits<std::int32_t>::max() ||
      value < std::numeric_limits<std::int32_t>::min()) {
    throw EConvertError("'%s' is not a valid integer value", std::string(text));
  }
  return static_cast<std::int32_t>(value);
}

std::string IntToStr(std::int64_t value) {
  // The longest result, "-9223372036854775808", takes 20 characters, so to_chars cannot run out of
  // room.
  char digits[24];
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

}  // namespace platform
