// SPDX-License-Identifier: MIT
#include "runtime/float_conversion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "runtime/extended_arithmetic.h"

namespace {

using platform::StrToFloat;

using platform::Extended;

// The expected value is an Extended, not a double, so a case can demand the result of a single
// rounding to the wider format, as 0,1 and 1e-20 do below.
struct Accepted {
  const char* text;
  char separator;
  Extended value;
};

// GoogleTest finds this by argument-dependent lookup and prints the text to name the parameter, in
// place of a dump of the struct's bytes.
void PrintTo(const Accepted& a, std::ostream* os) {
  *os << a.text;
}

class FloatTextAccepted : public testing::TestWithParam<Accepted> {};

TEST_P(FloatTextAccepted, ReadsTheValue) {
  platform::SetDecimalSeparator(GetParam().separator);
  const Extended value = StrToFloat(GetParam().text);
  EXPECT_TRUE(value == GetParam().value) << GetParam().text;
  // The comparison above takes 0.0 and -0.0 as equal, so the sign of "-," or "-1e-5000" needs a
  // check of its own. Neither conversion to double may overflow, so the values in the table have
  // to stay within the double range.
  EXPECT_EQ(std::signbit(platform::StoreDouble(value)),
            std::signbit(platform::StoreDouble(GetParam().value)))
      << "sign of " << GetParam().text;
}

// Several cases separate the exponent's text from its size: zeros in front of the 2 in "1e000...2"
// still give 100, a zero figure stays zero under a huge exponent, and 22 decimal places cancel
// against e22 to give exactly 1.
INSTANTIATE_TEST_SUITE_P(
    Forms, FloatTextAccepted,
    testing::Values(
        Accepted{" 12,5 ", ',', 12.5}, Accepted{"12.5", '.', 12.5}, Accepted{",", ',', 0.0},
        Accepted{"-,", ',', -0.0}, Accepted{"-0", ',', -0.0}, Accepted{"+7", ',', 7.0},
        Accepted{"-50", ',', -50.0}, Accepted{"5,", ',', 5.0}, Accepted{",25", ',', 0.25},
        Accepted{"1e3", ',', 1000.0}, Accepted{"1E+3", ',', 1000.0}, Accepted{"2,5e-1", ',', 0.25},
        Accepted{",e5", ',', 0.0}, Accepted{"   -3   ", ',', -3.0}, Accepted{"007", ',', 7.0},
        Accepted{"1e0000000000000000000000000002", ',', 100.0},
        Accepted{"0e999999999999999999", ',', 0.0}, Accepted{"1e-999999999999999999", ',', 0.0},
        Accepted{"-1e-5000", ',', -0.0}, Accepted{"0,0000000000000000000001e22", ',', 1.0},
        // Rounded once to the extended format, not via a double.
        Accepted{"0,1", ',', Extended(1.0) / 10.0},
        Accepted{"1e-20", ',', Extended(1.0) / 1e20}));  // 10^20 is a double exactly

class FloatTextRejected : public testing::TestWithParam<const char*> {};

TEST_P(FloatTextRejected, RaisesConvertErrorNamingTheText) {
  platform::SetDecimalSeparator(',');
  const std::string text = GetParam();
  // Both the type and the whole message are checked. The message quotes the text untrimmed, so the
  // single space must come back as ' ' between the quotes, although spaces around a valid number
  // are accepted.
  EXPECT_THAT([&] { StrToFloat(text); },
              testing::ThrowsMessage<platform::EConvertError>(
                  testing::StrEq("'" + text + "' is not a valid floating point value")));
}

// The separator is a comma here, which is why "12.5" fails. Spaces around a number are allowed but
// a tab or newline is not, and "0x10", "inf" and "nan", which strtod would take, are refused.
INSTANTIATE_TEST_SUITE_P(Forms, FloatTextRejected,
                         testing::Values("", " ", "12.5", "5-3", "---------", "-", "+-1", "--1",
                                         "1 2", "1,2,3", "e5", "1e", "1e+", "1e5,", "\t1", "1\t",
                                         "0x10", "inf", "nan", "1 e5", "1e 5", "12,5.", "١", "1\n",
                                         "1ee5"));

TEST(FloatConversion, TheSeparatorIsTheCurrentOneOnly) {
  platform::SetDecimalSeparator('.');
  EXPECT_THROW(StrToFloat("12,5"), platform::EConvertError);
  platform::SetDecimalSeparator(',');
  EXPECT_THROW(StrToFloat("12.5"), platform::EConvertError);
}

TEST(FloatConversion, ANulByteInsideTheTextIsRejected) {
  platform::SetDecimalSeparator(',');
  // The length 3 keeps the NUL and the 2 in the string; without it the text would end at "1", a
  // valid number. The literal is split because "\02" would be read as one octal escape.
  EXPECT_THROW(StrToFloat(std::string("1\0"
                                      "2",
                                      3)),
               platform::EConvertError);
}

TEST(FloatConversion, BeyondTheExtendedRangeOverflows) {
  platform::SetDecimalSeparator(',');
  // The extended format ends near 1.19e4932. The three texts pass it in different ways: by a plain
  // exponent, by an exponent too large for a 64-bit integer, and by 5001 digits with no exponent
  // at all.
  EXPECT_THROW(StrToFloat("1e5000"), platform::EOverflow);
  EXPECT_THROW(StrToFloat("-1e99999999999999999999"), platform::EOverflow);
  EXPECT_THROW(StrToFloat("1" + std::string(5000, '0')), platform::EOverflow);
}

TEST(FloatConversion, DoubleRangeIsDecidedWhenTheValueIsStored) {
  platform::SetDecimalSeparator(',');
  // This is 1e309, above the largest double (about 1.8e308) but well inside the extended range, so
  // reading it must succeed and the overflow must come from StoreDouble.
  const Extended big = StrToFloat("1" + std::string(309, '0'));
  EXPECT_THROW(platform::StoreDouble(big), platform::EOverflow);
  EXPECT_EQ(platform::StoreDouble(StrToFloat("1,7976931348623157e308")), 1.7976931348623157e308);
  // Subnormal and below: stored without a message.
  EXPECT_EQ(platform::StoreDouble(StrToFloat("5e-324")), 4.9406564584124654e-324);
  // The smallest subnormal double is about 4.94e-324. 2e-324 lies below half of it and rounds to
  // zero, while 5e-324 above lies nearer to it than to zero and rounds to it.
  EXPECT_EQ(platform::StoreDouble(StrToFloat("2e-324")), 0.0);
  EXPECT_EQ(platform::StoreDouble(StrToFloat("1e-400")), 0.0);
}

TEST(FloatConversion, LongTextsKeepTheirValue) {
  platform::SetDecimalSeparator(',');
  // 1000 digits: the leading zeros and the digits past those kept must not shift the value.
  EXPECT_TRUE(StrToFloat(std::string(1000, '0') + "1,5") == 1.5);
  // The 1 stands at decimal place 1001, so e1001 brings it back to exactly 1. Zeros after the
  // separator must count towards the scale even when they are not kept as digits.
  EXPECT_TRUE(StrToFloat("0," + std::string(1000, '0') + "1e1001") == 1.0);
  EXPECT_TRUE(StrToFloat("0," + std::string(2000, '3')) == Extended(1.0) / 3.0);
  // The last digit adds 10^-901, far below half a unit in the last place of 1.0, so the rounded
  // result is exactly 1.
  EXPECT_TRUE(StrToFloat("1," + std::string(900, '0') + "1") == 1.0);
}

// A short figure (at most 15 significant digits, a power of ten within 10^22) is read by one
// rounded operation; the same figure with zeros appended past 15 digits goes the general way.
// Both must give the same value to the bit, signed zeros and the caller's separator included.
TEST(FloatConversion, ShortFiguresReadAsTheGeneralConversionDoes) {
  // The seed is fixed and the engine's sequence is set by the C++ standard, so a failing figure
  // turns up again on the next run.
  std::mt19937_64 random(20270104);
  for (const char separator : {',', '.'}) {
    platform::SetDecimalSeparator(separator);
    for (int k = 0; k < 100000; ++k) {
      const int length = 1 + static_cast<int>(random() % 15);
      std::string digits;
      for (int d = 0; d < length; ++d) digits += static_cast<char>('0' + random() % 10);
      // The separator may fall before the first digit or after the last, giving forms such as
      // ",25" and "5,". There is at least one digit, so the text is valid either way.
      const int point = static_cast<int>(random() % (length + 1));
      std::string text = random() % 4 == 0 ? "-" : "";
      text += digits.substr(0, point);
      text += separator;
      text += digits.substr(point);
      // The exponent runs from -20 to 20. With up to 15 decimal places the power of ten can reach
      // -35, so some texts lie outside the short range and take the general way in both forms.
      if (random() % 2 == 0) text += "e" + std::to_string(static_cast<int>(random() % 41) - 20);
      const std::size_t mark = text.find('e');
      std::string general = text;
      // The text has a separator by now, so the zeros land among the decimals and leave the value
      // alone: "-1,5e3" becomes "-1,5", twenty zeros, then "e3". Put after the exponent's digits
      // they would change the power instead.
      general.insert(mark == std::string::npos ? general.size() : mark, std::string(20, '0'));
      const Extended short_value = StrToFloat(text), general_value = StrToFloat(general);
      ASSERT_TRUE(short_value == general_value) << text << " against " << general;
      ASSERT_EQ(std::signbit(platform::StoreDouble(short_value)),
                std::signbit(platform::StoreDouble(general_value)))
          << text;
    }
  }
}

}  // namespace
