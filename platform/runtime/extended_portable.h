// SPDX-License-Identifier: MIT
#pragma once

#include <mpfr.h>

namespace platform::portable {

// The float run's intermediate format in software: 64-bit significands rounded to nearest, with
// GNU MPFR. Every result is the x87 unit's, bit for bit: both round each operation correctly to
// 64 bits, and no value the run forms comes near the ends of the extended exponent range.
class Extended {
 public:
  static constexpr mpfr_prec_t kPrecision = 64;

  Extended() { Init(); }
  Extended(double value) {  // exact
    Init();
    mpfr_set_d(value_, value, MPFR_RNDN);
  }
  Extended(const Extended& other) {
    Init();
    mpfr_set(value_, other.value_, MPFR_RNDN);
  }
  Extended& operator=(const Extended& other) {
    mpfr_set(value_, other.value_, MPFR_RNDN);
    return *this;
  }
  mpfr_srcptr Get() const { return value_; }
  mpfr_ptr Get() { return value_; }

  friend Extended operator+(const Extended& a, const Extended& b) { return Apply(mpfr_add, a, b); }
  friend Extended operator-(const Extended& a, const Extended& b) { return Apply(mpfr_sub, a, b); }
  friend Extended operator*(const Extended& a, const Extended& b) { return Apply(mpfr_mul, a, b); }
  friend Extended operator/(const Extended& a, const Extended& b) { return Apply(mpfr_div, a, b); }
  friend bool operator<(const Extended& a, const Extended& b) {
    return mpfr_less_p(a.value_, b.value_) != 0;
  }
  friend bool operator<=(const Extended& a, const Extended& b) {
    return mpfr_lessequal_p(a.value_, b.value_) != 0;
  }
  friend bool operator==(const Extended& a, const Extended& b) {
    return mpfr_equal_p(a.value_, b.value_) != 0;
  }

 private:
  // The significand lives in the object itself: no allocation per value.
  void Init() {
    mpfr_custom_init(limbs_, kPrecision);
    mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, kPrecision, limbs_);
  }
  template <class Operation>
  static Extended Apply(Operation operation, const Extended& a, const Extended& b) {
    Extended result;
    operation(result.value_, a.value_, b.value_, MPFR_RNDN);
    return result;
  }

  mpfr_t value_;
  mp_limb_t limbs_[(kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS];
};

// The double nearest to the value; infinite beyond the double range.
inline double RoundToDouble(const Extended& value) {
  return mpfr_get_d(value.Get(), MPFR_RNDN);
}
inline bool IsNan(const Extended& value) {
  return mpfr_nan_p(value.Get()) != 0;
}

// A decimal text "[-]0.DDDDe[-]X" rounded to 64 significant bits. out_of_range is set, and the
// value is a zero, where the value lies beyond the x87 extended range, as the hardware does.
Extended FromCanonicalDecimal(const char* first, const char* last, bool& out_of_range);

// Nothing to set up: the rounding is part of every operation.
class ArithmeticScope {
 public:
  ArithmeticScope() {}
};

}  // namespace platform::portable
