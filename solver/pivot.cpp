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

  // Each row's pivot-column entry, taken before the rows change; then column by column, down
  // each column as the tableau lies in memory. Every entry is computed as row by row.
  int rows[kMaxRows];
  double factors[kMaxRows];
  int row_count = 0;
  for (int r = 0; r <= m; ++r) {
    if (r == row || Tableau[column][r] == 0.0) continue;
    rows[row_count] = r;
    factors[row_count++] = Tableau[column][r];
  }
  for (int k = 0; k < nonzero_count; ++k) {
    double* entries = Tableau[nonzero[k]];
    const Extended pivot_row_entry = entries[row];
    for (int i = 0; i < row_count; ++i) {
      const int r = rows[i];
      entries[r] = StoreDouble(Extended(entries[r]) - pivot_row_entry * factors[i]);
    }
  }
  BasisColumn[row] = static_cast<std::uint8_t>(column);
}

}  // namespace solver
