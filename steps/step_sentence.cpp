// SPDX-License-Identifier: MIT
#include "steps/step_sentence.h"

#include "steps/steps_preamble.h"
#include "steps/tableau_text.h"

namespace steps {

namespace {

// Tells a pivot in Russian as three parts: what enters, what leaves and the row operation.
// StepSentence joins Entering, Leaving and RowOperationText. The figures in PivotFacts are already
// text, so nothing is calculated or compared here; its flags alone select the wording.
std::string Entering(const PivotFacts& f) {
  const std::string name = VariableName(f.column, f.products);
  const std::string entry = " (" + f.profit_entry + ")";
  // Tested before largest_entry, since a column picked by Bland's rule may also happen to have the
  // largest entry, which is not why it entered.
  if (f.bland) {
    return "Входит " + name +
           " по правилу Бленда, так как базис повторился: это первый столбец с положительным "
           "элементом строки прибыли" +
           entry + ".";
  }
  if (f.largest_entry) {
    return "Входит " + name + ": у него наибольший положительный элемент строки прибыли" + entry +
           (f.entering_tied ? ", из равных — самый правый столбец." : ".");
  }
  return "Входит " + name + ": у него положительный элемент строки прибыли" + entry +
         (f.exact_stage ? "; так выбрал точный этап." : ".");
}

std::string Leaving(const PivotFacts& f) {
  const std::string name = VariableName(f.leaving_column, f.products);
  const std::string ratio = f.rhs + " / " + f.element + " = " + f.ratio;
  // With a smaller ratio elsewhere the sentence makes no claim of a minimum, and ties no longer
  // matter.
  if (!f.smallest_ratio) {
    return "Выходит " + name + " (строка " + std::to_string(f.row) + "): отношение " + ratio +
           (f.exact_stage ? "; так выбрал точный этап." : ".");
  }
  std::string tie;
  if (f.leaving_tied) {
    // Bland's rule settles a tie by the basic variable's column, so it takes precedence over both
    // explanations by row number.
    if (f.bland) {
      tie = ", из равных — строка, чья базисная переменная левее";
    } else if (f.tie_to_larger) {
      tie =
          ", из равных — строка с большим номером: отношение при записи в double округлилось "
          "вниз (см. «Как считает программа»)";
    } else {
      tie = ", из равных — строка с меньшим номером";
    }
  }
  return "Выходит " + name + ": наименьшее отношение " + ratio + tie + ".";
}

}  // namespace

std::string StepSentence(const PivotFacts& facts) {
  std::string operation = RowOperationText(facts.row, facts.element, facts.column, facts.products);
  // Relies on RowOperationText ending in a line feed; without one this would cut off the full
  // stop.
  operation.pop_back();  // its line feed
  return Entering(facts) + " " + Leaving(facts) + " " + operation;
}

}  // namespace steps
