// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <type_traits>

namespace exact {

// Raised by Int128 where a result leaves its range; the engine then starts over with GMP.
struct MachineOverflow {};

// A signed 128-bit integer whose every operation checks for overflow: the common case of the
// exact stage runs on it without allocating.
class Int128 {
 public:
  Int128() = default;
  Int128(std::int64_t value) : value_(value) {}  // NOLINT: as a literal converts

  friend Int128 operator+(Int128 a, Int128 b) {
    Int128 r;
    if (__builtin_add_overflow(a.value_, b.value_, &r.value_)) throw MachineOverflow();
    return r;
  }
  friend Int128 operator-(Int128 a, Int128 b) {
    Int128 r;
    if (__builtin_sub_overflow(a.value_, b.value_, &r.value_)) throw MachineOverflow();
    return r;
  }
  // Two factors within 64 bits cannot overflow 128: one multiplication, no check.
  friend Int128 operator*(Int128 a, Int128 b) {
    Int128 r;
    if (a.FitsInt64() && b.FitsInt64()) {
      r.value_ = static_cast<__int128>(a.Low()) * b.Low();
    } else if (__builtin_mul_overflow(a.value_, b.value_, &r.value_)) {
      throw MachineOverflow();
    }
    return r;
  }
  // Truncating division, as for C++ integers; the divisor is never 0 here. Operands that fit 64
  // bits take the processor's division instead of the 128-bit library call.
  friend Int128 operator/(Int128 a, Int128 b) {
    if (b.value_ == -1) return Int128() - a;
    Int128 r;
    r.value_ =
        a.Fits64() && b.Fits64() ? static_cast<__int128>(a.Low() / b.Low()) : a.value_ / b.value_;
    return r;
  }
  friend Int128 operator%(Int128 a, Int128 b) {
    Int128 r;
    if (b.value_ != -1) {
      r.value_ =
          a.Fits64() && b.Fits64() ? static_cast<__int128>(a.Low() % b.Low()) : a.value_ % b.value_;
    }
    return r;
  }
  Int128 operator-() const { return Int128() - *this; }
  Int128& operator+=(Int128 b) { return *this = *this + b; }
  Int128& operator-=(Int128 b) { return *this = *this - b; }
  Int128& operator*=(Int128 b) { return *this = *this * b; }

  friend bool operator==(Int128 a, Int128 b) { return a.value_ == b.value_; }
  friend auto operator<=>(Int128 a, Int128 b) { return a.value_ <=> b.value_; }

  friend int sgn(Int128 a) { return (a.value_ > 0) - (a.value_ < 0); }
  friend Int128 abs(Int128 a) { return a.value_ < 0 ? -a : a; }
  bool FitsInt64() const { return value_ == static_cast<std::int64_t>(value_); }
  // Within 64 bits, INT64_MIN left out so that no quotient overflows.
  bool Fits64() const { return value_ > INT64_MIN && value_ <= INT64_MAX; }
  std::int64_t Low() const { return static_cast<std::int64_t>(value_); }
  // The 64-bit limbs its magnitude takes, as GMP would hold it: 0, 1 or 2.
  int Limbs() const {
    const unsigned __int128 magnitude = value_ < 0 ? -static_cast<unsigned __int128>(value_)
                                                   : static_cast<unsigned __int128>(value_);
    return magnitude == 0 ? 0 : (magnitude >> 64) == 0 ? 1 : 2;
  }
  mpz_class ToMpz() const;
  // The same into an integer that already has its storage.
  void SetMpz(mpz_class& to) const;

 private:
  __int128 value_ = 0;
};

// A signed 64-bit integer whose every operation checks for overflow. Figures as typed fit it,
// and the model and the search are built on it first: a third of the instructions of the
// 128-bit kind.
class Int64 {
 public:
  Int64() = default;
  Int64(std::int64_t value) : value_(value) {}  // NOLINT: as a literal converts

