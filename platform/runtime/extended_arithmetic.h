// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The float run's arithmetic: one interface, two backends. The build chooses one
// (PRODPLAN_PORTABLE_ARITHMETIC): the x87 unit on x86-64, GNU MPFR in software elsewhere. Both
// give the same bits.
#if PRODPLAN_PORTABLE_ARITHMETIC
#include "runtime/extended_portable.h"
#else
#include "runtime/extended_x87.h"
#endif

namespace platform {

#if PRODPLAN_PORTABLE_ARITHMETIC
namespace backend = portable;
#else
namespace backend = x87;
#endif

// An intermediate result: a double widens to it exactly, and +, -, *, / round to 64 significant
// bits, to nearest. Comparisons are exact.
using Extended = backend::Extended;
// Computes as the float run must while it lives (the x87 control word where there is one).
using ArithmeticScope = backend::ArithmeticScope;

[[noreturn]] void RaiseStoreFault(bool not_a_number);

// Every store of an extended intermediate result into a double: rounds once, to nearest, and
// raises EOverflow (EInvalidOp for a NaN) where the rounded value leaves the double range.
// Results below that range become subnormal or zero without a message.
inline double StoreDouble(const Extended& value) {
  const double stored = RoundToDouble(value);
  if (stored - stored != 0.0) [[unlikely]]  // infinite or NaN
    RaiseStoreFault(IsNan(value));
  return stored;
}

// Whole part of a double, truncated toward zero; EInvalidOp outside the signed 64-bit range.
std::int64_t TruncToInt64(double value);

}  // namespace platform
