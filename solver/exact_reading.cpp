// SPDX-License-Identifier: MIT
#include "solver/exact_reading.h"

#include "exact/exact_decimal.h"
#include "runtime/decimal_separator.h"
#include "solver/planning_state.h"

namespace solver {

exact::ExactProblem ReadExactProblem(CellTextSource& cells) {
  exact::ExactProblem problem(ProductCount);
  for (int i = 1; i <= ProductCount; ++i) {
    for (int j = 1; j <= GridRowCount(); ++j) {
      if (CellValues[i][j] == 0.0) continue;  // the closed-cell text reads as 0 too
      mpq_class value = exact::ExactDecimal(cells.CellText(i, j), platform::DecimalSeparator());
      if (j == 1) {
        problem.profit[i - 1] = std::move(value);
      } else {
        problem.figure[i - 1][j - 2] = std::move(value);
      }
    }
  }
  return problem;
}

}  // namespace solver
