// SPDX-License-Identifier: MIT
#include "runtime/extended_arithmetic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "runtime/exceptions.h"

namespace {

using platform::Extended;
using platform::StoreDouble;
using platform::TruncToInt64;

// The double nearest to 100 / 9 falls slightly below it, so dividing 100 by it gives slightly more
// than 9. That excess fits in the extended quotient but is too small for a double, so the store
// rounds it away.
TEST(StoreDouble, RoundsOnceToNearest) {
  // 100 / (100 / 9) lies just above 9 in the extended format and is stored as exactly 9.
  const double coefficient = StoreDouble(Extended(100.0) / 9.0);
  const Extended quotient = Extended(100.0) / coefficient;
  EXPECT_TRUE(Extended(9.0) < quotient);
  EXPECT_EQ(StoreDouble(quotient), 9.0);
  EXPECT_EQ(StoreDouble(Extended(100.0) / 12.5), 8.0);
  // 1 + 2^-63 exists only with 64-bit significands.
  EXPECT_FALSE(Extended(1.0) + 0x1p-63 == Extended(1.0));
  EXPECT_TRUE(Extended(1.0) + 0x1p-64 == Extended(1.0));  // a tie, to even
}

TEST(StoreDouble, TrapsOverflowButNotUnderflow) {
  // Twice DBL_MAX is still finite in the extended format, so it is the store into a double that
  // overflows, not the multiplication.
  EXPECT_THROW(StoreDouble(Extended(DBL_MAX) * 2.0), platform::EOverflow);
  EXPECT_THROW(StoreDouble(Extended(-DBL_MAX) * 2.0), platform::EOverflow);
  EXPECT_THROW(StoreDouble(Extended(HUGE_VAL)), platform::EOverflow);
  EXPECT_THROW(StoreDouble(Extended(0.0) / 0.0), platform::EInvalidOp);
  // Just above the largest double, but rounding to it: no overflow.
  EXPECT_EQ(StoreDouble(Extended(DBL_MAX) + 0x1p960), DBL_MAX);
  // A quarter of DBL_MIN is a subnormal that a double holds exactly.
  EXPECT_EQ(StoreDouble(Extended(DBL_MIN) / 4.0), DBL_MIN / 4);
  // About 2.2e-328 is under half the smallest subnormal, so it rounds to zero without an
  // exception.
  EXPECT_EQ(StoreDouble(Extended(DBL_MIN) * 1e-20), 0.0);
  EXPECT_THAT(
      [] { StoreDouble(Extended(1e300) * 1e9); },
      testing::ThrowsMessage<platform::EOverflow>(testing::StrEq("Floating point overflow")));
}

TEST(TruncToInt64, TruncatesTowardZeroWithinTheSigned64BitRange) {
  EXPECT_EQ(TruncToInt64(33.5), 33);
  EXPECT_EQ(TruncToInt64(-33.5), -33);
  // Flooring would give -1 here.
  EXPECT_EQ(TruncToInt64(-7.1e-15), 0);
  // This is the largest double below 22, so rounding to nearest at any point would show as 22.
  EXPECT_EQ(TruncToInt64(21.999999999999996), 21);
  EXPECT_EQ(TruncToInt64(-0x1p63), std::numeric_limits<std::int64_t>::min());
  // Doubles just below 2^63 are 1024 apart, which makes this the largest one that fits; the next,
  // 2^63 itself, must raise.
  EXPECT_EQ(TruncToInt64(0x1p63 - 1024), std::int64_t{0x7FFFFFFFFFFFFC00});
  EXPECT_THROW(TruncToInt64(0x1p63), platform::EInvalidOp);
  EXPECT_THROW(TruncToInt64(1e20), platform::EInvalidOp);
  EXPECT_THROW(TruncToInt64(-1e20), platform::EInvalidOp);
  EXPECT_THROW(TruncToInt64(std::nan("")), platform::EInvalidOp);
  EXPECT_THAT([] { TruncToInt64(1e20); }, testing::ThrowsMessage<platform::EInvalidOp>(
                                              testing::StrEq("Invalid floating point operation")));
}

}  // namespace
