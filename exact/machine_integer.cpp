// SPDX-License-Identifier: MIT
#include "exact/machine_integer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace exact {

void Int128::SetMpz(mpz_class& to) const {
  // Most figures fit GMP's signed long, which it sets in one step.
  static_assert(sizeof(long) == sizeof(std::int64_t));
  if (value_ >= std::numeric_limits<long>::min() && value_ <= std::numeric_limits<long>::max()) {
    mpz_set_si(to.get_mpz_t(), static_cast<long>(value_));
    return;
  }
  const bool negative = value_ < 0;
  unsigned __int128 magnitude =
      negative ? -static_cast<unsigned __int128>(value_) : static_cast<unsigned __int128>(value_);
  mpz_set_ui(to.get_mpz_t(), static_cast<unsigned long>(magnitude >> 64));
  mpz_mul_2exp(to.get_mpz_t(), to.get_mpz_t(), 64);
  mpz_add_ui(to.get_mpz_t(), to.get_mpz_t(),
             static_cast<unsigned long>(magnitude & ~std::uint64_t{0}));
  if (negative) mpz_neg(to.get_mpz_t(), to.get_mpz_t());
}

mpz_class Int128::ToMpz() const {
  mpz_class result;
  SetMpz(result);
  return result;
}

namespace {

// 5^k modulo a prime, to tell a power of five by its residue before forming it.
std::uint64_t PowerOfFiveModulo(unsigned long k, std::uint64_t prime) {
  unsigned __int128 result = 1, base = 5;
  for (; k > 0; k >>= 1) {
    if (k & 1) result = result * base % prime;
    base = base * base % prime;
  }
  return static_cast<std::uint64_t>(result);
}

// Binary gcd (Stein's): shifts and subtractions, where Euclid's steps each take a division.
std::uint64_t Gcd64(std::uint64_t a, std::uint64_t b) {
  if (a == 0) return b;
  if (b == 0) return a;
  const int shift = __builtin_ctzll(a | b);
  a >>= __builtin_ctzll(a);
  do {
    b >>= __builtin_ctzll(b);
    if (a > b) std::swap(a, b);
    b -= a;
  } while (b != 0);
  return a << shift;
}

std::uint64_t Magnitude(std::int64_t a) {
  return a < 0 ? 0 - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
}

}  // namespace

Int128 Gcd(Int128 a, Int128 b) {
  if (a.FitsInt64() && b.FitsInt64()) {
    const std::uint64_t g = Gcd64(Magnitude(a.Low()), Magnitude(b.Low()));
    if (g <= INT64_MAX) return static_cast<std::int64_t>(g);
  }
  a = abs(a);
  b = abs(b);
  while (sgn(b) != 0) {
    const Int128 r = a % b;
    a = b;
    b = r;
  }
  return a;
}

Int64 Gcd(Int64 a, Int64 b) {
  const std::uint64_t g = Gcd64(Magnitude(a.Value()), Magnitude(b.Value()));
  if (g > INT64_MAX) throw MachineOverflow();
  return static_cast<std::int64_t>(g);
}

TwosAndFives SplitTwosAndFives(const mpz_class& a) {
  TwosAndFives split;
  split.twos = mpz_scan1(a.get_mpz_t(), 0);
  split.rest = a >> split.twos;
  if (!mpz_divisible_ui_p(split.rest.get_mpz_t(), 5)) return split;
  // A decimal's power of ten leaves a power of five here. Removing its fives one division at a
  // time costs far more, for long ones, than one power of five of the size it must have.
  const std::size_t bits = mpz_sizeinbase(split.rest.get_mpz_t(), 2);
  if (bits > 64) {
    constexpr std::uint64_t kPrime = 4294967291;  // the largest prime below 2^32
    const unsigned long residue = mpz_fdiv_ui(split.rest.get_mpz_t(), kPrime);
    const auto low = static_cast<unsigned long>(static_cast<double>(bits - 1) / std::log2(5.0));
    for (unsigned long k = low > 0 ? low - 1 : 0; k <= low + 2; ++k) {
      if (PowerOfFiveModulo(k, kPrime) != residue) continue;
      mpz_class power;
      mpz_ui_pow_ui(power.get_mpz_t(), 5, k);
      if (power == split.rest) {
        split.fives = k;
        split.rest = 1;
        return split;
      }
    }
  }
  const mpz_class five = 5;
  split.fives = mpz_remove(split.rest.get_mpz_t(), split.rest.get_mpz_t(), five.get_mpz_t());
  return split;
}

