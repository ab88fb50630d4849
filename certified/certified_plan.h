// SPDX-License-Identifier: MIT
#pragma once

#include "exact/exact_problem.h"
#include "exact/exact_run.h"
#include "solver/cell_reading.h"
#include "solver/pivoting_run.h"

namespace certified {

// A solve run's plan: the float run chooses the path, the exact stage decides the answer.
// All that follows the run reads its one model, or the figures as fractions viewed from it.
struct CertifiedPlan {
  solver::FloatRunEnd float_end;
  exact::DecimalGrid figures;  // the figures as exact numbers
  exact::ExactOutcome exact;

  const exact::ShopModel<mpz_class>& Model() const { return exact.Model(); }
  const exact::ExactProblem& Problem() const { return exact.model->Problem(); }
};

// Reads the cells, sets up and pivots the float tableau (64-bit significands, rounding to
// nearest; the caller's x87 setting is back on every way out), then runs the exact stage from
// the float run's final basis, or from the slack basis when the float run reached pivot_limit.
// Failures of reading, setup and float pivoting propagate as platform::Exception.
// An observer watches the float run.
CertifiedPlan PlanFromCells(solver::CellTextSource& cells, int pivot_limit = solver::kPivotLimit,
                            solver::PivotObserver* observer = nullptr);

}  // namespace certified
