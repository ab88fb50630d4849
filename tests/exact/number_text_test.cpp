// SPDX-License-Identifier: MIT
// Figures printed from exact values: the nearest double (ties to even, subnormals, the top of the
// range) and two decimals rounded half away from zero, whatever the process's locale.
#include <gtest/gtest.h>
#include <locale.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "exact/number_text.h"
#include "support/private_locale.h"

namespace {

// Only one side of the fraction is shifted and the other stays 1, so the result is in lowest terms
// without canonicalize(). It stays exact far outside a double's range, as with the exponents 5000
// and -5000 below.
mpq_class PowerOfTwo(long exponent) {
  mpq_class q = 1;
  if (exponent >= 0) {
    mpz_mul_2exp(q.get_num_mpz_t(), q.get_num_mpz_t(), static_cast<mp_bitcnt_t>(exponent));
  } else {
    mpz_mul_2exp(q.get_den_mpz_t(), q.get_den_mpz_t(), static_cast<mp_bitcnt_t>(-exponent));
  }
  return q;
}

struct DoubleCase {
  const char* name;
  mpq_class value;
  double nearest;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const DoubleCase& c, std::ostream* os) {
  *os << c.name;
}

// Every figure is formed with a decimal comma in the C library's numeric locale, where a
// conversion through text and strtod would go wrong.
class WithDecimalComma : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::filesystem::path folder = testing_support::TestLocales();
    if (!folder.empty()) {
      // The C library looks for locales under LOCPATH when setlocale runs, so the variable has to
      // be set first. With an empty folder comma_ stays false and SetUp fails each test.
      setenv("LOCPATH", folder.c_str(), 1);
      comma_ = setlocale(LC_NUMERIC, "xx_XX.UTF-8") != nullptr;
    }
  }
  static void TearDownTestSuite() {
    // The locale and the environment belong to the whole process, so they are put back for suites
    // that do not use this fixture, such as Grouped below.
    setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
  }
  void SetUp() override {
    // A missing locale fails the test rather than skipping it; otherwise the figures would pass
    // without ever having met a decimal comma.
    ASSERT_TRUE(comma_) << "no locale with a decimal comma (localedef)";
    ASSERT_EQ(*localeconv()->decimal_point, ',');
  }
  // Static because SetUpTestSuite runs once per suite, before any test object exists.
  static inline bool comma_ = false;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class NearestDouble : public WithDecimalComma, public testing::WithParamInterface<DoubleCase> {};

TEST_P(NearestDouble, IsCorrectlyRounded) {
  const double nearest = exact::NearestDouble(GetParam().value);
  EXPECT_EQ(nearest, GetParam().nearest) << std::hexfloat << nearest;
  // 0.0 and -0.0 compare equal, so the sign bit is checked separately for the cases that round to
  // zero.
  EXPECT_EQ(std::signbit(nearest), std::signbit(GetParam().nearest));
  // Ties to even are symmetric about zero, so each case also serves for its negative.
  EXPECT_EQ(exact::NearestDouble(mpq_class(-GetParam().value)), -GetParam().nearest);
}

const double kInfinity = std::numeric_limits<double>::infinity();

// Above 2^53 doubles are 2 apart: 2^53 + 1 ties down to 2^53, and 2^53 + 3 ties up to 2^53 + 4.
// Subnormals are 2^-1074 apart, so 3 * 2^-1075 is one and a half steps and goes to two, 2^-1073.
// At the top the step is 2^971: adding 2^970 to DBL_MAX is a tie that goes to infinity, while
// adding 2^969 is a quarter step and falls back.
INSTANTIATE_TEST_SUITE_P(
    Edges, NearestDouble,
    testing::Values(
        DoubleCase{"Third", mpq_class(1, 3), 0x1.5555555555555p-2},
        DoubleCase{"Tenth", mpq_class(1, 10), 0x1.999999999999ap-4},
        // lp_optimum of the profits 3e-30 and 5e-30 grid, which 30 decimals made 1.19e-28.
        DoubleCase{"TinyDecimal", mpq_class("11875/100000000000000000000000000000000"), 1.1875e-28},
        // Halfway between two doubles: the even significand wins.
        DoubleCase{"TieDown", PowerOfTwo(53) + 1, 0x1p53},
        DoubleCase{"TieUp", PowerOfTwo(53) + 3, 0x1.0000000000002p53},
        DoubleCase{"JustAboveTie", PowerOfTwo(53) + 1 + PowerOfTwo(-60), 0x1.0000000000001p53},
        DoubleCase{"SmallestSubnormal", PowerOfTwo(-1074), 0x1p-1074},
        DoubleCase{"HalfTheSmallestGoesToZero", PowerOfTwo(-1075), 0.0},
        DoubleCase{"AboveHalfTheSmallest", PowerOfTwo(-1075) + PowerOfTwo(-1100), 0x1p-1074},
        DoubleCase{"SubnormalTieToEven", 3 * PowerOfTwo(-1075), 0x1p-1073},
        DoubleCase{"LargestSubnormalToSmallestNormal", PowerOfTwo(-1022) - PowerOfTwo(-1076),
                   0x1p-1022},
        DoubleCase{"Largest", mpq_class(mpz_class(DBL_MAX)), DBL_MAX},
        // Half an ulp above the largest double ties, and the even neighbour is beyond the range.
        DoubleCase{"TieBeyondTheLargest", mpq_class(mpz_class(DBL_MAX)) + PowerOfTwo(970),
                   kInfinity},
        DoubleCase{"BelowTheTie", mpq_class(mpz_class(DBL_MAX)) + PowerOfTwo(969), DBL_MAX},
        DoubleCase{"FarBeyond", PowerOfTwo(5000), kInfinity},
        DoubleCase{"FarBelow", PowerOfTwo(-5000), 0.0}),
    [](const testing::TestParamInfo<DoubleCase>& info) { return info.param.name; });

