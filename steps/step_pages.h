// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "steps/fraction_steps_text.h"
#include "steps/run_steps_text.h"
#include "steps/step_account.h"
#include "steps/step_sentence.h"
#include "steps/tableau_text.h"

namespace steps {

// Which numbers the steps show: the run's own, or the same steps in fractions.
enum class StepNumbers { kRun, kFractions };

// One page of the steps, as a face shows it.
struct StepPage {
  enum class Kind { kProblem, kStep, kEnding, kNote };
  Kind kind = Kind::kProblem;
  std::string title;  // "Задача", "Шаг 2 из 5", "Итог", "Как считает программа"
  std::string text;                    // this part as the console prints it
  std::optional<TableauView> tableau;  // a step's before its pivot; the ending's last one
  // A step in words; the ending's why the steps stop and what the plan is; else empty.
  std::string sentence;
  bool exact_stage = false;  // a pivot of the exact stage's own
};

// The steps a page at a time: "Задача", a page for each pivot, "Итог", "Как считает программа".
// A page is formed when asked for; the pages in fractions, once that mode is first asked for.
class StepPages {
 public:
  StepPages(StepAccount& account, char separator)
      : account_(account), run_(account, separator), fractions_(account, separator) {}

  std::size_t Count(StepNumbers numbers);
  StepPage Page(StepNumbers numbers, std::size_t index);
  // The console's whole text in that mode.
  std::string AllText(StepNumbers numbers);
  StepAccount& Account() { return account_; }

 private:
  std::size_t Steps(StepNumbers numbers);
  PivotFacts RunFacts(std::size_t k, const TableauView& view);
  PivotFacts FractionFacts(std::size_t k, const TableauView& view);

  StepAccount& account_;
  RunStepsText run_;
  FractionStepsText fractions_;
};

}  // namespace steps
