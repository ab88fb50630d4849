// SPDX-License-Identifier: MIT
#include "steps/run_steps_text.h"

#include <string>

#include "exact/number_text.h"
#include "exact/shop_model.h"
#include "planner/text_wrap.h"
#include "runtime/extended_arithmetic.h"
#include "steps/steps_preamble.h"

namespace steps {

namespace {

// Writes the float run as Russian text: the programme, the pivots with the tableau before them,
// the last tableau and the reason for stopping. The figures are the doubles the run recorded,
// while the account's exact view of the same tableau decides which entries appear as "≈0".
// Conclusion then sets the run's end against the exact stage's outcome and adds a sentence when
// the exact stage made pivots, started from another basis or disagreed on whether the plan is
// bounded.
std::string RowName(const exact::TableauBasis& basis, int row, int products) {
  return row == 0 ? "прибыль" : ColumnName(basis[row], products) + " (" + std::to_string(row) + ")";
}

}  // namespace

// Uses the solver's own quotient and stores it as a double, since a plain division here could
// round differently from the run.
double RunStepsText::Ratio(double rhs, double entry) {
  return platform::StoreDouble(solver::RatioQuotient(rhs, entry));
}

std::string RunStepsText::Number(double value) const {
  // Negative zero compares equal to 0.0, so this replaces it and no "-0" gets printed.
  return exact::DoubleText(value == 0.0 ? 0.0 : value, std::chars_format::general, 6, separator_);
}

TableauView RunStepsText::Tableau(std::size_t k) {
  const int n = account_.Products();
  const FloatSnapshot& snapshot = account_.Snapshot(k);
  const auto& t = snapshot.tableau;
  // For k equal to the number of steps there is no pivot, and the -1 values below leave the
  // tableau without a marked element and without ratios.
  const bool step = k < account_.Steps();
  const int pivot_column = step ? account_.Run().Steps()[k].column : -1;
  const int pivot_row = step ? account_.Run().Steps()[k].row : -1;
  TableauView view = NamedView(n, 2 * n + 2, snapshot.basis, pivot_column, pivot_row);
  for (int r = 0; r <= n + 2; ++r) {
    std::vector<std::string> line;
    for (int c = 0; c <= 2 * n + 2; ++c) line.push_back(Number(t[c][r]));
    view.cells.push_back(line);
    const bool eligible = pivot_column >= 0 && r > 0 && t[pivot_column][r] > 0.0;
    view.ratios.push_back(eligible ? Number(Ratio(t[0][r], t[pivot_column][r])) : "");
  }
  // The cells are overwritten after the ratios are formed from the raw doubles, so a tiny positive
  // residue in the pivot column still shows the ratio it gave.
  view.residues = account_.ExactOf(k).residues;
  for (const RoundingResidue& residue : view.residues)
    view.cells[residue.row][residue.column] = "≈0";
  return view;
}

std::string RunStepsText::TableauPart(std::size_t k) {
  const int n = account_.Products();
  const TableauView view = Tableau(k);
  const ExactView& exact = account_.ExactOf(k);
  std::string list;
  for (const RoundingResidue& residue : view.residues) {
    // The list quotes the raw double, since the cell itself now reads "≈0". The first item brings
    // the heading and later ones a semicolon.
    list += (list.empty() ? "≈0 вместо остатков округления: " : "; ") + std::string("строка ") +
            RowName(account_.Snapshot(k).basis, residue.row, n) + ", столбец " +
            ColumnName(residue.column, n) + ": " + Number(residue.value);
  }
  std::string text = TableauText(view);
  if (!list.empty()) text += planner::Wrapped(list + ".\n");
  // The account sets singular_here on the first singular tableau and first_residues on the first
  // one with residues, so neither notice is repeated from step to step.
  if (exact.singular_here) {
    text += planner::Wrapped(
        "Базис этой таблицы в точных дробях вырожден, поэтому остатки округления дальше не "
        "отмечаются.\n");
  } else if (exact.first_residues) {
    text += planner::Wrapped(
        "Остаток округления: в точных дробях в этом базисе здесь 0, а в double от вычитания "
        "почти равных чисел осталась крошечная величина. Отношения показаны такими, какими их "
        "счёл расчёт.\n");
  }
  return text;
}

std::string RunStepsText::Opening() const {
  std::string opening =
      ProgrammeText(account_.Plan().Problem(), separator_) + "\n" + FloatRulesText();
  // With figures this long the account leaves its exact views empty, so no "≈0" will appear, and
  // the reader is told why before the first tableau.
  if (account_.TooLongToMark()) {
    opening += "\n" + planner::Wrapped(
                          "Числа задачи длиннее 40 цифр: остатки округления не "
                          "отмечаются, чтобы шаги стоили не больше расчёта.\n");
  }
  return opening;
}

std::string RunStepsText::Step(std::size_t k) {
  const FloatStep& step = account_.Run().Steps()[k];
  // The leaving variable and the pivot element are read from the snapshot before the pivot, as the
  // pivot puts the entering column into that row of the basis.
  return planner::Wrapped(
             PivotHeading("Шаг " + std::to_string(k + 1), step.column, step.before.basis[step.row],
                          step.row, Number(step.before.tableau[step.column][step.row]),
                          account_.Products()) +
             (step.bland ? ", по правилу Бленда" : "") + "\n" +
             RowOperationText(step.row, Number(step.before.tableau[step.column][step.row]),
                              step.column, account_.Products())) +
         TableauPart(k);
}

std::string RunStepsText::Ending() {
  return "Итоговая таблица\n" + TableauPart(account_.Steps()) + planner::Wrapped(Conclusion());
}

void RunStepsText::Write(const std::function<void(std::string_view)>& out) {
  out(Opening());
  for (std::size_t k = 0; k < account_.Steps(); ++k) out("\n" + Step(k));
  out("\n" + Ending());
  out("\n" + Note());
}

std::string RunStepsText::Note() const {
  return FloatArithmeticText();
}

// Why the run stopped, and where the exact stage decided otherwise, what it found.
std::string RunStepsText::Conclusion() const {
  const int n = account_.Products();
  const FloatRunRecord& run = account_.Run();
  const FloatSnapshot& last = run.Last();
  const auto& t = last.tableau;
  std::string text;
  std::string concluded;
  switch (run.End()) {
    case solver::FloatRunEnd::kOptimal: {
      std::vector<std::string> quantities;
      for (int i = 1; i <= n; ++i) {
        // A product outside the basis has quantity 0; one in the basis takes the right-hand side,
        // column 0, of its row.
        double value = 0.0;
        for (int r = 1; r <= n + 2; ++r)
          if (last.basis[r] == i) value = t[0][r];
        quantities.push_back(Number(value));
      }
      // The corner entry holds the profit with its sign reversed, so -120 there is printed as 120.
      text = OptimumText(quantities, Number(-t[0][0]));
      concluded = "расчёт закончил оптимумом";
      break;
    }
    case solver::FloatRunEnd::kUnbounded:
      text = StopReason();
      concluded = "расчёт заключил, что план может расти без ограничения («2»)";
      break;
    case solver::FloatRunEnd::kPivotBound:
      text = "Расчёт остановлен без результата на пределе числа шагов: " +
             std::to_string(run.Steps().size()) + ".\n";
      concluded = "расчёт остановлен без результата";
      break;
  }
  const certified::CertifiedPlan& plan = account_.Plan();
  const exact::ExactOutcome& outcome = plan.exact;
  const bool unbounded = run.End() == solver::FloatRunEnd::kUnbounded;
  // Nothing is added when the exact stage began at the run's last basis, made no pivot and agrees
  // on whether the plan is bounded.
  if (outcome.start == exact::ExactStart::kFloatBasis && outcome.pivots.empty() &&
      outcome.unbounded() == unbounded) {
    return text;
  }
  std::string why;
  switch (outcome.start) {
    case exact::ExactStart::kFloatBasis:
      why = outcome.pivots.empty()
                ? "но в точных дробях его итоговый базис уже оптимален"
                : "но в точных дробях его итоговый базис не оптимален, и точный этап сделал от "
                  "него шагов: " +
                      std::to_string(outcome.pivots.size());
      break;
    case exact::ExactStart::kSlackBasisFloatSingular:
      why =
          "но в точных дробях его итоговый базис вырожден, и точный этап начал с исходной "
          "таблицы";
      break;
    case exact::ExactStart::kSlackBasisFloatInfeasible:
      why =
          "но в точных дробях его итоговый базис недопустим, и точный этап начал с исходной "
          "таблицы";
      break;
    case exact::ExactStart::kSlackBasisNoFloatBasis:
      why = "и точный этап начал с исходной таблицы";
      break;
  }
  std::string found;
  if (outcome.unbounded()) {
    found = "он нашёл, что план может расти без ограничения (входит столбец " +
            ColumnName(*outcome.unbounded_column, n) + ")";
  } else {
    // The plan is solved directly from the outcome's basis, without replaying any steps. That
    // basis is expected to be regular, so a singular one is an error in the program and not a
    // result to report.
    exact::BasisSolution<mpz_class> solution(plan.Model());
    if (!solution.Solve(outcome.basis)) throw std::logic_error("the exact stage ended singular");
    found = "он нашёл оптимум";
    for (int i = 1; i <= n; ++i)
      found += (i == 1 ? " x1 = " : ", x" + std::to_string(i) + " = ") +
               exact::ReaderNumberText(solution.Quantity(i).ToMpq(), separator_);
    found += " с прибылью " + exact::ReaderNumberText(solution.Profit().ToMpq(), separator_);
  }
  return text + "Ответ дал точный этап: " + concluded + ", " + why + "; " + found +
         ", и его шаги показывает --steps=exact.\n";
}

// Why the last step met no usable row, from the choice the run made.
std::string RunStepsText::StopReason() const {
  const auto& t = account_.Run().Last().tableau;
  const solver::StepChoice& last = account_.Run().LastChoice();
  const std::string name = ColumnName(last.column, account_.Products());
  // Row 0 is the profit row and cannot leave the basis, so here it means that no row was eligible.
  // Any other row is one the run did choose, but with a negative quotient.
  if (last.row == 0) {
    return "В столбце " + name +
           " нет положительных элементов: план может расти без ограничения, расчёт выводит "
           "«2».\n";
  }
  // The quotient comes from the recorded choice and is not divided again, so the text shows the
  // value the run stopped on.
  const int row = last.row;
  return "Входит столбец " + name + ", но частное строки " + std::to_string(row) + " (" +
         Number(t[0][row]) + " / " + Number(t[last.column][row]) + " = " + Number(last.quotient) +
         ") отрицательно: расчёт выводит «2».\n";
}

}  // namespace steps
