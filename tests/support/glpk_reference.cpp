// SPDX-License-Identifier: MIT
#include "support/glpk_reference.h"

#include <glpk.h>

#include "runtime/extended_arithmetic.h"
#include "solver/planning_state.h"

namespace testing_support {

// Turns the solver's shared CellValues into a GLPK maximisation and reports what its simplex
// finds. ProductCount and CellValues are read as globals, so they must be set before the call.
// Capacity limits are constraint rows here, and the columns have no upper bound of their own.
PeerOutcome SolveCellValuesWithGlpk() {
  const int n = solver::ProductCount;
  const int m = solver::ConstraintRowCount();
  glp_prob* lp = glp_create_prob();
  glp_set_obj_dir(lp, GLP_MAX);
  glp_add_rows(lp, m);
  for (int r = 1; r <= m; ++r) glp_set_row_bnds(lp, r, GLP_UP, 0.0, 100.0);
  glp_add_cols(lp, n);

  int rows[1 + solver::kMaxProducts * (solver::kMaxProducts + 2)];
  int columns[1 + solver::kMaxProducts * (solver::kMaxProducts + 2)];
  double values[1 + solver::kMaxProducts * (solver::kMaxProducts + 2)];
  int count = 0;
  for (int i = 1; i <= n; ++i) {
    glp_set_col_bnds(lp, i, GLP_LO, 0.0, 0.0);
    glp_set_obj_coef(lp, i, solver::CellValues[i][1]);
    for (int r = 1; r <= m; ++r) {
      const double figure = solver::CellValues[i][r + 1];
      // A zero figure means that the product has no entry in this row; skipping it also keeps the
      // division below from dividing by zero.
      if (figure == 0.0) continue;
      ++count;
      rows[count] = r;
      columns[count] = i;
      // A figure of 50 gives 2 per cent a unit, so 50 units alone reach the row's limit of 100.
      values[count] = platform::StoreDouble(100.0L / figure);
    }
  }
  glp_load_matrix(lp, count, rows, columns, values);

  glp_smcp parameters;
  glp_init_smcp(&parameters);
  parameters.msg_lev = GLP_MSG_OFF;
  PeerOutcome outcome;
  if (glp_simplex(lp, &parameters) == 0) {
    const int status = glp_get_status(lp);
    outcome.unbounded = status == GLP_UNBND;
    outcome.optimal = status == GLP_OPT;
    outcome.profit = glp_get_obj_val(lp);
  }
  glp_delete_prob(lp);
  return outcome;
}

}  // namespace testing_support
