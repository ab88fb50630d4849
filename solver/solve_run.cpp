// SPDX-License-Identifier: MIT
#include "solver/solve_run.h"

#include "exact/whole_quantities.h"
#include "solver/certified_plan.h"
#include "solver/iteration.h"
#include "solver/report.h"

namespace solver {

void SolveRun(CellTextSource& cells, MessageOperation& show, int pivot_limit) {
  const CertifiedPlan plan = PlanFromCells(cells, pivot_limit);
  if (plan.exact.unbounded) show.Show(kUnboundedMessage);
  show.Show(ReportText(exact::WholeQuantities(plan.exact.tableau)));
}

}  // namespace solver
