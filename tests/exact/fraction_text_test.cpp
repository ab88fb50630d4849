// SPDX-License-Identifier: MIT
#include "exact/number_text.h"

#include <gtest/gtest.h>

namespace {

mpz_class Power(unsigned long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
  return power;
}

struct ElisionCase {
  const char* name;
  mpz_class value;
  std::string text;
};

class Elision : public testing::TestWithParam<ElisionCase> {};

TEST_P(Elision, LongNumbersKeepTheirEndsAndCount) {
  EXPECT_EQ(exact::ElidedDigits(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, Elision,
    testing::Values(
        ElisionCase{"TwentyDigitsWhole", mpz_class("12345678901234567890"), "12345678901234567890"},
        ElisionCase{"TwentyOneDigits", mpz_class("123456789012345678901"),
                    "12345678…(цифр: 21)…45678901"},
        ElisionCase{"Negative", mpz_class("-123456789012345678901"),
                    "-12345678…(цифр: 21)…45678901"},
        // On the logarithm's boundaries: a power of ten and the number below it.
        ElisionCase{"PowerOfTen", Power(25), "10000000…(цифр: 26)…00000000"},
        ElisionCase{"BelowAPowerOfTen", Power(25) - 1, "99999999…(цифр: 25)…99999999"},
        ElisionCase{"ThousandsOfDigits", Power(52340) * 7 + 12,
                    "70000000…(цифр: 52\u00A0341)…00000012"},
        // Nearer a boundary than long double tells: by a part in 10^30 (GMP's floats decide),
        // and by a part in 10^500 (a division decides).
        ElisionCase{"AbovePowerOfTenByAPartIn1e30", Power(500) + Power(470),
                    "10000000…(цифр: 501)…00000000"},
        ElisionCase{"BelowPowerOfTenByAPartIn1e30", Power(500) - Power(470),
                    "99999999…(цифр: 500)…00000000"},
        ElisionCase{"AbovePowerOfTenByOne", Power(500) + 1, "10000000…(цифр: 501)…00000001"},
        ElisionCase{"BelowPowerOfTenByOne", Power(500) - 1, "99999999…(цифр: 500)…99999999"},
        ElisionCase{"LeadingDigitsStepNearAPowerOfTen", Power(500) * 12345679 - Power(470),
                    "12345678…(цифр: 508)…00000000"},
        // Leading zeros of the last eight digits stay.
        ElisionCase{"LastDigitsWithZeros", Power(30) * 3 + 5, "30000000…(цифр: 31)…00000005"}),
    [](const testing::TestParamInfo<ElisionCase>& info) { return info.param.name; });

TEST(ExactFractionText, ShortFractionsInLowestTermsLongOnesAsTheyStand) {
  EXPECT_EQ(exact::ExactFractionText({6, 4}), "3/2");
  EXPECT_EQ(exact::ExactFractionText({-8, 4}), "-2");
  const mpz_class long_part = Power(400) * 2;
  // Both parts share a factor of 2 * 10^400; reducing would cost a gcd, so they are shown whole.
  EXPECT_EQ(exact::ExactFractionText({long_part * 3, long_part * 2}),
            "60000000…(цифр: 401)…00000000/40000000…(цифр: 401)…00000000");
  EXPECT_EQ(exact::ExactFractionText({long_part, 1}), "20000000…(цифр: 401)…00000000");
}

}  // namespace
