// SPDX-License-Identifier: MIT
#include "runtime/extended_portable.h"

#include <string>

namespace platform::portable {

Extended FromCanonicalDecimal(const char* first, const char* last, bool& out_of_range) {
  const std::string text(first, last);
  Extended value;
  mpfr_strtofr(value.Get(), text.c_str(), nullptr, 10, MPFR_RNDN);
  out_of_range = false;
  return value;
}

}  // namespace platform::portable
