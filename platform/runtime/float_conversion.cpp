// SPDX-License-Identifier: MIT
#include "runtime/float_conversion.h"

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <system_error>

#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "runtime/float_text.h"

namespace platform {

namespace {

// Significant digits handed to the conversion; later non-zero digits only nudge the last one,
// which keeps the rounding direction in all but contrived cases.
constexpr std::size_t kKeptDigits = 800;
// Decimal exponents (of 0.d1d2...) beyond which a non-zero value is certainly outside the
// extended range, far from its true limits of about 4933 and -4950.
constexpr std::int64_t kSurelyOverflows = 5000;
constexpr std::int64_t kSurelyUnderflows = -5000;

Extended SignedZero(bool negative) {
  return negative ? -0.0 : 0.0;
}

// The powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kShortDigits = 15;  // below 2^53: a double holds the digits exactly

// Most figures are short: at most 15 significant digits, and a power of ten that a double holds
// exactly. Both operands are then exact, and the one rounded product or quotient is the
// correctly rounded value, the very one the general conversion gives, at a small part of its
// cost. False for any other text.
bool ReadShort(const FloatText& parsed, Extended& value) {
  std::uint64_t digits = 0;
  int significant = 0;
  for (std::string_view part : {parsed.whole, parsed.fraction}) {
    for (char d : part) {
      if (significant == 0 && d == '0') continue;
      if (++significant > kShortDigits) return false;
      digits = digits * 10 + static_cast<unsigned>(d - '0');
    }
  }
  if (significant == 0) {
    value = SignedZero(parsed.negative);
    return true;
  }
  const std::int64_t exponent = parsed.exponent - static_cast<std::int64_t>(parsed.fraction.size());
  constexpr std::int64_t kLast = sizeof kExactPowers / sizeof kExactPowers[0] - 1;
  if (exponent < -kLast || exponent > kLast) return false;
  const double mantissa =
      parsed.negative ? -static_cast<double>(digits) : static_cast<double>(digits);
  // Rounded as the float run rounds: 64-bit significands, to nearest, whatever the caller set.
  const ArithmeticScope rounding;
  value = exponent >= 0 ? Extended(mantissa) * Extended(kExactPowers[exponent])
                        : Extended(mantissa) / Extended(kExactPowers[-exponent]);
  return true;
}

}  // namespace

void RaiseNotFloat(std::string_view text) {
  throw EConvertError("'%s' is not a valid floating point value", std::string(text));
}

Extended StrToFloat(std::string_view text) {
  FloatText parsed;
  if (!ParseFloatText(text, DecimalSeparator(), parsed)) RaiseNotFloat(text);
  if (Extended value; ReadShort(parsed, value)) return value;

  // Canonical form "-0.DDDDe+X": significant digits only, no locale involved.
  char canonical[kKeptDigits + 32];
  char* out = canonical;
  if (parsed.negative) *out++ = '-';
  *out++ = '0';
  *out++ = '.';
  std::size_t kept = 0;
  std::size_t leading_zeros = 0;
  bool dropped_nonzero = false;
  for (std::string_view part : {parsed.whole, parsed.fraction}) {
    for (char d : part) {
      if (kept == 0 && d == '0') {
        ++leading_zeros;
      } else if (kept < kKeptDigits) {
        *out++ = d;
        ++kept;
      } else if (d != '0') {
        dropped_nonzero = true;
      }
    }
  }
  if (kept == 0) return SignedZero(parsed.negative);
  if (dropped_nonzero) *out++ = '1';

  const std::int64_t decimal_exponent = static_cast<std::int64_t>(parsed.whole.size()) -
                                        static_cast<std::int64_t>(leading_zeros) + parsed.exponent;
  if (decimal_exponent > kSurelyOverflows) throw EOverflow();
  if (decimal_exponent < kSurelyUnderflows) return SignedZero(parsed.negative);
  *out++ = 'e';
  out = std::to_chars(out, canonical + sizeof canonical, decimal_exponent).ptr;

  bool out_of_range = false;
  const Extended value = backend::FromCanonicalDecimal(canonical, out, out_of_range);
  if (out_of_range) {
    if (decimal_exponent > 0) throw EOverflow();
    return SignedZero(parsed.negative);
  }
  return value;
}

}  // namespace platform
