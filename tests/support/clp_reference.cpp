// SPDX-License-Identifier: MIT
#include "support/clp_reference.h"

#include <Clp_C_Interface.h>

#include <limits>

namespace testing_support {

// Packs the two shop rows column by column into fixed arrays, maximises the profit with the chosen
// Clp simplex, and reads the result before freeing the model. The arrays limit the input to ten
// products. A status other than 0 or 2 leaves both flags false and the profit 0.
PeerOutcome SolveWithClp(const LpDoubles& lp, ClpMethod method) {
  constexpr double kInfinity = std::numeric_limits<double>::max();
  const int n = lp.products;
  CoinBigIndex start[11];
  int index[20];
  double value[20], lower[10], upper[10], cost[10];
  int count = 0;
  start[0] = 0;
  for (int i = 0; i < n; ++i) {
    for (int r = 1; r <= 2; ++r) {
      if (lp.Row(r)[i] == 0.0) continue;
      index[count] = r - 1;
      value[count] = lp.Row(r)[i];
      ++count;
    }
    start[i + 1] = count;
    lower[i] = 0;
    // A missing line is IEEE infinity in the doubles, while Clp's own infinity is the largest
    // finite double, so the one is translated into the other.
    upper[i] = lp.line[i] == LpDoubles::kNoBound ? kInfinity : lp.line[i];
    cost[i] = lp.profit[i];
  }
  const double row_lower[2] = {-kInfinity, -kInfinity}, row_upper[2] = {100.0, 100.0};
  Clp_Simplex* model = Clp_newModel();
  Clp_setLogLevel(model, 0);
  Clp_loadProblem(model, n, 2, start, index, value, lower, upper, cost, row_lower, row_upper);
  Clp_setOptimizationDirection(model, -1);  // maximise
  if (method == ClpMethod::kDual) {
    Clp_dual(model, 0);
  } else {
    Clp_primal(model, 0);
  }
  PeerOutcome outcome;
  const int status = Clp_status(model);
  outcome.optimal = status == 0;
  // Clp tells an unbounded programme by "dual infeasible".
  outcome.unbounded = status == 2;
  if (outcome.optimal) outcome.profit = Clp_objectiveValue(model);
  Clp_deleteModel(model);
  return outcome;
}

}  // namespace testing_support
