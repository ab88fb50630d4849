// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "certified/certified_plan.h"
#include "certified/solve_run.h"
#include "planner/plan_picture.h"
#include "solver/cell_reading.h"
#include "steps/float_run_record.h"

// The cells' texts as the solver reads them.
class CellEditTexts final : public solver::CellTextSource {
 public:
  std::string_view CellText(int product, int grid_row) override;

 private:
  std::string text_;  // reused from cell to cell
};

// The solver's messages in the modal message box, with what the plan means in its details: after
// "2" the products that grow without bound, after the report the whole explanation.
// With the run's record, each box can open the steps of the method.
class MessageBoxOperation final : public certified::ReportOperation {
 public:
  explicit MessageBoxOperation(const steps::FloatRunRecord* run = nullptr) : run_(run) {}
  void Decided(const certified::CertifiedPlan& plan) override;
  void Show(std::string_view text) override;

 private:
  const steps::FloatRunRecord* run_;
  const certified::CertifiedPlan* plan_ = nullptr;
  std::shared_ptr<const planner::PlanPicture> picture_;  // the report box's, once drawn
};
