// SPDX-License-Identifier: MIT
#include "solver/tableau_setup.h"

#include <cstring>

#include "runtime/extended_arithmetic.h"
#include "solver/failed_cell.h"
#include "solver/planning_state.h"

namespace solver {

void Na4alo() {
  const int n = ProductCount;
  const int m = ConstraintRowCount();
  // The columns in use lie together in memory: cleared at once, rows past m with them.
  std::memset(Tableau, 0, sizeof Tableau[0] * (LastColumn() + 1));
  for (int i = 1; i <= n; ++i) {
    Tableau[i][0] = CellValues[i][1];
    for (int r = 1; r <= m; ++r) {
      const double figure = CellValues[i][r + 1];
      OnCell(
          {i, r + 1},
          [&] {
            Tableau[i][r] =
                figure != 0.0 ? platform::StoreDouble(platform::Extended(100.0) / figure) : 0.0;
          },
          CellUse::kEntry);
    }
  }
  for (int r = 1; r <= m; ++r) {
    Tableau[0][r] = 100.0;
    Tableau[n + r][r] = 1.0;
    BasisColumn[r] = static_cast<std::uint8_t>(n + r);
  }
}

}  // namespace solver
