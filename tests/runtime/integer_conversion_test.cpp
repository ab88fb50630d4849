// SPDX-License-Identifier: MIT
#include "runtime/integer_conversion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "runtime/exceptions.h"

namespace {

using platform::StrToInt;

// Blanks may lead but not trail: "  -3" is read, while "1 " is among the rejected texts below. A
// hundred leading zeros add nothing to the value and must not count as overflow.
TEST(IntegerConversion, AcceptsBlanksSignAndDigitsWithinRange) {
  EXPECT_EQ(StrToInt("1"), 1);
  EXPECT_EQ(StrToInt("007"), 7);
  EXPECT_EQ(StrToInt("  -3"), -3);
  EXPECT_EQ(StrToInt("+10"), 10);
  EXPECT_EQ(StrToInt("2147483647"), 2147483647);
  EXPECT_EQ(StrToInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(StrToInt(std::string(100, '0') + "257"), 257);
}

class IntegerTextRejected : public testing::TestWithParam<const char*> {};

TEST_P(IntegerTextRejected, RaisesConvertErrorNamingTheText) {
  const std::string text = GetParam();
  EXPECT_THAT([&] { StrToInt(text); },
              testing::ThrowsMessage<platform::EConvertError>(
                  testing::StrEq("'" + text + "' is not a valid integer value")));
}

// The two ten-digit numbers lie one step outside the signed 32-bit range on either side, and the
// row of nines exceeds 64 bits too. They get the same convert error as malformed text, not an
// overflow.
INSTANTIATE_TEST_SUITE_P(Forms, IntegerTextRejected,
                         testing::Values("", " ", "-", "2147483648", "-2147483649",
                                         "99999999999999999999999", "1 ", "1,5", "1e3", "--1",
                                         "0x1", "12a", "\t1"));

TEST(IntegerConversion, WritesDecimalText) {
  EXPECT_EQ(platform::IntToStr(0), "0");
  EXPECT_EQ(platform::IntToStr(-45), "-45");
  // The lowest value has no positive counterpart in 64 bits, so writing a sign and then the
  // negated number would overflow here.
  EXPECT_EQ(platform::IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(platform::IntToStr(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
}

}  // namespace
