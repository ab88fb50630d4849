// SPDX-License-Identifier: MIT
#include "exact/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "exact/machine_integer.h"

namespace exact {

namespace {

// num / den * 10^decimals rounded to the nearest whole number, halves away from zero; den > 0.
mpz_class ScaledRounded(const mpz_class& num, const mpz_class& den, int decimals) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(decimals));
  const mpz_class scaled = num * power;
  if (mpz_divisible_p(scaled.get_mpz_t(), den.get_mpz_t())) return scaled / den;
  const mpz_class twice = 2 * scaled + (sgn(scaled) < 0 ? mpz_class(-den) : den);
  mpz_class q;
  mpz_tdiv_q(q.get_mpz_t(), twice.get_mpz_t(), mpz_class(2 * den).get_mpz_t());
  return q;
}

std::string WithPoint(const mpz_class& digits, int decimals, char separator) {
  std::string text = mpz_class(abs(digits)).get_str();
  if (decimals > 0) {
    if (static_cast<int>(text.size()) <= decimals) text.insert(0, decimals + 1 - text.size(), '0');
    text.insert(text.size() - decimals, 1, separator);
  }
  return sgn(digits) < 0 ? "-" + text : text;
}

}  // namespace

std::string DecimalText(const mpq_class& value, char separator) {
  // A denominator 2^a 5^b ends after max(a, b) decimals; any other never does.
  const TwosAndFives den = SplitTwosAndFives(value.get_den());
  const int decimals = den.rest == 1 ? static_cast<int>(std::max(den.twos, den.fives)) : 30;
  std::string text =
      WithPoint(ScaledRounded(value.get_num(), value.get_den(), decimals), decimals, separator);
  if (decimals > 0) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == separator) text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

std::string FixedText(const mpq_class& value, int decimals, char separator) {
  return FixedText(Fraction<mpz_class>{value.get_num(), value.get_den()}, decimals, separator);
}

std::string FixedText(const Fraction<mpz_class>& value, int decimals, char separator) {
  return WithPoint(ScaledRounded(value.num, value.den, decimals), decimals, separator);
}

namespace {

// Inserts a no-break space before every group of three digits of the whole part.
std::string Grouped(std::string text, char separator) {
  const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  std::size_t end = text.find(separator, start);
  if (end == std::string::npos) end = text.size();
  for (std::size_t k = end; k > start + 3; k -= 3) text.insert(k - 3, kNoBreakSpace);
  return text;
}

}  // namespace

std::string GroupedText(const Fraction<mpz_class>& value, int decimals, char separator) {
  return Grouped(FixedText(value, decimals, separator), separator);
}

std::string GroupedText(const mpq_class& value, int decimals, char separator) {
  return Grouped(FixedText(value, decimals, separator), separator);
}

std::string GroupedText(std::int64_t value) {
  return Grouped(std::to_string(value), '.');
}

double NearestDouble(const mpq_class& value) {
  return NearestDouble(Fraction<mpz_class>{value.get_num(), value.get_den()});
}

double NearestDouble(const Fraction<mpz_class>& value) {
  if (sgn(value.num) == 0) return 0.0;
  const bool negative = sgn(value.num) < 0;
  const mpz_class a = abs(value.num);
  const mpz_class& b = value.den;
  // 2^e <= a / b < 2^(e + 1)
  long e = static_cast<long>(mpz_sizeinbase(a.get_mpz_t(), 2)) -
           static_cast<long>(mpz_sizeinbase(b.get_mpz_t(), 2));
  const bool below = e >= 0 ? a < mpz_class(b << e) : mpz_class(a << -e) < b;
  if (below) --e;
  const double infinity = std::numeric_limits<double>::infinity();
  if (e > 1023) return negative ? -infinity : infinity;
  // 53 significant bits for a normal double; below 2^-1022 the last bit stands for 2^-1074.
  const long shift = e < -1022 ? 1074 : 52 - e;
  mpz_class n = a, d = b;
  if (shift >= 0) {
    n <<= shift;
  } else {
    d <<= -shift;
  }
  mpz_class q, r;
  mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
  const int half = cmp(mpz_class(r << 1), d);
  if (half > 0 || (half == 0 && mpz_odd_p(q.get_mpz_t()))) ++q;
  const double magnitude = std::ldexp(q.get_d(), static_cast<int>(-shift));
  return negative ? -magnitude : magnitude;
}

