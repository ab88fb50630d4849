// SPDX-License-Identifier: MIT
#include "exact/leading_bits_order.h"

#include <algorithm>
#include <cstddef>

namespace exact {

namespace {

// Factors shorter than this multiply faster than their bounds are formed.
constexpr std::size_t kLongFactorBits = 2048;
// The bits kept of each factor: enough to tell apart products that differ past the 60th digit.
constexpr std::size_t kKeptBits = 256;

// Bounds on the magnitude of a product: low * 2^shift <= |product| < high * 2^shift.
struct Bounds {
  mpz_class low = 1;
  mpz_class high = 1;
  mp_bitcnt_t shift = 0;
};

Bounds BoundsOf(std::initializer_list<const mpz_class*> factors) {
  Bounds bounds;
  mpz_class kept;
  for (const mpz_class* factor : factors) {
    const std::size_t bits = mpz_sizeinbase(factor->get_mpz_t(), 2);
    const std::size_t dropped = bits > kKeptBits ? bits - kKeptBits : 0;
    mpz_tdiv_q_2exp(kept.get_mpz_t(), factor->get_mpz_t(), dropped);
    kept = abs(kept);
    bounds.low *= kept;
    // The dropped bits add less than one unit of the kept ones; none dropped, none added, but
    // high stays a strict bound either way.
    bounds.high *= kept + 1;
    bounds.shift += dropped;
  }
  return bounds;
}

// -1 or 1 where a * 2^a_shift < b * 2^b_shift or the reverse holds, 0 where they are equal.
int CompareScaled(const mpz_class& a, mp_bitcnt_t a_shift, const mpz_class& b,
                  mp_bitcnt_t b_shift) {
  mpz_class scaled;
  if (a_shift >= b_shift) {
    mpz_mul_2exp(scaled.get_mpz_t(), a.get_mpz_t(), a_shift - b_shift);
    return cmp(scaled, b);
  }
  mpz_mul_2exp(scaled.get_mpz_t(), b.get_mpz_t(), b_shift - a_shift);
  return cmp(a, scaled);
}

int SignOf(std::initializer_list<const mpz_class*> factors) {
  int sign = 1;
  for (const mpz_class* factor : factors) sign *= sgn(*factor);
  return sign;
}

}  // namespace

std::optional<int> LeadingBitsOrder(std::initializer_list<const mpz_class*> left,
                                    std::initializer_list<const mpz_class*> right) {
  std::size_t longest = 0;
  for (const auto* side : {&left, &right})
    for (const mpz_class* factor : *side)
      longest = std::max(longest, mpz_sizeinbase(factor->get_mpz_t(), 2));
  if (longest < kLongFactorBits) return std::nullopt;
  const int left_sign = SignOf(left);
  const int right_sign = SignOf(right);
  if (left_sign != right_sign) return left_sign < right_sign ? -1 : 1;
  if (left_sign == 0) return 0;
  const Bounds l = BoundsOf(left);
  const Bounds r = BoundsOf(right);
  int magnitude = 0;  // the order of |left| against |right|
  if (CompareScaled(l.high, l.shift, r.low, r.shift) <= 0) {
    magnitude = -1;
  } else if (CompareScaled(r.high, r.shift, l.low, l.shift) <= 0) {
    magnitude = 1;
  } else {
    return std::nullopt;
  }
  return left_sign * magnitude;
}

}  // namespace exact
