// SPDX-License-Identifier: MIT
#include "runtime/extended_arithmetic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "runtime/exceptions.h"

namespace {

using platform::StoreDouble;
using platform::TruncToInt64;

TEST(StoreDouble, RoundsOnceToNearest) {
  // 100 / (100 / 9) lies just above 9 in the extended format and is stored as exactly 9.
  const double coefficient = StoreDouble(100.0L / 9.0);
  const long double quotient = 100.0L / coefficient;
  EXPECT_GT(quotient, 9.0L);
  EXPECT_EQ(StoreDouble(quotient), 9.0);
  EXPECT_EQ(StoreDouble(100.0L / 12.5), 8.0);
}

TEST(StoreDouble, TrapsOverflowButNotUnderflow) {
  EXPECT_THROW(StoreDouble(static_cast<long double>(DBL_MAX) * 2), platform::EOverflow);
  EXPECT_THROW(StoreDouble(-static_cast<long double>(DBL_MAX) * 2), platform::EOverflow);
  EXPECT_THROW(StoreDouble(std::numeric_limits<long double>::infinity()), platform::EOverflow);
  EXPECT_THROW(StoreDouble(std::numeric_limits<long double>::quiet_NaN()), platform::EInvalidOp);
  // Just above the largest double, but rounding to it: no overflow.
  EXPECT_EQ(StoreDouble(static_cast<long double>(DBL_MAX) * (1 + 0x1p-60L)), DBL_MAX);
  EXPECT_EQ(StoreDouble(static_cast<long double>(DBL_MIN) / 4), DBL_MIN / 4);
  EXPECT_EQ(StoreDouble(1e-330L), 0.0);
  EXPECT_THAT([] { StoreDouble(1e309L); }, testing::ThrowsMessage<platform::EOverflow>(
                                               testing::StrEq("Floating point overflow")));
}

TEST(TruncToInt64, TruncatesTowardZeroWithinTheSigned64BitRange) {
  EXPECT_EQ(TruncToInt64(33.5), 33);
  EXPECT_EQ(TruncToInt64(-33.5), -33);
  EXPECT_EQ(TruncToInt64(-7.1e-15), 0);
  EXPECT_EQ(TruncToInt64(21.999999999999996), 21);
  EXPECT_EQ(TruncToInt64(-0x1p63), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(TruncToInt64(0x1p63 - 1024), std::int64_t{0x7FFFFFFFFFFFFC00});
  EXPECT_THROW(TruncToInt64(0x1p63), platform::EInvalidOp);
  EXPECT_THROW(TruncToInt64(1e20), platform::EInvalidOp);
  EXPECT_THROW(TruncToInt64(-1e20), platform::EInvalidOp);
  EXPECT_THROW(TruncToInt64(std::nan("")), platform::EInvalidOp);
  EXPECT_THAT([] { TruncToInt64(1e20); }, testing::ThrowsMessage<platform::EInvalidOp>(
                                              testing::StrEq("Invalid floating point operation")));
}

TEST(X87ControlWord, ScopeLoadsPrecisionAndRoundingAndRestoresTheCallers) {
  const std::uint16_t original = platform::CurrentX87ControlWord();
  // A caller running with 53-bit significands and rounding toward zero, all traps masked.
  const std::uint16_t caller = 0x0E7F;
  {
    platform::ScopedX87ControlWord callers(caller);
    EXPECT_EQ(platform::CurrentX87ControlWord(), caller);
    EXPECT_EQ(platform::ExtendedNearestControlWord(caller), 0x037F);
    try {
      platform::ScopedX87ControlWord solver(platform::ExtendedNearestControlWord(caller));
      EXPECT_EQ(platform::CurrentX87ControlWord(), 0x037F);
      // 1 + 2^-63 exists only with 64-bit significands.
      volatile long double tiny = 0x1p-63L;
      EXPECT_NE(1.0L + tiny, 1.0L);
      throw platform::EOverflow();
    } catch (const platform::EOverflow&) {
    }
    EXPECT_EQ(platform::CurrentX87ControlWord(), caller);
  }
  EXPECT_EQ(platform::CurrentX87ControlWord(), original);
}

}  // namespace