// An exact value and the text expected for it, shared by the plain and the grouped two-decimal
// tests.
struct FixedCase {
  const char* name;
  mpq_class value;
  const char* text;
};

void PrintTo(const FixedCase& c, std::ostream* os) {
  *os << c.name;
}

class TwoDecimals : public WithDecimalComma, public testing::WithParamInterface<FixedCase> {};

TEST_P(TwoDecimals, RoundHalfAwayFromZero) {
  // The separator is passed in explicitly, so the text does not depend on the comma locale that
  // the fixture sets.
  EXPECT_EQ(exact::FixedText(GetParam().value, 2, ','), GetParam().text);
}

// 1/200 is exactly 0.005 and moves away from zero on both sides, while 0.0049 drops to 0,00. The
// huge value ends in .125, which half-to-even would print as ,12 instead of ,13, and it has far
// more digits than a double can hold.
INSTANTIATE_TEST_SUITE_P(
    Edges, TwoDecimals,
    testing::Values(FixedCase{"HalfUp", mpq_class(1, 200), "0,01"},
                    FixedCase{"HalfAwayFromZeroBelow", mpq_class(-1, 200), "-0,01"},
                    FixedCase{"JustBelowHalf", mpq_class(49, 10000), "0,00"},
                    FixedCase{"Third", mpq_class(1, 3), "0,33"},
                    FixedCase{"TwoThirds", mpq_class(2, 3), "0,67"},
                    FixedCase{"Tiny", mpq_class("1/10000000000000000000000000000000000000000"),
                              "0,00"},
                    FixedCase{"Huge", mpq_class("98765432109876543210987654321125/1000"),
                              "98765432109876543210987654321,13"}),
    [](const testing::TestParamInfo<FixedCase>& info) { return info.param.name; });

}  // namespace

namespace {

class Grouped : public testing::TestWithParam<FixedCase> {};

TEST_P(Grouped, ThousandsApartByNoBreakSpaces) {
  EXPECT_EQ(exact::GroupedText(GetParam().value, 2, ','), GetParam().text);
}

// 99999999/100000 is 999.99999, which becomes 1000.00, so the digits must be grouped after
// rounding. For -123 the sign must not count as a digit, or a space would follow it.
INSTANTIATE_TEST_SUITE_P(
    Edges, Grouped,
    testing::Values(FixedCase{"Small", mpq_class(5, 2), "2,50"},
                    FixedCase{"ThreeDigits", mpq_class(999), "999,00"},
                    FixedCase{"FourDigits", mpq_class(20132), "20\u00A0132,00"},
                    FixedCase{"Negative", mpq_class(-1234567), "-1\u00A0234\u00A0567,00"},
                    FixedCase{"NegativeThreeDigits", mpq_class(-123), "-123,00"},
                    FixedCase{"RoundsIntoAGroup", mpq_class(99999999, 100000), "1\u00A0000,00"}),
    [](const testing::TestParamInfo<FixedCase>& info) { return info.param.name; });

TEST(GroupedWhole, UnitsGroupedToo) {
  // The std::int64_t argument selects the overload without decimals. Nineteen digits leave a
  // leading group of one, then six full groups.
  EXPECT_EQ(exact::GroupedText(std::int64_t{9223372036854775807}),
            "9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0807");
  EXPECT_EQ(exact::GroupedText(std::int64_t{-5}), "-5");
}

}  // namespace
