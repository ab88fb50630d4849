// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#if !defined(__x86_64__)
#error "the x87 backend needs an x86-64 processor"
#endif

namespace platform::x87 {

// The float run's intermediate format on the x87 unit: long double, with 64-bit significands and
// rounding to nearest while an ArithmeticScope is in force.
class Extended {
 public:
  Extended() = default;
  Extended(double value) : value_(value) {}  // exact: every double widens without rounding
  static Extended Of(long double value) {
    Extended e;
    e.value_ = value;
    return e;
  }
  long double Value() const { return value_; }

  friend Extended operator+(Extended a, Extended b) { return Of(a.value_ + b.value_); }
  friend Extended operator-(Extended a, Extended b) { return Of(a.value_ - b.value_); }
  friend Extended operator*(Extended a, Extended b) { return Of(a.value_ * b.value_); }
  friend Extended operator/(Extended a, Extended b) { return Of(a.value_ / b.value_); }
  friend bool operator<(Extended a, Extended b) { return a.value_ < b.value_; }
  friend bool operator<=(Extended a, Extended b) { return a.value_ <= b.value_; }
  friend bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }

 private:
  long double value_ = 0;
};

// The double nearest to the value (the store the unit makes); infinite beyond the double range.
inline double RoundToDouble(Extended value) {
  return static_cast<double>(value.Value());
}
inline bool IsNan(Extended value) {
  return value.Value() != value.Value();
}

// A decimal text "[-]0.DDDDe[-]X" rounded to 64 significant bits. out_of_range is set, and the
// value is a zero, where the value lies beyond the extended range either way.
Extended FromCanonicalDecimal(const char* first, const char* last, bool& out_of_range);

// The x87 control word: precision and rounding of every long double operation.
std::uint16_t CurrentX87ControlWord();
// The caller's word with 64-bit significands and rounding to nearest; exception masks untouched.
std::uint16_t ExtendedNearestControlWord(std::uint16_t caller);

// Loads a control word for its lifetime and restores the previous one on every way out.
class ScopedX87ControlWord {
 public:
  explicit ScopedX87ControlWord(std::uint16_t word);
  ~ScopedX87ControlWord();
  ScopedX87ControlWord(const ScopedX87ControlWord&) = delete;
  ScopedX87ControlWord& operator=(const ScopedX87ControlWord&) = delete;

  std::uint16_t Previous() const { return previous_; }

 private:
  std::uint16_t previous_;
};

// While it lives the unit computes with 64-bit significands, rounded to nearest; the caller's
// setting is back on every way out.
class ArithmeticScope {
 public:
  ArithmeticScope() : word_(ExtendedNearestControlWord(CurrentX87ControlWord())) {}

 private:
  ScopedX87ControlWord word_;
};

}  // namespace platform::x87
