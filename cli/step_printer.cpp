// SPDX-License-Identifier: MIT
#include "cli/step_printer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "cli/output.h"
#include "runtime/extended_arithmetic.h"

namespace cli {

namespace {

constexpr int kWidth = 13;

std::string ColumnName(int column) {
  if (column == 0) return "b";
  const int n = solver::ProductCount;
  return column <= n ? "x" + std::to_string(column) : "s" + std::to_string(column - n);
}

std::string RowName(int row) {
  if (row == 1) return "штамповка";
  if (row == 2) return "отделка";
  return "сборка " + std::to_string(row - 2);
}

std::string Cell(const std::string& text) {
  // Right-aligned in kWidth columns of characters (Cyrillic letters take two bytes each).
  std::size_t characters = 0;
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
  const std::size_t pad = characters < kWidth ? kWidth - characters : 1;
  return std::string(pad, ' ') + text;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value == 0.0 ? 0.0 : value);
  return text;
}

}  // namespace

void StepPrinter::Started() {
  WriteStandardOutput("Шаг 0: исходная таблица\n");
  PrintTableau();
}

void StepPrinter::Pivoted(int column, int row) {
  // The quotient of the ratio test, from the tableau before the pivot, as the run forms it.
  const double quotient =
      platform::StoreDouble(platform::Extended(previous_[0][row]) / previous_[column][row]);
  ++step_;
  WriteStandardOutput("\nШаг " + std::to_string(step_) + ": входит столбец " + ColumnName(column) +
                      ", выходит строка " + std::to_string(row) + " (" + RowName(row) +
                      "), отношение " + Number(quotient) + "\n");
  PrintTableau();
}

void StepPrinter::PrintTableau() {
  std::memcpy(previous_, solver::Tableau, sizeof previous_);
  const int last = solver::LastColumn();
  std::string text = Cell("");
  for (int c = 0; c <= last; ++c) text += Cell(ColumnName(c));
  text += "\n";
  for (int r = 0; r <= solver::ConstraintRowCount(); ++r) {
    text += Cell(r == 0 ? "прибыль"
                        : ColumnName(solver::BasisColumn[r]) + " (" + std::to_string(r) + ")");
    for (int c = 0; c <= last; ++c) text += Cell(Number(solver::Tableau[c][r]));
    text += "\n";
  }
  WriteStandardOutput(text);
}

}  // namespace cli
