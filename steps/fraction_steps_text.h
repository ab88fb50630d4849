// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "steps/step_account.h"
#include "steps/tableau_text.h"

namespace steps {

// The float run's steps again in exact fractions, as the console prints them, for a learner
// checking homework: the run's pivots as long as each is possible exactly (a positive pivot
// element and a positive profit-row entry), then the exact stage's own pivots, marked as such,
// and the exact tableau of the basis the answer comes from. Numbers of more than 20 digits are
// elided.
class FractionStepsText {
 public:
  // Figures in the description of the programme are written with the separator.
  FractionStepsText(StepAccount& account, char separator)
      : account_(account), separator_(separator) {}

  // Each part as a page of its own: the programme and the rules; step k (0 up, the run's that
  // held, then the exact stage's), with what comes before it; the last tableau and the plan.
  std::string Opening() const;
  std::string Step(std::size_t k);
  std::string Ending();
  // How the program computes, after the last tableau.
  std::string Note() const;
  // Below the last tableau: the plan, or the column that lets it grow without bound.
  std::string Conclusion();
  // Where the replay stopped and where the exact stage starts, ahead of its first step, or of
  // the last tableau where the exact stage made no step.
  std::string Handover();
  std::size_t Steps() { return account_.Fractions().steps.size(); }
  // The tableau before step k (the last one for k = Steps()).
  TableauView Tableau(std::size_t k);

  void Write(const std::function<void(std::string_view)>& out);

 private:
  StepAccount& account_;
  char separator_;
};

}  // namespace steps
