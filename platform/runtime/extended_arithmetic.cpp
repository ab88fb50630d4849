// SPDX-License-Identifier: MIT
#include "runtime/extended_arithmetic.h"

#include <limits>

#include "runtime/exceptions.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended format");

namespace platform {

namespace {

constexpr std::uint16_t kPrecisionMask = 0x0300;  // PC bits
constexpr std::uint16_t kRoundingMask = 0x0C00;   // RC bits
constexpr std::uint16_t kPrecision64 = 0x0300;
constexpr std::uint16_t kRoundNearest = 0x0000;

void LoadX87ControlWord(std::uint16_t word) {
  __asm__ volatile("fldcw %0" : : "m"(word) : "memory");
}

}  // namespace

void RaiseStoreFault(long double value) {
  if (std::isnan(value)) throw EInvalidOp();
  throw EOverflow();
}

std::int64_t TruncToInt64(double value) {
  // -2^63 is representable; 2^63 is the first value past the top.
  if (!(value >= -0x1p63 && value < 0x1p63)) throw EInvalidOp();
  return static_cast<std::int64_t>(value);
}

std::uint16_t CurrentX87ControlWord() {
  std::uint16_t word;
  __asm__ volatile("fnstcw %0" : "=m"(word) : : "memory");
  return word;
}

std::uint16_t ExtendedNearestControlWord(std::uint16_t caller) {
  return static_cast<std::uint16_t>((caller & ~(kPrecisionMask | kRoundingMask)) | kPrecision64 |
                                    kRoundNearest);
}

ScopedX87ControlWord::ScopedX87ControlWord(std::uint16_t word)
    : previous_(CurrentX87ControlWord()) {
  LoadX87ControlWord(word);
}

ScopedX87ControlWord::~ScopedX87ControlWord() {
  LoadX87ControlWord(previous_);
}

}  // namespace platform
