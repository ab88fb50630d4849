// SPDX-License-Identifier: MIT
#include "solver/certified_plan.h"

#include <optional>
#include <utility>
#include <vector>

#include "runtime/extended_arithmetic.h"
#include "solver/exact_reading.h"
#include "solver/planning_state.h"
#include "solver/tableau_setup.h"

namespace solver {

namespace {

// Plans in two stages over the same cells: a float run in the shared arrays, then an exact stage
// on decimals taken from the texts. The float run contributes only a suggested starting basis and
// the way it ended. Its arithmetic scope closes before the exact stage begins.
FloatRunEnd RunFloat(CellTextSource& cells, int pivot_limit, PivotObserver* observer) {
  const platform::ArithmeticScope float_run_arithmetic;
  S4itivanie(cells);
  Na4alo();
  return RunPivoting(pivot_limit, observer);
}

}  // namespace

CertifiedPlan PlanFromCells(CellTextSource& cells, int pivot_limit, PivotObserver* observer) {
  const FloatRunEnd float_end = RunFloat(cells, pivot_limit, observer);
  std::optional<exact::TableauBasis> float_basis;
  // A run cut off at the pivot limit suggests no basis. The copy includes slot 0, so element r
  // belongs to row r: three products give 5 rows and 6 elements.
  if (float_end != FloatRunEnd::kPivotBound) {
    float_basis.emplace(BasisColumn, BasisColumn + ConstraintRowCount() + 1);
  }
  // Has to follow the float run, because ReadDecimalGrid decides which cells to skip from
  // CellValues.
  exact::DecimalGrid figures = ReadDecimalGrid(cells);
  exact::ExactOutcome outcome = exact::RunExactStage(figures, float_basis);
  return {float_end, std::move(figures), std::move(outcome)};
}

}  // namespace solver
