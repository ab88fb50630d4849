// SPDX-License-Identifier: MIT
#include "support/cbc_reference.h"

#include <Cbc_C_Interface.h>

#include <cmath>
#include <limits>

namespace testing_support {

// Builds a two-row integer programme column by column, lets CBC minimise the negated profits, and
// copies the status, profit and rounded plan out before the model is freed. The overload for an
// exact problem converts it to doubles first. Where CBC proves no optimum, the profit stays 0 and
// the plan empty.
CbcIntegerOutcome SolveIntegerWithCbc(const exact::ExactProblem& problem) {
  return SolveIntegerWithCbc(LpDoublesOf(problem));
}

CbcIntegerOutcome SolveIntegerWithCbc(const LpDoubles& lp) {
  constexpr double kInfinity = std::numeric_limits<double>::max();
  const int n = lp.products;
  std::vector<int> start{0}, index;
  std::vector<double> value, lower(n, 0.0), upper(n, kInfinity), profit(n);
  for (int i = 0; i < n; ++i) {
    for (int r = 1; r <= 2; ++r) {
      if (lp.Row(r)[i] == 0.0) continue;
      index.push_back(r - 1);
      value.push_back(lp.Row(r)[i]);
    }
    // Column i's entries lie from start[i] up to start[i + 1]: a first product in both rows and a
    // second in row 2 alone give start {0, 2, 3} and index {0, 1, 1}.
    start.push_back(static_cast<int>(index.size()));
    if (lp.line[i] != LpDoubles::kNoBound) upper[i] = lp.line[i];
    profit[i] = -lp.profit[i];  // CBC minimises
  }
  const std::vector<double> row_lower(2, -kInfinity), row_upper(2, 100.0);
  Cbc_Model* model = Cbc_newModel();
  Cbc_setLogLevel(model, 0);
  Cbc_loadProblem(model, n, 2, start.data(), index.data(), value.data(), lower.data(), upper.data(),
                  profit.data(), row_lower.data(), row_upper.data());
  for (int i = 0; i < n; ++i) Cbc_setInteger(model, i);
  Cbc_solve(model);
  CbcIntegerOutcome outcome;
  outcome.optimal = Cbc_isProvenOptimal(model) != 0;
  outcome.unbounded = Cbc_isContinuousUnbounded(model) != 0;
  if (outcome.optimal) {
    outcome.profit = -Cbc_getObjValue(model);
    // The array belongs to the model, so it is read before Cbc_deleteModel.
    const double* x = Cbc_getColSolution(model);
    for (int i = 0; i < n; ++i) outcome.plan.push_back(std::llround(x[i]));
  }
  Cbc_deleteModel(model);
  return outcome;
}

}  // namespace testing_support
