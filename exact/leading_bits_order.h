// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <initializer_list>
#include <optional>

namespace exact {

// The order of two products of integers, x1 x2 ... against y1 y2 ..., told from the factors'
// leading bits where those decide it, so that long factors need not be multiplied out: -1, 0 or
// 1 as the left product is below, equal to or above the right one; nothing where the leading
// bits cannot tell them apart (the caller then multiplies). Short factors are not worth it and
// give nothing either.
std::optional<int> LeadingBitsOrder(std::initializer_list<const mpz_class*> left,
                                    std::initializer_list<const mpz_class*> right);

}  // namespace exact
