// SPDX-License-Identifier: MIT
#include "certified/solve_run.h"

#include <utility>

#include "certified/report.h"
#include "exact/whole_quantities.h"
#include "solver/iteration.h"

namespace certified {

// Solves before it shows anything, so a failure in PlanFromCells leaves no text behind, while one
// in WholeQuantities comes after Decided.
SolveRunResult SolveRun(solver::CellTextSource& cells, ReportOperation& show, int pivot_limit,
                        solver::PivotObserver* observer) {
  CertifiedPlan plan = PlanFromCells(cells, pivot_limit, observer);
  show.Decided(plan);
  if (plan.exact.unbounded()) show.Show(solver::kUnboundedMessage);
  std::vector<std::int64_t> quantities = exact::WholeQuantities(plan.exact);
  show.Show(ReportText(quantities));
  // Moved only after the last Show, since Decided handed out a reference to this local plan.
  return {std::move(plan), std::move(quantities)};
}

}  // namespace certified
