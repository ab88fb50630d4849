// SPDX-License-Identifier: MIT
#include "certified/certified_plan.h"

#include <optional>
#include <utility>
#include <vector>

#include "certified/exact_reading.h"
#include "runtime/extended_arithmetic.h"
#include "solver/planning_state.h"
#include "solver/tableau_setup.h"

namespace certified {

namespace {

// The scope covers reading, setup and pivoting alike and ends on return or on an exception, so the
// exact stage runs outside it. The three calls build on each other's global state and must keep
// this order.
solver::FloatRunEnd RunFloat(solver::CellTextSource& cells, int pivot_limit,
                             solver::PivotObserver* observer) {
  const platform::ArithmeticScope float_run_arithmetic;
  solver::S4itivanie(cells);
  solver::Na4alo();
  return solver::RunPivoting(pivot_limit, observer);
}

}  // namespace

CertifiedPlan PlanFromCells(solver::CellTextSource& cells, int pivot_limit,
                            solver::PivotObserver* observer) {
  const solver::FloatRunEnd float_end = RunFloat(cells, pivot_limit, observer);
  std::optional<exact::TableauBasis> float_basis;
  if (float_end != solver::FloatRunEnd::kPivotBound) {
    // The end is exclusive, so entries 0 to ConstraintRowCount() are copied: 13 of them for 12
    // rows.
    float_basis.emplace(solver::BasisColumn,
                        solver::BasisColumn + solver::ConstraintRowCount() + 1);
  }
  // This must follow RunFloat, whose reading fills the CellValues consulted here.
  exact::DecimalGrid figures = ReadDecimalGrid(cells);
  exact::ExactOutcome outcome = exact::RunExactStage(figures, float_basis);
  return {float_end, std::move(figures), std::move(outcome)};
}

}  // namespace certified
