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

}  // namespace

void RaiseNotFloat(std::string_view text) {
  throw EConvertError("'%s' is not a valid floating point value", std::string(text));
}

Extended StrToFloat(std::string_view text) {
  FloatText parsed;
  if (!ParseFloatText(text, DecimalSeparator(), parsed)) RaiseNotFloat(text);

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
