// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include "certified/solve_run.h"
#include "steps/step_account.h"
#include "support/text_grid.h"

namespace testing_support {

// A grid solved with its float run recorded, and the account of its steps.
struct RecordedSteps {
  certified::SolveRunResult run;
  steps::StepAccount account;
};

// Solves the cells (solver::ProductCount set for them) with the run recorded.
std::unique_ptr<RecordedSteps> RecordSteps(solver::CellTextSource& cells);
// The same for a grid of texts; it sets the product count.
std::unique_ptr<RecordedSteps> RecordSteps(const std::vector<ProductTexts>& grid);

}  // namespace testing_support
