// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "certified/certified_plan.h"
#include "solver/cell_reading.h"
#include "solver/message_operation.h"
#include "solver/pivoting_run.h"

namespace certified {

// A solve run's message operation: it shows the texts and, before the first of them, learns the
// plan they report, for those who explain it. The plan lives until the last text is shown.
class ReportOperation : public solver::MessageOperation {
 public:
  virtual void Decided(const CertifiedPlan&) {}
};

// What a solve run decided, for those who explain it.
struct SolveRunResult {
  CertifiedPlan plan;
  std::vector<std::int64_t> quantities;  // the report's, [product - 1]
};

// One press of the button once the grid stands: reads the cells, finds the plan (the float run,
// then the exact stage that decides it) and shows "2" where the plan can grow without bound,
// then the report. Every failure propagates as a platform::Exception; reading, setup and float
// pivoting fail before anything is shown, a whole part beyond 64 bits after the "2". Messages
// are shown under the caller's x87 control word.
SolveRunResult SolveRun(solver::CellTextSource& cells, ReportOperation& show,
                        int pivot_limit = solver::kPivotLimit,
                        solver::PivotObserver* observer = nullptr);

}  // namespace certified
