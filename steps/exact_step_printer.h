// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "certified/certified_plan.h"
#include "exact/basis_solution.h"
#include "solver/pivoting_run.h"
#include "solver/step_choice.h"

namespace steps {

// The float run's steps again in exact fractions, for a learner checking homework: its pivots
// are replayed in rational arithmetic for as long as each is possible exactly (a positive pivot
// element and a positive objective-row entry), then the exact stage's own pivots, marked as such,
// and the exact tableau of the basis the answer comes from.
class ExactStepPrinter final : public solver::PivotObserver {
 public:
  // Figures in the description of the programme are written with the separator.
  explicit ExactStepPrinter(char separator) : separator_(separator) {}

  void Started() override;
  void Pivoted(int column, int row) override;
  void Finished(solver::FloatRunEnd end, const solver::StepChoice& last) override;

  // The whole account, once the run has decided the plan, handed to out a step at a time, so
  // that memory does not grow with the text. Numbers of more than 20 digits are elided.
  void Write(const certified::CertifiedPlan& plan,
             const std::function<void(std::string_view)>& out) const;

 private:
  struct Step {
    int column;
    int row;
  };
  char separator_;
  std::vector<Step> pivots_;
  exact::TableauBasis float_basis_;
};

}  // namespace steps
