// SPDX-License-Identifier: MIT
#include "planner/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "exact/machine_integer.h"

namespace planner {

namespace {

// num / den * 10^decimals rounded to the nearest whole number, halves away from zero; den > 0.
mpz_class ScaledRounded(const mpz_class& num, const mpz_class& den, int decimals) {
  mpz_class power;
  // The cast to unsigned needs decimals to be zero or more.
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(decimals));
  const mpz_class scaled = num * power;
  if (mpz_divisible_p(scaled.get_mpz_t(), den.get_mpz_t())) return scaled / den;
  // Adding half the divisor away from zero and then truncating rounds halves outward. For 1/8 with
  // 2 decimals, scaled is 100, twice is 208, and 208 / 16 gives 13, that is 0.13; -1/8 gives -13.
  const mpz_class twice = 2 * scaled + (sgn(scaled) < 0 ? mpz_class(-den) : den);
  mpz_class q;
  mpz_tdiv_q(q.get_mpz_t(), twice.get_mpz_t(), mpz_class(2 * den).get_mpz_t());
  return q;
}

std::string WithPoint(const mpz_class& digits, int decimals, char separator) {
  std::string text = mpz_class(abs(digits)).get_str();
  if (decimals > 0) {
    // Pads so that a digit stands before the separator: 5 with 2 decimals becomes "005", then
    // "0.05".
    if (static_cast<int>(text.size()) <= decimals) text.insert(0, decimals + 1 - text.size(), '0');
    text.insert(text.size() - decimals, 1, separator);
  }
  // The sign comes from the rounded digits, so a small negative value that rounds to zero has no
  // minus.
  return sgn(digits) < 0 ? "-" + text : text;
}

}  // namespace

std::string DecimalText(const mpq_class& value, char separator) {
  // A denominator 2^a 5^b ends after max(a, b) decimals; any other never does.
  const exact::TwosAndFives den = exact::SplitTwosAndFives(value.get_den());
  // 3/40 has den 2^3 * 5, so 3 decimals give 0.075 exactly; 1/3 is rounded to 30 decimals.
  const int decimals = den.rest == 1 ? static_cast<int>(std::max(den.twos, den.fives)) : 30;
  std::string text =
      WithPoint(ScaledRounded(value.get_num(), value.get_den(), decimals), decimals, separator);
  // Without decimals nothing is trimmed, or 100 would become 1. Otherwise the separator stops the
  // loop before zeros of the whole part.
  if (decimals > 0) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == separator) text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

// Keeps trailing zeros, unlike DecimalText.
std::string FixedText(const mpq_class& value, int decimals, char separator) {
  return FixedText(exact::Fraction<mpz_class>{value.get_num(), value.get_den()}, decimals,
                   separator);
}

std::string FixedText(const exact::Fraction<mpz_class>& value, int decimals, char separator) {
  return WithPoint(ScaledRounded(value.num, value.den, decimals), decimals, separator);
}

namespace {

// Inserts a no-break space before every group of three digits of the whole part.
std::string Grouped(std::string text, char separator) {
  const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  std::size_t end = text.find(separator, start);
  if (end == std::string::npos) end = text.size();
  // Works from the right, so insertions do not shift the positions still to come. "-1234567.50"
  // has start 1 and end 8, gets spaces at 5 and 2, and none follows the sign.
  for (std::size_t k = end; k > start + 3; k -= 3) text.insert(k - 3, kNoBreakSpace);
  return text;
}

}  // namespace

std::string GroupedText(const exact::Fraction<mpz_class>& value, int decimals, char separator) {
  return Grouped(FixedText(value, decimals, separator), separator);
}

std::string GroupedText(const mpq_class& value, int decimals, char separator) {
  return Grouped(FixedText(value, decimals, separator), separator);
}

// An integer's text has no '.', so all of it is grouped as the whole part.
std::string GroupedText(std::int64_t value) {
  return Grouped(std::to_string(value), '.');
}

double NearestDouble(const mpq_class& value) {
  return NearestDouble(exact::Fraction<mpz_class>{value.get_num(), value.get_den()});
}

// Rounds once, in integers, with ties to even; den must be positive.
double NearestDouble(const exact::Fraction<mpz_class>& value) {
  if (sgn(value.num) == 0) return 0.0;
  const bool negative = sgn(value.num) < 0;
  const mpz_class a = abs(value.num);
  const mpz_class& b = value.den;
  // 2^e <= a / b < 2^(e + 1)
  long e = static_cast<long>(mpz_sizeinbase(a.get_mpz_t(), 2)) -
           static_cast<long>(mpz_sizeinbase(b.get_mpz_t(), 2));
  // The difference of bit lengths is the exponent or one too high, so a single correction is
  // enough.
  const bool below = e >= 0 ? a < mpz_class(b << e) : mpz_class(a << -e) < b;
  if (below) --e;
  const double infinity = std::numeric_limits<double>::infinity();
  if (e > 1023) return negative ? -infinity : infinity;
  // 53 significant bits for a normal double; below 2^-1022 the last bit stands for 2^-1074.
  const long shift = e < -1022 ? 1074 : 52 - e;
  // Scaling makes the quotient the significand itself: 1/3 has e = -2 and shift 54, so q lies
  // between 2^52 and 2^53.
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
  // q is at most 2^53, so get_d is exact and ldexp adds no second rounding; a carry past the
  // largest double becomes infinity.
  const double magnitude = std::ldexp(q.get_d(), static_cast<int>(-shift));
  return negative ? -magnitude : magnitude;
}

}  // namespace planner
