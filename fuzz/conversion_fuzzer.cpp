// SPDX-License-Identifier: MIT
// Text to floating point and to integer. The first byte picks the decimal separator (',' for a
// comma, any other byte for '.'); the rest is the text. Each conversion must accept exactly the
// texts that an independent POSIX regular expression of its grammar matches, and an accepted
// number must have the value that the C library reads from the same digits.
#include <regex.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "runtime/extended_arithmetic.h"
#include "runtime/float_conversion.h"
#include "runtime/integer_conversion.h"

namespace {

class Grammar {
 public:
  explicit Grammar(const char* pattern) {
    FUZZ_CHECK(regcomp(&regex_, pattern, REG_EXTENDED) == 0);
  }
  bool Matches(std::string_view text) const {
    // REG_STARTEND bounds the match by length, so a NUL byte in the text takes part too; the
    // copy ends in a NUL all the same, for readers that look for one.
    const std::string terminated(text);
    regmatch_t whole{0, static_cast<regoff_t>(terminated.size())};
    return regexec(&regex_, terminated.c_str(), 1, &whole, REG_STARTEND) == 0;
  }

 private:
  regex_t regex_;
};

const Grammar& FloatGrammar(char separator) {
  static const Grammar point("^ *[+-]?([0-9]+([.][0-9]*)?|[.][0-9]*)([eE][+-]?[0-9]+)? *$");
  static const Grammar comma("^ *[+-]?([0-9]+(,[0-9]*)?|,[0-9]*)([eE][+-]?[0-9]+)? *$");
  return separator == ',' ? comma : point;
}

const Grammar& IntegerGrammar() {
  static const Grammar integer("^ *[+-]?[0-9]+$");
  return integer;
}

// Significant digits the conversion keeps exactly; beyond them only the last bit may differ.
constexpr std::size_t kExactDigits = 800;

// The same number in the C library's own form: blanks gone, '.' as separator, a 0 after the sign
// so that a lone separator reads. Counts the significant digits on the way.
std::string CLibraryForm(std::string_view text, char separator, std::size_t& significant) {
  std::string form;
  significant = 0;
  bool in_exponent = false;
  for (char c : text) {
    if (c == ' ') continue;
    if (c == 'e' || c == 'E') in_exponent = true;
    if (!in_exponent && c >= '0' && c <= '9' && (significant > 0 || c != '0')) ++significant;
    form += c == separator ? '.' : c;
  }
  form.insert(form[0] == '+' || form[0] == '-' ? 1 : 0, "0");
  return form;
}

void CheckFloat(std::string_view text, char separator) {
  platform::SetDecimalSeparator(separator);
  const bool grammatical = FloatGrammar(separator).Matches(text);
  long double value = 0;
  bool overflowed = false;
  try {
    value = platform::StrToFloat(text).Value();
  } catch (const platform::EConvertError& e) {
    FUZZ_CHECK(!grammatical);
    FUZZ_CHECK(e.Message() == "'" + std::string(text) + "' is not a valid floating point value");
    return;
  } catch (const platform::EOverflow&) {
    overflowed = true;
  }
  FUZZ_CHECK(grammatical);
  FUZZ_CHECK(overflowed || std::isfinite(value));

  std::size_t significant = 0;
  const std::string form = CLibraryForm(text, separator, significant);
  if (significant > kExactDigits) return;
  char* end = nullptr;
  const long double expected = std::strtold(form.c_str(), &end);
  FUZZ_CHECK(end == form.c_str() + form.size());
  if (overflowed) {
    FUZZ_CHECK(std::isinf(expected));
    return;
  }
  FUZZ_CHECK(!std::isinf(expected));
  // Near and below the bottom of the extended range the conversion may give a zero where the C
  // library gives a tiny value; both store as the same double.
  if (std::fabs(expected) < 2 * LDBL_MIN) {
    FUZZ_CHECK(platform::StoreDouble(platform::Extended::Of(value)) ==
               platform::StoreDouble(platform::Extended::Of(expected)));
  } else {
    FUZZ_CHECK(value == expected);
  }
  FUZZ_CHECK(std::signbit(value) == std::signbit(expected));
}

void CheckInteger(std::string_view text) {
  const bool grammatical = IntegerGrammar().Matches(text);
  bool negative = false;
  std::string magnitude;  // the digits without leading zeros
  if (grammatical) {
    negative = text.find('-') != std::string_view::npos;
    const std::string_view digits = text.substr(text.find_first_of("0123456789"));
    const std::size_t first = digits.find_first_not_of('0');
    magnitude = first == std::string_view::npos ? "0" : std::string(digits.substr(first));
  }
  const std::string_view limit = negative ? "2147483648" : "2147483647";
  const bool in_range =
      grammatical && (magnitude.size() < 10 || (magnitude.size() == 10 && magnitude <= limit));

  std::int32_t value = 0;
  try {
    value = platform::StrToInt(text);
  } catch (const platform::EConvertError& e) {
    FUZZ_CHECK(!in_range);
    FUZZ_CHECK(e.Message() == "'" + std::string(text) + "' is not a valid integer value");
    return;
  }
  FUZZ_CHECK(in_range);
  FUZZ_CHECK(platform::IntToStr(value) == (negative && magnitude != "0" ? "-" : "") + magnitude);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = data[0] == ',' ? ',' : '.';
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  CheckFloat(text, separator);
  CheckInteger(text);
  return 0;
}
