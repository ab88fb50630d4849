// SPDX-License-Identifier: MIT
#include "runtime/float_text.h"

namespace platform {

namespace {

// Splits a floating-point text in one left-to-right pass. ParseFloatText and its digits_from
// lambda share the index i, so the order of the steps is the grammar itself. The parts are views
// into the caller's text, which must outlive them.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool ParseFloatText(std::string_view text, char separator, FloatText& out) {
  out = FloatText{};
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto digits_from = [&](std::size_t start) {
    while (i < n && IsDigit(text[i])) ++i;
    return text.substr(start, i - start);
  };
  while (i < n && text[i] == ' ') ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) out.negative = text[i++] == '-';
  out.whole = digits_from(i);
  bool has_separator = false;
  if (i < n && text[i] == separator) {
    has_separator = true;
    // The increment runs before the call, so the fraction starts just past the separator.
    out.fraction = digits_from(++i);
  }
  // A lone separator passes with both parts empty.
  if (out.whole.empty() && !has_separator) return false;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponent_negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) exponent_negative = text[i++] == '-';
    const std::string_view exponent_digits = digits_from(i);
    if (exponent_digits.empty()) return false;
    for (char d : exponent_digits) {
      out.exponent = out.exponent * 10 + (d - '0');
      // Capping after each digit keeps the next step near 10^10, far inside 64 bits, however long
      // the exponent is.
      if (out.exponent > kFloatTextExponentCap) out.exponent = kFloatTextExponentCap;
    }
    if (exponent_negative) out.exponent = -out.exponent;
  }
  while (i < n && text[i] == ' ') ++i;
  return i == n;
}

}  // namespace platform
