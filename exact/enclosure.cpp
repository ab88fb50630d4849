// SPDX-License-Identifier: MIT
#include "exact/enclosure.h"

#include <algorithm>
#include <array>

namespace exact {

namespace {

// The bits kept of each endpoint: enough to tell apart values that differ past the 60th digit,
// and to keep that after a sum cancels the leading 70 digits of its terms.
constexpr mp_bitcnt_t kKeptBits = 384;
// How far an endpoint may grow past the kept bits before it is trimmed again.
constexpr mp_bitcnt_t kSlackBits = 64;

mp_bitcnt_t Bits(const mpz_class& v) {
  return sgn(v) == 0 ? 0 : mpz_sizeinbase(v.get_mpz_t(), 2);
}

mpz_class ShiftedLeft(const mpz_class& v, mp_bitcnt_t bits) {
  mpz_class r;
  mpz_mul_2exp(r.get_mpz_t(), v.get_mpz_t(), bits);
  return r;
}

mpz_class FloorShiftedRight(const mpz_class& v, mp_bitcnt_t bits) {
  mpz_class r;
  mpz_fdiv_q_2exp(r.get_mpz_t(), v.get_mpz_t(), bits);
  return r;
}

mpz_class CeilShiftedRight(const mpz_class& v, mp_bitcnt_t bits) {
  mpz_class r;
  mpz_cdiv_q_2exp(r.get_mpz_t(), v.get_mpz_t(), bits);
  return r;
}

mpq_class Scaled(const mpz_class& v, long shift) {
  mpq_class q(v);
  if (shift >= 0) {
    mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(shift));
  } else {
    mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(-shift));
  }
  return q;
}

}  // namespace

Enclosure::Enclosure(const mpz_class& value) : low_(value), high_(value) {
  Trim();
}

Enclosure Enclosure::Product(std::initializer_list<const mpz_class*> factors) {
  Enclosure product(1);
  for (const mpz_class* factor : factors) product = product * Enclosure(*factor);
  return product;
}

void Enclosure::Trim() {
  const mp_bitcnt_t bits = std::max(Bits(low_), Bits(high_));
  if (bits <= kKeptBits + kSlackBits) return;
  const mp_bitcnt_t dropped = bits - kKeptBits;
  low_ = FloorShiftedRight(low_, dropped);
  high_ = CeilShiftedRight(high_, dropped);
  shift_ += static_cast<long>(dropped);
}

long Enclosure::TopBit() const {
  return static_cast<long>(std::max(Bits(low_), Bits(high_))) + shift_;
}

Enclosure Enclosure::operator-() const {
  Enclosure negated;
  negated.low_ = -high_;
  negated.high_ = -low_;
  negated.shift_ = shift_;
  return negated;
}

Enclosure operator+(const Enclosure& a, const Enclosure& b) {
  const bool a_zero = sgn(a.low_) == 0 && sgn(a.high_) == 0;
  const bool b_zero = sgn(b.low_) == 0 && sgn(b.high_) == 0;
  if (a_zero) return b;
  if (b_zero) return a;
  // A common scale a little below the larger term's kept bits: the smaller term, where it lies
  // further down, is rounded outwards to it.
  const long top = std::max(a.TopBit(), b.TopBit());
  const long shift =
      std::max(std::min(a.shift_, b.shift_), top - static_cast<long>(kKeptBits + 2 * kSlackBits));
  Enclosure sum;
  sum.shift_ = shift;
  for (const Enclosure* term : {&a, &b}) {
    if (term->shift_ >= shift) {
      const auto up = static_cast<mp_bitcnt_t>(term->shift_ - shift);
      sum.low_ += ShiftedLeft(term->low_, up);
      sum.high_ += ShiftedLeft(term->high_, up);
    } else {
      const auto down = static_cast<mp_bitcnt_t>(shift - term->shift_);
      sum.low_ += FloorShiftedRight(term->low_, down);
      sum.high_ += CeilShiftedRight(term->high_, down);
    }
  }
  sum.Trim();
  return sum;
}

Enclosure operator*(const Enclosure& a, const Enclosure& b) {
  const std::array<mpz_class, 4> corners{a.low_ * b.low_, a.low_ * b.high_, a.high_ * b.low_,
                                         a.high_ * b.high_};
  Enclosure product;
  product.low_ = *std::min_element(corners.begin(), corners.end());
  product.high_ = *std::max_element(corners.begin(), corners.end());
  product.shift_ = a.shift_ + b.shift_;
  product.Trim();
  return product;
}

Enclosure operator/(const Enclosure& a, const Enclosure& b) {
  // a / b is monotonic in each over a box that keeps b's sign, so its bounds are at corners.
  const mp_bitcnt_t extra = kKeptBits + kSlackBits + std::max(Bits(b.low_), Bits(b.high_));
  Enclosure quotient;
  bool first = true;
  for (const mpz_class* n : {&a.low_, &a.high_}) {
    const mpz_class scaled = ShiftedLeft(*n, extra);
    for (const mpz_class* d : {&b.low_, &b.high_}) {
      mpz_class floor, ceil;
      mpz_fdiv_q(floor.get_mpz_t(), scaled.get_mpz_t(), d->get_mpz_t());
      mpz_cdiv_q(ceil.get_mpz_t(), scaled.get_mpz_t(), d->get_mpz_t());
      if (first || floor < quotient.low_) quotient.low_ = floor;
      if (first || ceil > quotient.high_) quotient.high_ = ceil;
      first = false;
    }
  }
  quotient.shift_ = a.shift_ - b.shift_ - static_cast<long>(extra);
  quotient.Trim();
  return quotient;
}

std::optional<int> Enclosure::Sign() const {
  if (sgn(low_) > 0) return 1;
  if (sgn(high_) < 0) return -1;
  if (sgn(low_) == 0 && sgn(high_) == 0) return 0;
  return std::nullopt;
}

mpq_class Enclosure::Low() const {
  return Scaled(low_, shift_);
}
mpq_class Enclosure::High() const {
  return Scaled(high_, shift_);
}

}  // namespace exact
