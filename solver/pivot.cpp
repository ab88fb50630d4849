// SPDX-License-Identifier: MIT
#include "solver/pivot.h"

#include <cstdint>

#include "runtime/extended_arithmetic.h"
#include "solver/planning_state.h"

namespace solver {

using platform::Extended;
using platform::StoreDouble;

void Pivot(int column, int row) {
  const int m = ConstraintRowCount();
  const int last = LastColumn();
  const Extended pivot_element = Tableau[column][row];

  // Only the pivot row's non-zero entries change anything: a zero divided by the positive pivot
  // element stays that zero, and subtracting a zero product leaves an entry as it was (at most
  // the sign of a zero differs, which no comparison, division or truncation can observe).
  int nonzero[kMaxColumns];
  int nonzero_count = 0;
  for (int c = 0; c <= last; ++c) {
    if (Tableau[c][row] != 0.0) {
      Tableau[c][row] = StoreDouble(Extended(Tableau[c][row]) / pivot_element);
      nonzero[nonzero_count++] = c;
    }
  }

  for (int r = 0; r <= m; ++r) {
    if (r == row) continue;
    // The row's pivot-column entry, taken before the row changes.
    const double factor = Tableau[column][r];
    if (factor == 0.0) continue;
    for (int k = 0; k < nonzero_count; ++k) {
      const int c = nonzero[k];
      Tableau[c][r] = StoreDouble(Extended(Tableau[c][r]) - Extended(Tableau[c][row]) * factor);
    }
  }
  BasisColumn[row] = static_cast<std::uint8_t>(column);
}

}  // namespace solver
