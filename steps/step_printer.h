// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "certified/certified_plan.h"
#include "steps/rounding_residues.h"
#include "exact/basis_solution.h"
#include "solver/pivoting_run.h"
#include "solver/step_choice.h"

namespace steps {

// Prints the float run for those who learn the method: what the tableau holds and the run's
// rules; before each pivot the tableau with the pivot element in brackets and every eligible
// row's ratio, the entering and the leaving variable; at the end the last tableau and why the
// run stops. The numbers are the run's own, with the given decimal separator; an entry that is
// 0 in exact arithmetic in the same basis shows as "≈0", its float value listed below. Where the
// exact stage decides otherwise than the run, a last sentence says so.
class StepPrinter final : public solver::PivotObserver {
 public:
  explicit StepPrinter(char separator) : separator_(separator) {}

  void Started() override;
  void Pivoted(int column, int row) override;
  void BlandRuleFromHere() override { bland_ = true; }
  void Finished(solver::FloatRunEnd end, const solver::StepChoice& last) override;

  // The whole account, once the run has decided the plan, handed to out a step at a time.
  void Write(const certified::CertifiedPlan& plan,
             const std::function<void(std::string_view)>& out) const;

 private:
  struct Snapshot {
    FloatTableau tableau;
    exact::TableauBasis basis;
  };
  struct Step {
    Snapshot before;
    int column;
    int row;
    bool bland;  // chosen by Bland's rule
  };
  class ResidueMarks;

  static Snapshot Current();
  std::string Number(double value) const;
  std::string TableauOf(const Snapshot& snapshot, int pivot_column, int pivot_row,
                        ResidueMarks& marks) const;
  std::string Ending(const certified::CertifiedPlan& plan) const;
  std::string StopReason() const;

  char separator_;
  bool bland_ = false;  // the run follows Bland's rule from here
  std::vector<Step> steps_;
  Snapshot current_;
  solver::FloatRunEnd end_ = solver::FloatRunEnd::kPivotBound;
  solver::StepChoice last_;
};

}  // namespace steps
