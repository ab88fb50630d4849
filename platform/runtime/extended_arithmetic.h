// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

[[noreturn]] void RaiseStoreFault(long double value);

// Every store of an extended intermediate result into a double: rounds once, to nearest, and
// raises EOverflow (EInvalidOp for a NaN) where the rounded value leaves the double range.
// Results below that range become subnormal or zero without a message.
inline double StoreDouble(long double value) {
  const double stored = static_cast<double>(value);
  if (!std::isfinite(stored)) [[unlikely]]
    RaiseStoreFault(value);
  return stored;
}

// Whole part of a double, truncated toward zero; EInvalidOp outside the signed 64-bit range.
std::int64_t TruncToInt64(double value);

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

}  // namespace platform
