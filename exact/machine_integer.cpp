// SPDX-License-Identifier: MIT
#include "exact/machine_integer.h"

namespace exact {

mpz_class Int::ToMpz() const {
  const bool negative = value_ < 0;
  unsigned __int128 magnitude =
      negative ? -static_cast<unsigned __int128>(value_) : static_cast<unsigned __int128>(value_);
  mpz_class result(static_cast<unsigned long>(magnitude >> 64));
  result <<= 64;
  result += static_cast<unsigned long>(magnitude & ~std::uint64_t{0});
  return negative ? mpz_class(-result) : result;
}

Int Gcd(Int a, Int b) {
  a = abs(a);
  b = abs(b);
  while (sgn(b) != 0) {
    const Int r = a % b;
    a = b;
    b = r;
  }
  return a;
}

mpz_class Gcd(const mpz_class& a, const mpz_class& b) {
  mpz_class g;
  mpz_gcd(g.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
  return g;
}

template <>
Int PowerOfTen<Int>(std::int64_t exponent) {
  if (exponent > 38) throw MachineOverflow();
  Int power = 1;
  for (std::int64_t k = 0; k < exponent; ++k) power *= 10;
  return power;
}

template <>
mpz_class PowerOfTen<mpz_class>(std::int64_t exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
  return power;
}

}  // namespace exact