  friend Int64 operator+(Int64 a, Int64 b) {
    Int64 r;
    if (__builtin_add_overflow(a.value_, b.value_, &r.value_)) throw MachineOverflow();
    return r;
  }
  friend Int64 operator-(Int64 a, Int64 b) {
    Int64 r;
    if (__builtin_sub_overflow(a.value_, b.value_, &r.value_)) throw MachineOverflow();
    return r;
  }
  friend Int64 operator*(Int64 a, Int64 b) {
    Int64 r;
    if (__builtin_mul_overflow(a.value_, b.value_, &r.value_)) throw MachineOverflow();
    return r;
  }
  // Truncating division; the divisor is never 0 here.
  friend Int64 operator/(Int64 a, Int64 b) {
    if (b.value_ == -1) return -a;
    return a.value_ / b.value_;
  }
  friend Int64 operator%(Int64 a, Int64 b) {
    return b.value_ == -1 ? Int64() : a.value_ % b.value_;
  }
  Int64 operator-() const { return Int64() - *this; }
  Int64& operator+=(Int64 b) { return *this = *this + b; }
  Int64& operator-=(Int64 b) { return *this = *this - b; }
  Int64& operator*=(Int64 b) { return *this = *this * b; }

  friend bool operator==(Int64 a, Int64 b) = default;
  friend auto operator<=>(Int64 a, Int64 b) = default;

  friend int sgn(Int64 a) { return (a.value_ > 0) - (a.value_ < 0); }
  std::int64_t Value() const { return value_; }
  // The 64-bit limbs its magnitude takes, as GMP would hold it: 0 or 1.
  int Limbs() const { return value_ == 0 ? 0 : 1; }

 private:
  std::int64_t value_ = 0;
};

Int128 Gcd(Int128 a, Int128 b);
Int64 Gcd(Int64 a, Int64 b);
mpz_class Gcd(const mpz_class& a, const mpz_class& b);
// A common multiple of a and b > 0: the least where that is cheap to find, else their product
// (a full gcd of two long numbers costs more than the longer figures it saves).
Int128 CommonMultiple(Int128 a, Int128 b);
Int64 CommonMultiple(Int64 a, Int64 b);
mpz_class CommonMultiple(const mpz_class& a, const mpz_class& b);
inline mpz_class ToMpz(Int128 a) {
  return a.ToMpz();
}
inline const mpz_class& ToMpz(const mpz_class& a) {
  return a;
}
inline void SetMpz(mpz_class& to, Int128 a) {
  a.SetMpz(to);
}
inline void SetMpz(mpz_class& to, const mpz_class& a) {
  to = a;
}
inline void SetMpz(mpz_class& to, Int64 a) {
  to = static_cast<long>(a.Value());
}
inline mpz_class ToMpz(Int64 a) {
  return mpz_class(static_cast<long>(a.Value()));
}
// For a > 0: a = 2^twos 5^fives rest, rest coprime to 10. Decimals meet powers of ten through it.
struct TwosAndFives {
  mp_bitcnt_t twos = 0;
  mp_bitcnt_t fives = 0;
  mpz_class rest;
};
TwosAndFives SplitTwosAndFives(const mpz_class& a);
// The checked machine integers. Their FloorDiv and Divides are written here once, so that they
// inline into the search's loops.
template <class M>
concept MachineInteger = std::is_same_v<M, Int64> || std::is_same_v<M, Int128>;
// num / den rounded down, den > 0.
template <MachineInteger M>
M FloorDiv(M num, M den) {
  M q = num / den;
  if (sgn(num % den) != 0 && sgn(num) < 0) q -= 1;
  return q;
}
mpz_class FloorDiv(const mpz_class& num, const mpz_class& den);
template <MachineInteger M>
bool Divides(M den, M num) {
  return sgn(num % den) == 0;
}
bool Divides(const mpz_class& den, const mpz_class& num);
// The value as a signed 64-bit integer; false where it does not fit.
inline bool ToInt64(Int128 a, std::int64_t& out) {
  if (!a.FitsInt64()) return false;
  out = a.Low();
  return true;
}
inline bool ToInt64(Int64 a, std::int64_t& out) {
  out = a.Value();
  return true;
}
bool ToInt64(const mpz_class& a, std::int64_t& out);
// The machine integer of a GMP one; raises MachineOverflow where it does not fit.
Int128 Narrow(const mpz_class& a);

// 10^exponent, exponent >= 0.
template <class T>
T PowerOfTen(std::int64_t exponent);

}  // namespace exact
