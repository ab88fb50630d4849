// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "exact/exact_run.h"

namespace exact {

// The plan in whole units, [product - 1]: the right-hand side of the row a product is basic in,
// truncated toward zero; 0 for a product that is not basic. Every constraint row's whole part is
// formed, a slack row's too, and one outside the signed 64-bit range raises EInvalidOp.
std::vector<std::int64_t> WholeQuantities(const ExactOutcome& outcome);

}  // namespace exact
