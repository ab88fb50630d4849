// SPDX-License-Identifier: MIT
#include "cli/step_printer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/output.h"
#include "cli/tableau_text.h"
#include "runtime/extended_arithmetic.h"
#include "solver/step_choice.h"

namespace cli {

namespace {

// The ratio test's quotient as the run stores it.
double Quotient(double rhs, double entry) {
  return platform::StoreDouble(solver::RatioQuotient(rhs, entry));
}

}  // namespace

std::string StepPrinter::Number(double value) const {
  char text[40];
  // Negative zero also equals 0.0, so it prints as "0" and not "-0".
  std::snprintf(text, sizeof text, "%.6g", value == 0.0 ? 0.0 : value);
  std::string out = text;
  std::replace(out.begin(), out.end(), '.', separator_);
  return out;
}

// Keeps a copy of the solver's global tableau and basis, from which Pivoted prints the state
// before the pivot.
void StepPrinter::Remember() {
  std::memcpy(previous_, solver::Tableau, sizeof previous_);
  std::memcpy(previous_basis_, solver::BasisColumn, sizeof previous_basis_);
}

// Takes the first snapshot; without it the first step would print the zeros the arrays start with.
void StepPrinter::Started() {
  Remember();
}

std::string StepPrinter::TableauOf(const double (&tableau)[solver::kMaxColumns][solver::kMaxRows],
                                   const std::uint8_t* basis, int pivot_column,
                                   int pivot_row) const {
  const int m = solver::ConstraintRowCount();
  // The basis is indexed by row, 0 to m, hence m + 1 entries.
  TableauView view = NamedView(solver::ProductCount, solver::LastColumn(),
                               std::vector<int>(basis, basis + m + 1), pivot_column, pivot_row);
  for (int r = 0; r <= m; ++r) {
    std::vector<std::string> line;
    // The solver stores its tableau by column, the view by row, so the indices swap here.
    for (int c = 0; c <= solver::LastColumn(); ++c) line.push_back(Number(tableau[c][r]));
    view.cells.push_back(line);
    // Row 0 is the objective and takes no part in the ratio test. The check of pivot_column comes
    // first so that the -1 of the final table never indexes the tableau.
    const bool eligible = pivot_column >= 0 && r > 0 && tableau[pivot_column][r] > 0.0;
    view.ratios.push_back(eligible ? Number(Quotient(tableau[0][r], tableau[pivot_column][r]))
                                   : "");
  }
  return TableauText(view);
}

// Runs when the solver's tableau has already changed, so the heading, the leaving variable and the
// table all come from the snapshot. Only then does Remember replace it with the current state,
// ready for the next pivot.
void StepPrinter::Pivoted(int column, int row) {
  ++step_;
  WriteStandardOutput((step_ == 1 ? "" : "\n") +
                      PivotHeading("Шаг " + std::to_string(step_), column, previous_basis_[row],
                                   row, Number(previous_[column][row]), solver::ProductCount) +
                      (bland_ ? ", по правилу Бленда" : "") + "\n" +
                      TableauOf(previous_, previous_basis_, column, row));
  Remember();
}

void StepPrinter::Finished(solver::FloatRunEnd end, const solver::StepChoice& last) {
  // The final table is read from the solver itself, with -1 for the pivot, so it has no brackets
  // and no ratios.
  std::string text = (step_ == 0 ? "" : "\n") + std::string("Итоговая таблица\n") +
                     TableauOf(solver::Tableau, solver::BasisColumn, -1, -1);
  switch (end) {
    case solver::FloatRunEnd::kOptimal: {
      std::vector<std::string> quantities;
      for (int i = 1; i <= solver::ProductCount; ++i) {
        // A product that is in no row of the basis is nonbasic and keeps the quantity 0.
        double value = 0.0;
        for (int r = 1; r <= solver::ConstraintRowCount(); ++r)
          if (solver::BasisColumn[r] == i) value = solver::Tableau[0][r];
        quantities.push_back(Number(value));
      }
      // The objective row's right-hand side holds the profit negated: -250 there is printed as
      // 250.
      text += OptimumText(quantities, Number(-solver::Tableau[0][0]));
      break;
    }
    case solver::FloatRunEnd::kUnbounded:
      text += StopReason(last);
      break;
    case solver::FloatRunEnd::kPivotBound:
      text += "Расчёт остановлен после " + std::to_string(step_) + " шагов без результата.\n";
      break;
  }
  WriteStandardOutput(text);
}

// Why the last step met no usable row, from the choice the run made.
std::string StepPrinter::StopReason(const solver::StepChoice& last) const {
  const auto& t = solver::Tableau;
  const std::string name = ColumnName(last.column, solver::ProductCount);
  // Row 0 is never a candidate to leave, so it stands for a choice that found no row.
  if (last.row == 0) {
    return "В столбце " + name +
           " нет положительных элементов: план может расти без ограничения, расчёт выводит "
           "«2».\n";
  }
  // Here a row was chosen, but its quotient is negative; the text shows both operands from the
  // tableau and the quotient kept in the choice.
  const int row = last.row;
  return "Входит столбец " + name + ", но частное строки " + std::to_string(row) + " (" +
         Number(t[0][row]) + " / " + Number(t[last.column][row]) + " = " + Number(last.quotient) +
         ") отрицательно: расчёт выводит «2».\n";
}

}  // namespace cli
