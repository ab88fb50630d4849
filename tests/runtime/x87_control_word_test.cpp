// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>

#include "runtime/exceptions.h"
#include "runtime/extended_x87.h"

namespace {

namespace x87 = platform::x87;

TEST(X87ControlWord, ScopeLoadsPrecisionAndRoundingAndRestoresTheCallers) {
  const std::uint16_t original = x87::CurrentX87ControlWord();
  // A caller running with 53-bit significands and rounding toward zero, all traps masked.
  const std::uint16_t caller = 0x0E7F;
  {
    x87::ScopedX87ControlWord callers(caller);
    EXPECT_EQ(x87::CurrentX87ControlWord(), caller);
    EXPECT_EQ(x87::ExtendedNearestControlWord(caller), 0x037F);
    try {
      x87::ScopedX87ControlWord solver(x87::ExtendedNearestControlWord(caller));
      EXPECT_EQ(x87::CurrentX87ControlWord(), 0x037F);
      // 1 + 2^-63 exists only with 64-bit significands.
      volatile long double tiny = 0x1p-63L;
      EXPECT_NE(1.0L + tiny, 1.0L);
      throw platform::EOverflow();
    } catch (const platform::EOverflow&) {
    }
    EXPECT_EQ(x87::CurrentX87ControlWord(), caller);
  }
  EXPECT_EQ(x87::CurrentX87ControlWord(), original);
}

}  // namespace
