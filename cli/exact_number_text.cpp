// SPDX-License-Identifier: MIT
#include "cli/exact_number_text.h"

#include <cmath>
#include <cstdio>

#include "planner/number_text.h"

namespace cli {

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
  return (sgn(value) < 0 ? "-" : "") + first + "…(цифр: " + planner::GroupedText(digits) + ")…" +
         last;
}

std::string ExactFractionText(const exact::Fraction<mpz_class>& value) {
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
    const std::string decimal = planner::DecimalText(value, separator);
    if (decimal.size() <= kShortDecimal + 2) return decimal;
  }
  return ExactFractionText({value.get_num(), value.get_den()});
}

}  // namespace cli
