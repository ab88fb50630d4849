// SPDX-License-Identifier: MIT
#include "exact/whole_quantities.h"

#include "runtime/exceptions.h"

namespace exact {

// Turns a solved basis into quantities per product, throwing before any is written if the outcome
// holds no whole parts.
WholeQuantityList WholeQuantities(const ExactOutcome& outcome) {
  // Entries run from 0 to products + 2, so a basis of 13 means ten products.
  const int products = static_cast<int>(outcome.basis.size()) - 3;
  // An empty whole_rows must come with wide_row set, since the throw dereferences it.
  if (outcome.whole_rows.empty()) {
    throw WideWholePart(*outcome.wide_row,
                        TableauColumn::Of(outcome.basis[*outcome.wide_row], products));
  }
  WholeQuantityList quantities(products, 0);
  for (int r = 1; r <= products + 2; ++r) {
    const TableauColumn basic = TableauColumn::Of(outcome.basis[r], products);
    if (basic.IsProduct()) quantities[basic.index] = outcome.whole_rows[r];
  }
  return quantities;
}

}  // namespace exact
