#include "runtime/float_conversion.h"

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <system_error>

#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"

namespace platform {

namespace {

// Significant digits handed to the conversion; later non-zero digits only nudge the last one,
// which keeps the rounding direction in all but contrived cases.
constexpr std::size_t kKeptDigits = 800;
// Decimal exponents (of 0.d1d2...) beyond which a non-zero value is certainly outside the
// extended range, far from its true limits of about 4933 and -4950.
constexpr std::int64_t kSurelyOverflows = 5000;
constexpr std::int64_t kSurelyUnderflows = -5000;
constexpr std::int64_t kExponentCap = 1000000000;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

[[noreturn]] void RaiseNotFloat(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

struct FloatText {
  bool negative = false;
  std::string_view whole;     // digits before the separator
  std::string_view fraction;  // digits after it
  std::int64_t exponent = 0;  // saturated at +-kExponentCap
};

bool Parse(std::string_view text, char separator, FloatText& out) {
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
    out.fraction = digits_from(++i);
  }
  if (out.whole.empty() && !has_separator) return false;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponent_negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) exponent_negative = text[i++] == '-';
    const std::string_view exponent_digits = digits_from(i);
    if (exponent_digits.empty()) return false;
    for (char d : exponent_digits) {
      out.exponent = out.exponent * 10 + (d - '0');
      if (out.exponent > kExponentCap) out.exponent = kExponentCap;
    }
    if (exponent_negative) out.exponent = -out.exponent;
  }
  while (i < n && text[i] == ' ') ++i;
  return i == n;
}

long double SignedZero(bool negative) {
  return negative ? -0.0L : 0.0L;
}

}  // namespace

long double StrToFloat(std::string_view text) {
  FloatText parsed;
  if (!Parse(text, DecimalSeparator(), parsed)) RaiseNotFloat(text);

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

  long double value = 0;
  const std::from_chars_result result = std::from_chars(canonical, out, value);
  if (result.ec == std::errc::result_out_of_range) {
    if (decimal_exponent > 0) throw EOverflow();
    return SignedZero(parsed.negative);
  }
  if (result.ec != std::errc() || result.ptr != out) RaiseNotFloat(text);
  return value;
}

}  // namespace platform
