// SPDX-License-Identifier: MIT
#include "exact/exact_decimal.h"

#include <cstdint>
#include <string>

#include "runtime/exceptions.h"
#include "runtime/float_conversion.h"
#include "runtime/float_text.h"

namespace exact {

namespace {

// Powers of ten beyond the extended range, past which no accepted value can lie: the float
// reading overflows or gives zero first, and a zero never reaches this conversion.
constexpr std::int64_t kFarBeyondRange = 5000;

mpz_class PowerOfTen(std::int64_t exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
  return power;
}

}  // namespace

mpq_class ExactDecimal(std::string_view text, char separator) {
  platform::FloatText parsed;
  if (!platform::ParseFloatText(text, separator, parsed)) platform::RaiseNotFloat(text);

  std::string digits;
  digits.reserve(parsed.whole.size() + parsed.fraction.size());
  digits.append(parsed.whole).append(parsed.fraction);
  const std::size_t first_nonzero = digits.find_first_not_of('0');
  if (first_nonzero == std::string::npos) return 0;
  digits.erase(0, first_nonzero);

  // value = digits * 10^scale
  const std::int64_t scale = parsed.exponent - static_cast<std::int64_t>(parsed.fraction.size());
  const std::int64_t magnitude = scale + static_cast<std::int64_t>(digits.size());
  if (magnitude > kFarBeyondRange) throw platform::EOverflow();
  if (magnitude < -kFarBeyondRange) return 0;

  mpq_class value;
  mpz_set_str(value.get_num_mpz_t(), digits.c_str(), 10);
  if (scale >= 0) {
    value.get_num() *= PowerOfTen(scale);
  } else {
    value.get_den() = PowerOfTen(-scale);
  }
  value.canonicalize();
  if (parsed.negative) value = -value;
  return value;
}

}  // namespace exact
