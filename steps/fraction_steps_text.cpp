// SPDX-License-Identifier: MIT
#include "steps/fraction_steps_text.h"

#include "exact/number_text.h"
#include "planner/text_wrap.h"
#include "steps/steps_preamble.h"

namespace steps {

namespace {

using Fraction = exact::Fraction<mpz_class>;

// Turns the replay of a run in exact fractions into Russian text and tableau views. Write sends
// out the programme with the rules, the pivots with the tableau before them, the last tableau with
// the plan, and a closing note. The handover, which tells where the replay stopped and where the
// exact stage starts, goes in at the boundary between the two groups of steps. The steps come from
// the account's Fractions(), which is worked out once and kept, so the parts can be asked for in
// any order.
std::string Text(const Fraction& value) {
  return exact::ExactFractionText(value);
}

TableauView ViewOf(int products, const exact::TableauBasis& basis, const ExactEntries& entries,
                   int pivot_column, int pivot_row) {
  TableauView view = NamedView(products, 2 * products + 2, basis, pivot_column, pivot_row);
  // Entries are stored by column but the view wants lines by row. Row 0 is the profit row, so with
  // 2 products the loop makes 5 lines, rows 0 to 4.
  for (int r = 0; r <= products + 2; ++r) {
    std::vector<std::string> line;
    for (const std::vector<Fraction>& column : entries) line.push_back(Text(column[r]));
    view.cells.push_back(line);
    // A pivot column of -1 means a tableau without a pivot, and testing it first keeps it from
    // being used as an index.
    const bool eligible = pivot_column >= 0 && r > 0 && entries[pivot_column][r].Sign() > 0;
    // Divides by cross-multiplying: 3/2 over 3/4 becomes 12/6. The entry is positive here, so its
    // numerator cannot make the divisor zero.
    view.ratios.push_back(eligible
                              ? Text(Fraction::Of(entries[0][r].num * entries[pivot_column][r].den,
                                                  entries[0][r].den * entries[pivot_column][r].num))
                              : "");
  }
  return view;
}

std::string StartText(exact::ExactStart start) {
  switch (start) {
    case exact::ExactStart::kFloatBasis:
      return "Точный этап начинает с итогового базиса расчёта.\n";
    case exact::ExactStart::kSlackBasisFloatSingular:
      return "Точный этап начинает с исходной таблицы: итоговый базис расчёта в точных дробях "
             "вырожден.\n";
    case exact::ExactStart::kSlackBasisFloatInfeasible:
      return "Точный этап начинает с исходной таблицы: итоговый базис расчёта в точных дробях "
             "недопустим (отрицательная правая часть).\n";
    case exact::ExactStart::kSlackBasisNoFloatBasis:
      return "Точный этап начинает с исходной таблицы: расчёт не завершился.\n";
  }
  return {};
}

}  // namespace

TableauView FractionStepsText::Tableau(std::size_t k) {
  const FractionAccount& fractions = account_.Fractions();
  const int n = account_.Products();
  // The index one past the last step stands for the final tableau, which has no pivot to mark.
  if (k >= fractions.steps.size())
    return ViewOf(n, fractions.last_basis, fractions.last_entries, -1, -1);
  const FractionStep& step = fractions.steps[k];
  return ViewOf(n, step.basis, step.entries, step.column, step.row);
}

std::string FractionStepsText::Opening() const {
  return ProgrammeText(account_.Plan().Problem(), separator_) + "\n" + ExactRulesText();
}

std::string FractionStepsText::Handover() {
  const FractionAccount& fractions = account_.Fractions();
  std::string text;
  if (fractions.impossible) {
    const ImpossibleStep& stop = *fractions.impossible;
    const std::string name = ColumnName(stop.column, account_.Products());
    // The pivot element is tested first, so it is the one named when both it and the profit-row
    // entry fail to be positive.
    text =
        planner::Wrapped("Шаг " + std::to_string(stop.number) + " расчёта (входит " + name +
                         ", строка " + std::to_string(stop.row) + ") в точных дробях невозможен: " +
                         (stop.element.Sign() <= 0 ? "ведущий элемент равен " + Text(stop.element)
                                                   : "элемент строки прибыли в столбце " + name +
                                                         " равен " + Text(stop.profit_entry)) +
                         ". Этот шаг опирался на остаток округления.\n") +
        "\n";
  }
  return text + planner::Wrapped(StartText(account_.Plan().exact.start));
}

std::string FractionStepsText::Step(std::size_t k) {
  const FractionAccount& fractions = account_.Fractions();
  const FractionStep& step = fractions.steps[k];
  const std::string title = step.exact_stage ? "Шаг точного этапа " + std::to_string(step.number)
                                             : "Шаг " + std::to_string(step.number);
  const std::string element = Text(step.entries[step.column][step.row]);
  const int n = account_.Products();
  std::string text = planner::Wrapped(
      PivotHeading(title, step.column, step.basis[step.row], step.row, element, n) + "\n" +
      RowOperationText(step.row, element, step.column, n) + TableauText(Tableau(k)));
  // replayed counts the run's pivots that held, which makes it the index of the first exact-stage
  // step: after 3 replayed pivots the handover goes ahead of index 3.
  return k == fractions.replayed ? Handover() + "\n" + text : text;
}

std::string FractionStepsText::Conclusion() {
  const FractionAccount& fractions = account_.Fractions();
  const exact::ExactOutcome& outcome = account_.Plan().exact;
  // This case must return early, because the account fills in quantities and profit just for a
  // bounded outcome.
  if (outcome.unbounded()) {
    return "В столбце " + ColumnName(*outcome.unbounded_column, account_.Products()) +
           " нет положительных элементов: план может расти без ограничения.\n";
  }
  std::vector<std::string> quantities;
  for (const Fraction& quantity : fractions.quantities) quantities.push_back(Text(quantity));
  return OptimumText(quantities, Text(fractions.profit));
}

std::string FractionStepsText::Ending() {
  const FractionAccount& fractions = account_.Fractions();
  const std::string last =
      planner::Wrapped("Итоговая таблица в точных дробях\n" +
                       TableauText(Tableau(fractions.steps.size())) + Conclusion());
  // Equal counts mean that the exact stage added no step, so no Step(k) has written the handover
  // and it goes here instead.
  return fractions.replayed == fractions.steps.size() ? Handover() + "\n" + last : last;
}

void FractionStepsText::Write(const std::function<void(std::string_view)>& out) {
  out(Opening());
  for (std::size_t k = 0; k < Steps(); ++k) out("\n" + Step(k));
  out("\n" + Ending());
  out("\n" + Note());
}

std::string FractionStepsText::Note() const {
  return ExactArithmeticText();
}

}  // namespace steps
