// SPDX-License-Identifier: MIT
#include "support/recorded_steps.h"

namespace testing_support {

// Solves the cells while recording the float run, then builds the step account from that record
// and the finished plan. The account comes first because the run is moved into the result
// afterwards.
std::unique_ptr<RecordedSteps> RecordSteps(solver::CellTextSource& cells) {
  RecordedMessages messages;
  steps::FloatRunRecord record;
  certified::SolveRunResult run =
      certified::SolveRun(cells, messages, solver::kPivotLimit, &record);
  steps::StepAccount account(std::move(record), run.plan);
  return std::make_unique<RecordedSteps>(RecordedSteps{std::move(run), std::move(account)});
}

std::unique_ptr<RecordedSteps> RecordSteps(const std::vector<ProductTexts>& grid) {
  TextGrid cells(grid);
  return RecordSteps(cells);
}

}  // namespace testing_support
