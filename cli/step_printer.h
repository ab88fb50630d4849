// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "solver/pivoting_run.h"
#include "solver/planning_state.h"

namespace cli {

// Prints the float run for those who learn the method: before each pivot the tableau with the
// pivot element in brackets and every eligible row's ratio, the entering and the leaving
// variable; at the end the last tableau and why the run stops. The numbers are the run's own,
// rounding residues included, with the given decimal separator.
class StepPrinter final : public solver::PivotObserver {
 public:
  explicit StepPrinter(char separator) : separator_(separator) {}

  void Started() override;
  void Pivoted(int column, int row) override;
  void BlandRuleFromHere() override { bland_ = true; }
  void Finished(solver::FloatRunEnd end, const solver::StepChoice& last) override;

 private:
  std::string Number(double value) const;
  std::string TableauOf(const double (&tableau)[solver::kMaxColumns][solver::kMaxRows],
                        const std::uint8_t* basis, int pivot_column, int pivot_row) const;
  std::string StopReason(const solver::StepChoice& last) const;
  void Remember();

  char separator_;
  int step_ = 0;
  bool bland_ = false;  // the run follows Bland's rule from here
  double previous_[solver::kMaxColumns][solver::kMaxRows] = {};
  std::uint8_t previous_basis_[solver::kMaxRows] = {};
};

}  // namespace cli
