// SPDX-License-Identifier: MIT
#include "runtime/extended_portable.h"

#include <string>

namespace platform::portable {

namespace {

// The x87 extended format's exponents, as MPFR counts them (significands in [1/2, 1)): the
// smallest normal value is 2^-16382, the largest finite one just below 2^16384.
constexpr mpfr_exp_t kSmallestNormalExponent = -16381;
constexpr mpfr_exp_t kLargestExponent = 16384;

}  // namespace

Extended FromCanonicalDecimal(const char* first, const char* last, bool& out_of_range) {
  const std::string text(first, last);
  Extended value;
  mpfr_strtofr(value.Get(), text.c_str(), nullptr, 10, MPFR_RNDN);
  // Where the hardware's conversion reports a value beyond its format, so does this one.
  out_of_range =
      mpfr_regular_p(value.Get()) && (mpfr_get_exp(value.Get()) < kSmallestNormalExponent ||
                                      mpfr_get_exp(value.Get()) > kLargestExponent);
  return out_of_range ? Extended() : value;
}

}  // namespace platform::portable
