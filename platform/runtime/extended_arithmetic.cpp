// SPDX-License-Identifier: MIT
#include "runtime/extended_arithmetic.h"

#include "runtime/exceptions.h"

namespace platform {

void RaiseStoreFault(bool not_a_number) {
  if (not_a_number) throw EInvalidOp();
  throw EOverflow();
}

std::int64_t TruncToInt64(double value) {
  // -2^63 is representable; 2^63 is the first value past the top.
  if (!(value >= -0x1p63 && value < 0x1p63)) throw EInvalidOp();
  return static_cast<std::int64_t>(value);
}

}  // namespace platform
