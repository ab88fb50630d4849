// SPDX-License-Identifier: MIT
#pragma once

#include "solver/pivoting_run.h"
#include "solver/planning_state.h"

namespace cli {

// Prints every tableau of the float run to standard output, aligned in columns, with the pivot
// column, row and quotient of each step: for those who learn the method.
class StepPrinter final : public solver::PivotObserver {
 public:
  void Started() override;
  void Pivoted(int column, int row) override;

 private:
  void PrintTableau();

  int step_ = 0;
  double previous_[solver::kMaxColumns][solver::kMaxRows] = {};
};

}  // namespace cli