// Figures typed as decimals meet powers of ten here: a gcd with a number whose only prime
// factors are 2 and 5 comes from counting those factors in the other, which keeps long figures
// from costing a full gcd of long numbers.
namespace {

// The gcd where it is cheap: one side short, or one side 2^x 5^y. False otherwise.
bool CheapGcd(const mpz_class& a, const mpz_class& b, mpz_class& g) {
  constexpr std::size_t kShort = 4;  // limbs
  if (sgn(a) == 0 || sgn(b) == 0 || mpz_size(a.get_mpz_t()) <= kShort ||
      mpz_size(b.get_mpz_t()) <= kShort) {
    mpz_gcd(g.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    return true;
  }
  const TwosAndFives split_a = SplitTwosAndFives(abs(a));
  const TwosAndFives split_b = SplitTwosAndFives(abs(b));
  if (split_a.rest != 1 && split_b.rest != 1) return false;
  mpz_ui_pow_ui(g.get_mpz_t(), 5, std::min(split_a.fives, split_b.fives));
  g <<= std::min(split_a.twos, split_b.twos);
  return true;
}

}  // namespace

mpz_class Gcd(const mpz_class& a, const mpz_class& b) {
  mpz_class g;
  if (!CheapGcd(a, b, g)) mpz_gcd(g.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
  return g;
}

Int128 CommonMultiple(Int128 a, Int128 b) {
  return a / Gcd(a, b) * b;
}

Int64 CommonMultiple(Int64 a, Int64 b) {
  return a / Gcd(a, b) * b;
}

mpz_class CommonMultiple(const mpz_class& a, const mpz_class& b) {
  mpz_class g;
  if (CheapGcd(a, b, g)) return a / g * b;
  // Figures repeat: a multiple of the other is cheap to recognise.
  if (mpz_divisible_p(a.get_mpz_t(), b.get_mpz_t())) return a;
  if (mpz_divisible_p(b.get_mpz_t(), a.get_mpz_t())) return b;
  return a * b;
}

mpz_class FloorDiv(const mpz_class& num, const mpz_class& den) {
  mpz_class q;
  mpz_fdiv_q(q.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
  return q;
}

bool Divides(const mpz_class& den, const mpz_class& num) {
  return mpz_divisible_p(num.get_mpz_t(), den.get_mpz_t()) != 0;
}

bool ToInt64(const mpz_class& a, std::int64_t& out) {
  if (!a.fits_slong_p()) return false;
  out = a.get_si();
  return true;
}

Int128 Narrow(const mpz_class& a) {
  if (mpz_sizeinbase(a.get_mpz_t(), 2) > 126) throw MachineOverflow();
  const mpz_class magnitude = abs(a);
  Int128 high = static_cast<std::int64_t>(mpz_class(magnitude >> 64).get_ui());
  Int128 low_half = static_cast<std::int64_t>(mpz_class((magnitude >> 32) & 0xFFFFFFFFu).get_ui());
  Int128 low = static_cast<std::int64_t>(mpz_class(magnitude & 0xFFFFFFFFu).get_ui());
  const Int128 two32 = std::int64_t{1} << 32;
  const Int128 value = (high * two32 * two32) + low_half * two32 + low;
  return sgn(a) < 0 ? -value : value;
}

namespace {

// Every figure typed meets a power of ten: a table, no loop of multiplications.
constexpr std::array<std::int64_t, 19> kPowersOfTen = [] {
  std::array<std::int64_t, 19> powers{1};
  for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 10;
  return powers;
}();

}  // namespace

template <>
Int128 PowerOfTen<Int128>(std::int64_t exponent) {
  if (exponent > 38) throw MachineOverflow();
  Int128 power = kPowersOfTen[static_cast<std::size_t>(std::min<std::int64_t>(exponent, 18))];
  for (exponent -= 18; exponent > 0; exponent -= 18) {
    power *= kPowersOfTen[static_cast<std::size_t>(std::min<std::int64_t>(exponent, 18))];
  }
  return power;
}

template <>
Int64 PowerOfTen<Int64>(std::int64_t exponent) {
  if (exponent > 18) throw MachineOverflow();
  return kPowersOfTen[static_cast<std::size_t>(exponent)];
}

template <>
mpz_class PowerOfTen<mpz_class>(std::int64_t exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
  return power;
}

}  // namespace exact
