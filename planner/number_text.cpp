// SPDX-License-Identifier: MIT
#include "planner/number_text.h"

#include <cstdlib>

namespace planner {

namespace {

// value * 10^decimals rounded to the nearest whole number, halves away from zero.
mpz_class ScaledRounded(const mpq_class& value, int decimals) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(decimals));
  const mpz_class scaled = value.get_num() * power;
  const mpz_class& den = value.get_den();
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
  int decimals = 0;
  mpz_class scaled = value.get_num();
  while (decimals < 30 && !mpz_divisible_p(scaled.get_mpz_t(), value.get_den_mpz_t())) {
    scaled *= 10;
    ++decimals;
  }
  std::string text = WithPoint(ScaledRounded(value, decimals), decimals, separator);
  if (decimals > 0) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == separator) text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

std::string FixedText(const mpq_class& value, int decimals, char separator) {
  return WithPoint(ScaledRounded(value, decimals), decimals, separator);
}

double NearestDouble(const mpq_class& value) {
  return std::strtod(DecimalText(value).c_str(), nullptr);
}

}  // namespace planner
