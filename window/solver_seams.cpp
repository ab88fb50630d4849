// SPDX-License-Identifier: MIT
#include "window/solver_seams.h"

#include <cstdint>
#include <vector>

#include "exact/whole_quantities.h"
#include "planner/explanation_text.h"
#include "planner/plan_explanation.h"
#include "planner/plan_picture.h"
#include "planner/unbounded_products.h"
#include "qt/message_box.h"
#include "runtime/decimal_separator.h"
#include "solver/iteration.h"
#include "window/Unit1.h"
#include "window/plan_picture_view.h"
#include "window/plan_sheet.h"
#include "window/report_box.h"
#include "window/steps_dialog.h"

// The returned view points into text_ and holds only until the next call; a caller that keeps a
// text must copy it.
std::string_view CellEditTexts::CellText(int product, int grid_row) {
  text_ = CellEdits[product][grid_row]->Text();
  return text_;
}

void MessageBoxOperation::Decided(const certified::CertifiedPlan& plan) {
  // A pointer, not a copy: the plan must outlive each later Show.
  plan_ = &plan;
}

void MessageBoxOperation::Show(std::string_view text) {
  // With no plan decided there is nothing to explain, so a plain message is enough.
  if (plan_ == nullptr) {
    ShowMessage(text);
    return;
  }
  const certified::CertifiedPlan& plan = *plan_;
  std::function<void(QWidget*)> steps = nullptr;
  // picture_ is read when the steps are opened, not when the lambda is made, so it is the picture
  // built meanwhile, or null if there is none. The references hold because ShowReport returns only
  // after the box is closed.
  if (run_ != nullptr) {
    // The plane the report's box drew, where it drew one, so that the steps do not build it again.
    steps = [this, &plan](QWidget* box) { ShowSteps(*run_, plan, box, picture_.get()); };
  }
  if (text == solver::kUnboundedMessage) {
    ShowReport(
        text,
        [&plan] {
          return ReportContent{{},
                               planner::GrowthText(planner::ProductsWithoutBound(plan.Model()))};
        },
        steps);
    return;
  }
  // The best whole-unit plan's search runs before the box, so that its line is in view at once.
  ShowReport(
      text,
      [this, &plan] {
        const char separator = platform::DecimalSeparator();
        // If this throws, ShowReport puts the reason in the details.
        const planner::PlanExplanation explanation =
            planner::ExplainPlan(plan.Problem(), plan.exact, exact::WholeQuantities(plan.exact));
        // One picture for the box and the steps.
        picture_ = std::make_shared<const planner::PlanPicture>(
            planner::BuildPlanPicture(plan.Problem(), plan.exact, explanation, separator));
        // The view gets its own copy of the picture, so a vertex ringed there does not show in the
        // steps.
        ReportContent content{{},
                              planner::ExplanationText(explanation, separator),
                              [picture = picture_] { return new PlanPictureView(*picture); }};
        content.comparison = planner::ComparePlans(explanation);
        // The comparison goes before the unbounded line; with neither, the line stays empty.
        if (content.comparison) {
          content.line = planner::ComparisonText(*content.comparison, separator);
        } else if (explanation.Unbounded()) {
          content.line = planner::UnboundedLine(explanation);
        }
        // Without a plan to act on, content.plan stays empty and the box hides its copy button.
        if (const auto act = planner::PlanToActOn(explanation))
          content.plan = PlanSheet(*act, separator);
        return content;
      },
      steps);
}
