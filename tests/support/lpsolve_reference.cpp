// SPDX-License-Identifier: MIT
#include "support/lpsolve_reference.h"

#include <lpsolve/lp_lib.h>

#include <new>

namespace testing_support {

// Gives lp_solve the two capacity rows, the profits and the lines as upper bounds, then solves and
// frees the model. Lower bounds stay at lp_solve's default of 0. The arrays hold at most ten
// products and serve the rows first, then the objective.
PeerOutcome SolveWithLpSolve(const LpDoubles& lp, bool whole_units) {
  const int n = lp.products;
  lprec* model = make_lp(0, n);
  if (model == nullptr) throw std::bad_alloc();
  set_verbose(model, NEUTRAL);
  set_add_rowmode(model, TRUE);
  int columns[10];
  double values[10];
  for (int r = 1; r <= 2; ++r) {
    int count = 0;
    for (int i = 0; i < n; ++i) {
      if (lp.Row(r)[i] == 0.0) continue;
      columns[count] = i + 1;
      values[count] = lp.Row(r)[i];
      ++count;
    }
    add_constraintex(model, count, values, columns, LE, 100.0);
  }
  // Row entry mode is meant for adding constraints and must be switched off before the model is
  // changed in other ways or solved.
  set_add_rowmode(model, FALSE);
  for (int i = 0; i < n; ++i) {
    columns[i] = i + 1;
    values[i] = lp.profit[i];
  }
  set_obj_fnex(model, n, values, columns);
  set_maxim(model);
  for (int i = 1; i <= n; ++i) {
    if (lp.line[i - 1] != LpDoubles::kNoBound) set_upbo(model, i, lp.line[i - 1]);
    if (whole_units) set_int(model, i, TRUE);
  }
  const int status = solve(model);
  PeerOutcome outcome;
  outcome.optimal = status == OPTIMAL;
  outcome.unbounded = status == UNBOUNDED;
  if (outcome.optimal) outcome.profit = get_objective(model);
  delete_lp(model);
  return outcome;
}

}  // namespace testing_support
