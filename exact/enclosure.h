// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <initializer_list>
#include <optional>

#include "exact/machine_integer.h"

namespace exact {

// An interval [low, high] * 2^shift known to hold a value, formed from the leading bits of long
// integers: sums, products and quotients of numbers of half a million digits cost a few hundred
// bits each here, so a pivot rule can tell most orders without multiplying the numbers out, and
// asks for the exact figures only where the interval cannot tell. Short integers stay exact.
class Enclosure {
 public:
  Enclosure() = default;  // exactly 0
  explicit Enclosure(const mpz_class& value);
  static Enclosure Product(std::initializer_list<const mpz_class*> factors);

  Enclosure operator-() const;
  friend Enclosure operator+(const Enclosure& a, const Enclosure& b);
  friend Enclosure operator-(const Enclosure& a, const Enclosure& b) { return a + -b; }
  friend Enclosure operator*(const Enclosure& a, const Enclosure& b);
  // b's interval must not hold 0 (its Sign() is known and not 0).
  friend Enclosure operator/(const Enclosure& a, const Enclosure& b);
  Enclosure& operator+=(const Enclosure& b) { return *this = *this + b; }
  Enclosure& operator-=(const Enclosure& b) { return *this = *this - b; }

  // The sign of the value where the interval tells it.
  std::optional<int> Sign() const;
  // -1, 0 or 1 as a's value is below, equal to or above b's, where the intervals tell it.
  friend std::optional<int> Order(const Enclosure& a, const Enclosure& b) { return (a - b).Sign(); }

  mpq_class Low() const;
  mpq_class High() const;

 private:
  // Drops low bits past the kept precision, rounding outwards.
  void Trim();
  long TopBit() const;  // the bit above the larger endpoint's magnitude, shift included

  mpz_class low_ = 0;
  mpz_class high_ = 0;
  long shift_ = 0;
};

// Where a basis's determinant has this many bits or more, the pivot rules and the ranging tell
// signs and orders from enclosures first: below it, exact figures are formed faster.
constexpr std::size_t kLongDeterminantBits = 4096;

// The enclosure of an integer of either kind the engine computes in (machine integers' are exact).
inline Enclosure EnclosureOf(const mpz_class& value) {
  return Enclosure(value);
}
inline Enclosure EnclosureOf(const Int128& value) {
  return Enclosure(value.ToMpz());
}
inline Enclosure EnclosureOf(const Int64& value) {
  return Enclosure(ToMpz(value));
}

}  // namespace exact
