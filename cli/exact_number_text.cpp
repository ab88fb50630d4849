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

}  // namespace

std::string ElidedDigits(const mpz_class& value) {
  if (mpz_sizeinbase(value.get_mpz_t(), 10) <= kMostDigitsShown) return value.get_str();
  const mpz_class magnitude = abs(value);
  long digits = 0, leading = 0;
  std::string first;
  if (LeadingDigits(magnitude, digits, leading)) {
    first = std::to_string(leading);
  } else {
    const std::string all = magnitude.get_str();  // seldom: the logarithm sat on a boundary
    digits = static_cast<long>(all.size());
    first = all.substr(0, kEndDigits);
  }
  if (digits <= kMostDigitsShown) return value.get_str();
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
