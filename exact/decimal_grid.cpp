// SPDX-License-Identifier: MIT
#include "exact/decimal_grid.h"

#include <utility>
#include <vector>

#include "exact/machine_integer.h"
#include "runtime/exceptions.h"
#include "runtime/float_conversion.h"
#include "runtime/float_text.h"

namespace exact {

namespace {

// Powers of ten beyond the extended range, past which no accepted value can lie: the float
// reading overflows or gives zero first, and a zero never reaches this conversion.
constexpr std::int64_t kFarBeyondRange = 5000;
constexpr std::size_t kSmallDigits = 18;

}  // namespace

mpz_class Decimal::Mantissa() const {
  mpz_class m;
  if (IsSmall()) {
    m = static_cast<unsigned long>(small);
  } else {
    mpz_set_str(m.get_mpz_t(), digits->c_str(), 10);
  }
  return sign < 0 ? mpz_class(-m) : m;
}

mpq_class Decimal::Value() const {
  if (sign == 0) return 0;
  mpq_class value(Mantissa());
  if (exponent >= 0) {
    value.get_num() *= PowerOfTen<mpz_class>(exponent);
  } else {
    // In lowest terms through the mantissa's factors 2 and 5 alone.
    const mpz_class den = PowerOfTen<mpz_class>(-exponent);
    const mpz_class g = Gcd(value.get_num(), den);
    mpz_divexact(value.get_num_mpz_t(), value.get_num_mpz_t(), g.get_mpz_t());
    mpz_divexact(value.get_den_mpz_t(), den.get_mpz_t(), g.get_mpz_t());
  }
  return value;
}

namespace {

// A whole number of up to 18 digits and nothing else, most of what is typed: its value at once,
// as the general reading below would give it. False for any other text.
bool ReadShortWhole(std::string_view text, Decimal& d) {
  if (text.empty() || text.size() > kSmallDigits) return false;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  if (value == 0) return true;
  d.sign = 1;
  for (; value % 10 == 0; value /= 10) ++d.exponent;
  d.small = value;
  return true;
}

}  // namespace

Decimal ReadDecimal(std::string_view text, char separator) {
  if (Decimal d; ReadShortWhole(text, d)) return d;
  platform::FloatText parsed;
  if (!platform::ParseFloatText(text, separator, parsed)) platform::RaiseNotFloat(text);

  // The significant digits: whole and fraction, without leading or trailing zeros.
  std::string_view whole = parsed.whole, fraction = parsed.fraction;
  std::int64_t exponent = parsed.exponent - static_cast<std::int64_t>(fraction.size());
  while (!fraction.empty() && fraction.back() == '0') {
    fraction.remove_suffix(1);
    ++exponent;
  }
  if (fraction.empty()) {
    while (!whole.empty() && whole.back() == '0') {
      whole.remove_suffix(1);
      ++exponent;
    }
  }
  while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
  if (whole.empty()) {
    while (!fraction.empty() && fraction.front() == '0') fraction.remove_prefix(1);
  }
  Decimal d;
  const std::size_t length = whole.size() + fraction.size();
  if (length == 0) return d;
  const std::int64_t magnitude = exponent + static_cast<std::int64_t>(length);
  if (magnitude > kFarBeyondRange) throw platform::EOverflow();
  if (magnitude < -kFarBeyondRange) return d;

  d.sign = parsed.negative ? -1 : 1;
  d.exponent = exponent;
  if (length <= kSmallDigits) {
    for (char c : whole) d.small = d.small * 10 + static_cast<unsigned>(c - '0');
    for (char c : fraction) d.small = d.small * 10 + static_cast<unsigned>(c - '0');
  } else {
    std::string digits;
    digits.reserve(length);
    digits.append(whole).append(fraction);
    d.digits = std::make_shared<const std::string>(std::move(digits));
  }
  return d;
}

}  // namespace exact
