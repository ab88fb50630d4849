// SPDX-License-Identifier: MIT
#include "runtime/extended_x87.h"

#include <charconv>
#include <limits>
#include <system_error>

// Reads and sets the x87 control word, and turns decimal text into the 80-bit format.
// ScopedX87ControlWord reads the current word before it loads the new one, and its destructor
// loads the saved word back, so nested scopes must end in reverse order of creation. The control
// word is per-thread state, so a scope affects only the thread that created it.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended format");

namespace platform::x87 {

namespace {

constexpr std::uint16_t kPrecisionMask = 0x0300;  // PC bits
constexpr std::uint16_t kRoundingMask = 0x0C00;   // RC bits
constexpr std::uint16_t kPrecision64 = 0x0300;
constexpr std::uint16_t kRoundNearest = 0x0000;

void LoadX87ControlWord(std::uint16_t word) {
  __asm__ volatile("fldcw %0" : : "m"(word) : "memory");
}

}  // namespace

Extended FromCanonicalDecimal(const char* first, const char* last, bool& out_of_range) {
  long double value = 0;
  const std::from_chars_result result = std::from_chars(first, last, value);
  out_of_range = result.ec == std::errc::result_out_of_range;
  // Text that does not parse leaves value at 0 with out_of_range false, just like a real zero, so
  // callers must pass well-formed text.
  return Extended::Of(out_of_range ? 0.0L : value);
}

std::uint16_t CurrentX87ControlWord() {
  std::uint16_t word;
  __asm__ volatile("fnstcw %0" : "=m"(word) : : "memory");
  return word;
}

std::uint16_t ExtendedNearestControlWord(std::uint16_t caller) {
  // Clears both fields, then sets them: 0x0E7F keeps 0x007F and becomes 0x037F.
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

}  // namespace platform::x87