namespace {

constexpr int kMostDigitsShown = 20;
constexpr int kEndDigits = 8;
// Parts of at most this many bits are reduced by their gcd before they are shown.
constexpr std::size_t kReducedBits = 256;

// The count of digits and the first kEndDigits of them, from log10 in long double; false where
// the logarithm lies too near a boundary to tell.
bool LeadingDigits(const mpz_class& magnitude, long& digits, long& leading) {
  long exponent = 0;
  const double mantissa = mpz_get_d_2exp(&exponent, magnitude.get_mpz_t());
  const long double log10 =
      std::log10(static_cast<long double>(mantissa)) + exponent * std::log10(2.0L);
  const long double whole = std::floor(log10);
  const long double fraction = log10 - whole;
  const long double first = std::pow(10.0L, fraction + (kEndDigits - 1));
  const long double rounded = std::floor(first);
  if (fraction < 1e-9L || fraction > 1 - 1e-9L || first - rounded < 1e-6L ||
      rounded + 1 - first < 1e-6L) {
    return false;
  }
  digits = static_cast<long>(whole) + 1;
  leading = static_cast<long>(rounded);
  return true;
}

constexpr long kSmallestLeading = 10000000;  // 10^(kEndDigits - 1)
static_assert(kEndDigits == 8);

// As LeadingDigits, from the magnitude's leading limbs over a power of ten in GMP's floats of
// 512 bits, where the logarithm lies too near a boundary for long double (a figure such as
// 1000,00000000000000000000123… scales to such a magnitude). The few dozen truncating operations
// err by far less than one part in 2^384, the margin allowed; false where even that cannot tell.
bool PreciseLeadingDigits(const mpz_class& magnitude, long& digits, long& leading) {
  constexpr mp_bitcnt_t kBits = 512;
  const long size = static_cast<long>(mpz_sizeinbase(magnitude.get_mpz_t(), 10));  // or one over
  mpf_class value(0, kBits), power(10, kBits), margin(1, kBits);
  mpf_set_z(value.get_mpf_t(), magnitude.get_mpz_t());
  mpf_pow_ui(power.get_mpf_t(), power.get_mpf_t(), static_cast<unsigned long>(size - kEndDigits));
  mpf_div_2exp(margin.get_mpf_t(), margin.get_mpf_t(), kBits - 128);
  value /= power;
  for (digits = size; digits >= size - 1; --digits, value *= 10) {
    const mpf_class low = value * (1 - margin), high = value * (1 + margin);
    if (mpf_cmp_si(high.get_mpf_t(), kSmallestLeading) < 0) continue;  // size was one over
    if (mpf_cmp_si(low.get_mpf_t(), kSmallestLeading) < 0) return false;
    mpf_class low_floor(0, kBits), high_floor(0, kBits);
    mpf_floor(low_floor.get_mpf_t(), low.get_mpf_t());
    mpf_floor(high_floor.get_mpf_t(), high.get_mpf_t());
    if (low_floor != high_floor) return false;
    leading = high_floor.get_si();
    return true;
  }
  return false;
}

// As LeadingDigits, exactly: the magnitude divided by a power of ten, for a magnitude on a
// boundary or within 10^-100 of one (a power of ten itself).
void ExactLeadingDigits(const mpz_class& magnitude, long& digits, long& leading) {
  const long size = static_cast<long>(mpz_sizeinbase(magnitude.get_mpz_t(), 10));  // or one over
  mpz_class power, quotient;
  for (digits = size;; --digits) {
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(digits - kEndDigits));
    mpz_tdiv_q(quotient.get_mpz_t(), magnitude.get_mpz_t(), power.get_mpz_t());
    if (quotient >= kSmallestLeading || digits == size - 1) break;
  }
  leading = quotient.get_si();
}

}  // namespace

std::string ElidedDigits(const mpz_class& value) {
  if (mpz_sizeinbase(value.get_mpz_t(), 10) <= kMostDigitsShown) return value.get_str();
  const mpz_class magnitude = abs(value);
  long digits = 0, leading = 0;
  if (!LeadingDigits(magnitude, digits, leading) &&
      !PreciseLeadingDigits(magnitude, digits, leading)) {
    ExactLeadingDigits(magnitude, digits, leading);
  }
  if (digits <= kMostDigitsShown) return value.get_str();
  const std::string first = std::to_string(leading);
  char last[16];
  std::snprintf(last, sizeof last, "%08lu", mpz_tdiv_ui(magnitude.get_mpz_t(), 100000000UL));
  return (sgn(value) < 0 ? "-" : "") + first + "…(цифр: " + GroupedText(digits) + ")…" + last;
}

std::string ExactFractionText(const Fraction<mpz_class>& value) {
  if (mpz_sizeinbase(value.num.get_mpz_t(), 2) <= kReducedBits &&
      mpz_sizeinbase(value.den.get_mpz_t(), 2) <= kReducedBits) {
    const mpq_class reduced = value.ToMpq();
    if (mpz_sizeinbase(reduced.get_num_mpz_t(), 10) <= kMostDigitsShown &&
        mpz_sizeinbase(reduced.get_den_mpz_t(), 10) <= kMostDigitsShown) {
      return reduced.get_str();
    }
    return ElidedDigits(reduced.get_num()) +
           (reduced.get_den() == 1 ? "" : "/" + ElidedDigits(reduced.get_den()));
  }
  return ElidedDigits(value.num) + (value.den == 1 ? "" : "/" + ElidedDigits(value.den));
}

std::string ReaderNumberText(const mpq_class& value, char separator) {
  constexpr std::size_t kShortDecimal = 20;
  if (mpz_sizeinbase(value.get_den().get_mpz_t(), 10) > kShortDecimal) {
    return ExactFractionText({value.get_num(), value.get_den()});
  }
  mpz_class den = value.get_den();
  for (const unsigned long p : {2ul, 5ul})
    mpz_remove(den.get_mpz_t(), den.get_mpz_t(), mpz_class(p).get_mpz_t());
  if (den == 1 && mpz_sizeinbase(value.get_num().get_mpz_t(), 10) <= kShortDecimal &&
      mpz_sizeinbase(value.get_den().get_mpz_t(), 10) <= kShortDecimal) {
    const std::string decimal = DecimalText(value, separator);
    if (decimal.size() <= kShortDecimal + 2) return decimal;
  }
  return ExactFractionText({value.get_num(), value.get_den()});
}

std::string DoubleText(double value, std::chars_format format, int precision, char separator) {
  char text[400];  // the widest fixed double, with its decimals
  const std::to_chars_result end =
      std::to_chars(text, text + sizeof text, value, format, precision);
  if (end.ec != std::errc()) throw std::invalid_argument("a double's text too long");
  std::string out(text, end.ptr);
  std::replace(out.begin(), out.end(), '.', separator);
  return out;
}

}  // namespace exact
