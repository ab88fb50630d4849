// SPDX-License-Identifier: MIT
#include "solver/solve_run.h"

#include <utility>

#include "exact/whole_quantities.h"
#include "solver/certified_plan.h"
#include "solver/iteration.h"
#include "solver/report.h"

namespace solver {

// Plans from the cells, passes the plan to show, then shows the unbounded message if it applies
// and the report last. Both follow the exact outcome, not the way the float run ended. An error
// while planning leaves before anything is shown.
SolveRunResult SolveRun(CellTextSource& cells, MessageOperation& show, int pivot_limit,
                        PivotObserver* observer) {
  CertifiedPlan plan = PlanFromCells(cells, pivot_limit, observer);
  show.Decided(plan);
  if (plan.exact.unbounded) show.Show(kUnboundedMessage);
  std::vector<std::int64_t> quantities = exact::WholeQuantities(plan.exact);
  show.Show(ReportText(quantities));
  return {std::move(plan), std::move(quantities)};
}

}  // namespace solver
