// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <vector>

#include "exact/basis_solution.h"
#include "solver/pivoting_run.h"
#include "solver/planning_state.h"
#include "solver/step_choice.h"

namespace steps {

// A copy of the float run's tableau, [column][row].
using FloatTableau = std::array<std::array<double, solver::kMaxRows>, solver::kMaxColumns>;
FloatTableau CurrentTableau();

// A tableau of the float run with the basis it stands in.
struct FloatSnapshot {
  FloatTableau tableau{};
  exact::TableauBasis basis;
};

// One pivot of the float run: the tableau before it, and the element it was made on.
struct FloatStep {
  FloatSnapshot before;
  int column = 0;
  int row = 0;
  bool bland = false;  // chosen by Bland's rule
};

// Watches a float run and keeps what it did: the tableau before every pivot, the last tableau,
// and how the run ended. Copies only; the exact views are the account's, formed when asked for.
class FloatRunRecord final : public solver::PivotObserver {
 public:
  void Started() override;
  void Pivoted(int column, int row) override;
  void BlandRuleFromHere() override { bland_ = true; }
  void Finished(solver::FloatRunEnd end, const solver::StepChoice& last) override;

  int Products() const { return products_; }
  int Rows() const { return products_ + 2; }
  int LastColumn() const { return 2 * products_ + 2; }
  const std::vector<FloatStep>& Steps() const { return steps_; }
  const FloatSnapshot& Last() const { return last_; }
  solver::FloatRunEnd End() const { return end_; }
  // The choice of the step that ended the run: the column without a usable row, for "2".
  const solver::StepChoice& LastChoice() const { return last_choice_; }

 private:
  static FloatSnapshot Current();

  int products_ = 0;
  bool bland_ = false;  // the run follows Bland's rule from here
  std::vector<FloatStep> steps_;
  FloatSnapshot last_;
  solver::FloatRunEnd end_ = solver::FloatRunEnd::kPivotBound;
  solver::StepChoice last_choice_;
};

}  // namespace steps
