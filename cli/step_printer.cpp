// SPDX-License-Identifier: MIT
#include "cli/step_printer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/output.h"
#include "cli/tableau_text.h"
#include "runtime/extended_arithmetic.h"
#include "solver/bland_step.h"
#include "solver/iteration.h"

namespace cli {

namespace {

// The ratio test's quotient as the run forms it.
double Quotient(double rhs, double entry) {
  return platform::StoreDouble(platform::Extended(rhs) / entry);
}

}  // namespace

std::string StepPrinter::Number(double value) const {
  char text[40];
  std::snprintf(text, sizeof text, "%.6g", value == 0.0 ? 0.0 : value);
  std::string out = text;
  std::replace(out.begin(), out.end(), '.', separator_);
  return out;
}

void StepPrinter::Remember() {
  std::memcpy(previous_, solver::Tableau, sizeof previous_);
  std::memcpy(previous_basis_, solver::BasisColumn, sizeof previous_basis_);
}

void StepPrinter::Started() {
  Remember();
}

std::string StepPrinter::TableauOf(const double (&tableau)[solver::kMaxColumns][solver::kMaxRows],
                                   const std::uint8_t* basis, int pivot_column,
                                   int pivot_row) const {
  const int m = solver::ConstraintRowCount();
  TableauView view = NamedView(solver::ProductCount, solver::LastColumn(),
                               std::vector<int>(basis, basis + m + 1), pivot_column, pivot_row);
  for (int r = 0; r <= m; ++r) {
    std::vector<std::string> line;
    for (int c = 0; c <= solver::LastColumn(); ++c) line.push_back(Number(tableau[c][r]));
    view.cells.push_back(line);
    const bool eligible = pivot_column >= 0 && r > 0 && tableau[pivot_column][r] > 0.0;
    view.ratios.push_back(eligible ? Number(Quotient(tableau[0][r], tableau[pivot_column][r]))
                                   : "");
  }
  return TableauText(view);
}

void StepPrinter::Pivoted(int column, int row) {
  ++step_;
  WriteStandardOutput((step_ == 1 ? "" : "\n") +
                      PivotHeading("Шаг " + std::to_string(step_), column, previous_basis_[row],
                                   row, Number(previous_[column][row]), solver::ProductCount) +
                      (bland_ ? ", по правилу Бленда" : "") + "\n" +
                      TableauOf(previous_, previous_basis_, column, row));
  Remember();
}

void StepPrinter::Finished(solver::FloatRunEnd end) {
  std::string text = (step_ == 0 ? "" : "\n") + std::string("Итоговая таблица\n") +
                     TableauOf(solver::Tableau, solver::BasisColumn, -1, -1);
  switch (end) {
    case solver::FloatRunEnd::kOptimal: {
      std::vector<std::string> quantities;
      for (int i = 1; i <= solver::ProductCount; ++i) {
        double value = 0.0;
        for (int r = 1; r <= solver::ConstraintRowCount(); ++r)
          if (solver::BasisColumn[r] == i) value = solver::Tableau[0][r];
        quantities.push_back(Number(value));
      }
      text += OptimumText(quantities, Number(-solver::Tableau[0][0]));
      break;
    }
    case solver::FloatRunEnd::kUnbounded:
      text += StopReason();
      break;
    case solver::FloatRunEnd::kPivotBound:
      text += "Расчёт остановлен после " + std::to_string(step_) + " шагов без результата.\n";
      break;
  }
  WriteStandardOutput(text);
}

// Why a step met no usable row, with the column it chose: the rule the run followed then.
std::string StepPrinter::StopReason() const {
  const auto& t = solver::Tableau;
  const int column = bland_ ? solver::BlandColumn() : solver::ItteraciaColumn();
  const std::string name = ColumnName(column, solver::ProductCount);
  int row = 0;
  double smallest = 0.0;
  for (int r = 1; r <= solver::ConstraintRowCount(); ++r) {
    if (t[column][r] <= 0.0) continue;
    const double quotient = Quotient(t[0][r], t[column][r]);
    if (row == 0 || quotient < smallest) {
      row = r;
      smallest = quotient;
    }
  }
  if (row == 0) {
    return "В столбце " + name +
           " нет положительных элементов: план может расти без ограничения, расчёт выводит "
           "«2».\n";
  }
  return "Входит столбец " + name + ", но частное строки " + std::to_string(row) + " (" +
         Number(t[0][row]) + " / " + Number(t[column][row]) + " = " + Number(smallest) +
         ") отрицательно: расчёт выводит «2».\n";
}

}  // namespace cli
