// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "exact/exact_run.h"
#include "runtime/exceptions.h"
#include "solver/tableau_column.h"

namespace exact {

// A constraint row's whole part beyond the signed 64-bit range: the platform's EInvalidOp, with
// the row and the variable basic in it, so that a front end can say whose quantity it is.
class WideWholePart : public platform::EInvalidOp {
 public:
  WideWholePart(int row, solver::TableauColumn basic) : row(row), basic(basic) {}
  int row;                      // 1 stamping, 2 finishing, 2 + k line k
  solver::TableauColumn basic;  // a product, or the slack of some row
};

// The plan in whole units, [product - 1]: the right-hand side of the row a product is basic in,
// truncated toward zero; 0 for a product that is not basic. Every constraint row's whole part is
// formed, a slack row's too, and one outside the signed 64-bit range raises WideWholePart.
// Held in place; it converts to a std::vector for a caller that keeps it.
using WholeQuantityList = FixedVector<std::int64_t, solver::kMaxProducts>;
WholeQuantityList WholeQuantities(const ExactOutcome& outcome);

}  // namespace exact
