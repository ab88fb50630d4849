#pragma once

#include "solver/cell_reading.h"
#include "solver/message_operation.h"

namespace solver {

// One press of the button once the grid stands: reads the cells, sets up the tableau, pivots to
// the end and shows the report, with "2" before it where the plan is unbounded. Every failure
// propagates as a platform::Exception before any report is shown. The x87 unit computes with
// 64-bit significands rounded to nearest throughout; the caller's setting is back on every way
// out and while a message is shown.
void SolveRun(CellTextSource& cells, MessageOperation& show);

}  // namespace solver
