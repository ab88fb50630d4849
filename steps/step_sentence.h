// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace steps {

// What a pivot rests on, its numbers already written out, for the sentence that tells it.
struct PivotFacts {
  int products = 0;
  int column = 0;              // entering
  int row = 0;                 // leaving
  int leaving_column = 0;      // basic in that row before the pivot
  std::string profit_entry;    // the entering column's profit-row entry
  std::string rhs;             // the leaving row's b
  std::string element;         // the pivot element
  std::string ratio;           // rhs / element
  bool bland = false;          // the run's Bland's rule chose it
  bool exact_stage = false;    // the exact stage's own pivot
  bool largest_entry = true;   // no profit-row entry is larger
  bool entering_tied = false;  // another column's entry is as large
  bool smallest_ratio = true;  // no eligible row's ratio is smaller
  bool leaving_tied = false;   // another eligible row's ratio is the same
  bool tie_to_larger = false;  // of the same ratios, a row with a larger number left
};

// The step in words, as a student reads it: which variable enters and why, which leaves and why,
// with its ratio, and the row operation that follows. "Входит x2: у него наибольший положительный
// элемент строки прибыли (5). Выходит s4 (резерв: Сборка 2): наименьшее отношение 100 / 16,6667 =
// 6. Строку 4 делим на 16,6667; из остальных строк вычитаем её, умноженную на их элемент в столбце
// x2."
std::string StepSentence(const PivotFacts& facts);

}  // namespace steps
