// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <type_traits>

#include "exact/leading_bits_order.h"
#include "exact/machine_integer.h"

namespace exact {

// A rational number as a numerator over a positive denominator, not necessarily in lowest terms:
// the engine compares and truncates such values and seldom needs them reduced.
template <class T>
struct Fraction {
  T num = 0;
  T den = 1;

  static Fraction Of(T num, T den) {  // any non-zero den
    if (sgn(den) < 0) return {-num, -den};
    return {num, den};
  }
  int Sign() const { return sgn(num); }
  mpq_class ToMpq() const {
    mpq_class q(ToMpz(num), ToMpz(den));
    q.canonicalize();
    return q;
  }
};

// -1, 0 or 1 as a is below, equal to or above b.
template <class T>
int Compare(const Fraction<T>& a, const Fraction<T>& b) {
  if constexpr (std::is_same_v<T, mpz_class>) {
    if (const auto order = LeadingBitsOrder({&a.num, &b.den}, {&b.num, &a.den})) return *order;
  }
  const T left = a.num * b.den;
  const T right = b.num * a.den;
  return left < right ? -1 : left > right ? 1 : 0;
}

// a / b with b > 0 and a's sign kept: compares two quotients without forming them.
template <class T>
int CompareQuotients(const Fraction<T>& a, const Fraction<T>& b, const Fraction<T>& c,
                     const Fraction<T>& d) {
  // a/b < c/d  <=>  a.num b.den d.num c.den < c.num d.den b.num a.den, all denominators and the
  // divisors' numerators being positive.
  if constexpr (std::is_same_v<T, mpz_class>) {
    if (const auto order =
            LeadingBitsOrder({&a.num, &b.den, &d.num, &c.den}, {&c.num, &d.den, &b.num, &a.den})) {
      return *order;
    }
  }
  const T left = a.num * b.den * d.num * c.den;
  const T right = c.num * d.den * b.num * a.den;
  return left < right ? -1 : left > right ? 1 : 0;
}

}  // namespace exact
