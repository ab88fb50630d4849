// SPDX-License-Identifier: MIT
#include "exact/decimal_grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "runtime/exceptions.h"

namespace {

// The expected value is kept as text because several of these numbers have no exact double.
struct DecimalCase {
  const char* name;
  std::string text;
  char separator;
  std::string value;  // as GMP writes a rational
};

// Failure messages then show the case's name rather than the bytes of the struct.
void PrintTo(const DecimalCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadDecimal : public testing::TestWithParam<DecimalCase> {};

TEST_P(ReadDecimal, SpellsTheDecimalNumberExactly) {
  const DecimalCase& c = GetParam();
  // get_str writes the fraction in lowest terms and leaves out a denominator of 1, so 300 is "300"
  // and 12,5 is "25/2".
  EXPECT_EQ(exact::ReadDecimal(c.text, c.separator).Value().get_str(), c.value);
}

// The exponent shifts the decimal point: 2,5e3 is 2500, and 25E-3 is 25/1000 = 1/40. Surrounding
// spaces are ignored, a separator without digits reads as 0, and -0 gives plain 0 because a
// rational has no negative zero.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReadDecimal,
    testing::Values(
        DecimalCase{.name = "Whole", .text = "300", .separator = ',', .value = "300"},
        DecimalCase{.name = "CommaFraction", .text = " 12,5 ", .separator = ',', .value = "25/2"},
        DecimalCase{.name = "PointFraction", .text = "0.1", .separator = '.', .value = "1/10"},
        DecimalCase{.name = "LoneSeparator", .text = ",", .separator = ',', .value = "0"},
        DecimalCase{.name = "MinusZero", .text = "-0", .separator = ',', .value = "0"},
        DecimalCase{.name = "Negative", .text = "-1,25", .separator = ',', .value = "-5/4"},
        DecimalCase{.name = "PlusSign", .text = "+7", .separator = ',', .value = "7"},
        DecimalCase{.name = "Exponent", .text = "2,5e3", .separator = ',', .value = "2500"},
        DecimalCase{.name = "NegativeExponent", .text = "25E-3", .separator = ',', .value = "1/40"},
        DecimalCase{.name = "LeadingZeros", .text = "000,0300", .separator = ',', .value = "3/100"},
        // Beyond the 64-bit significand: the double of this is 1, the exact value is not.
        DecimalCase{.name = "BeyondDoublePrecision",
                    .text = "1,00000000000000000001",
                    .separator = ',',
                    .value = "100000000000000000001/100000000000000000000"},
        DecimalCase{.name = "TinyButExact",
                    .text = "1e-300",
                    .separator = ',',
                    .value = "1/1" + std::string(300, '0')}),
    [](const testing::TestParamInfo<DecimalCase>& info) { return info.param.name; });

// Whole numbers take a short path of their own; with a separator after them they take the general
// one, and both must give the same parts, not only the same value.
TEST(ReadDecimalWhole, GivesTheSamePartsAsTheGeneralReading) {
  // The texts vary leading zeros, trailing zeros and length: 18 digits, 19 digits for 10^18, and
  // 20 characters whose value is only 12.
  for (const std::string text :
       {"300", "0300", "7", "000", "120000", "999999999999999999", "100000000000000000",
        "1000000000000000000", "00000000000000000012"}) {
    const exact::Decimal whole = exact::ReadDecimal(text, ',');
    // The appended separator adds no digits, so the value is unchanged and only the path through
    // the reader differs.
    const exact::Decimal general = exact::ReadDecimal(text + ",", ',');
    EXPECT_EQ(whole.sign, general.sign) << text;
    // The value alone would not show a difference here: 120000 could be held as 12 with exponent 4
    // or as 120000 with exponent 0.
    EXPECT_EQ(whole.small, general.small) << text;
    EXPECT_EQ(whole.exponent, general.exponent) << text;
    EXPECT_EQ(whole.IsSmall(), general.IsSmall()) << text;
    EXPECT_EQ(whole.Mantissa(), general.Mantissa()) << text;
  }
}

TEST(ReadDecimalErrors, RejectsWhatTheFloatConversionRejects) {
  // ThrowsMessage calls what it is given, hence the lambda. The message must match in full,
  // including the quoted input.
  EXPECT_THAT([] { exact::ReadDecimal("5-3", ','); },
              testing::ThrowsMessage<platform::EConvertError>(
                  testing::StrEq("'5-3' is not a valid floating point value")));
  // Only the separator passed in is accepted, so a point is malformed text when the comma is in
  // force.
  EXPECT_THAT([] { exact::ReadDecimal("12.5", ','); }, testing::Throws<platform::EConvertError>());
  // A well-formed number whose exponent is too large raises EOverflow, so callers can tell it from
  // malformed text. The tiny 1e-300 above is still read exactly.
  EXPECT_THAT([] { exact::ReadDecimal("1e999999", ','); }, testing::Throws<platform::EOverflow>());
}

}  // namespace
