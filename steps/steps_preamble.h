// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "exact/exact_problem.h"

namespace steps {

// What a learner looks at, before the first tableau: the programme with the tableau's own
// figures, what its rows and columns are, and why the profit row's right-hand side is the profit
// with its sign turned. Both kinds of steps open with it. Wrapped to the line width.
std::string ProgrammeText(const exact::ExactProblem& problem, char separator);

// The method's rules, in its own words.
std::string FloatRulesText();

// The steps in fractions: what they are, and the method's rules.
std::string ExactRulesText();

// What a pivot does to the rows: "Строку 4 делим на 16,6667; из остальных строк вычитаем её,
// умноженную на их элемент в столбце x2.", the element as the steps write it.
std::string RowOperationText(int row, const std::string& element, int column, int products);

// The closing note on how the program computes: the run's doubles, its ratio test and the
// exact stage; and the same for the steps in fractions.
std::string FloatArithmeticText();
std::string ExactArithmeticText();

}  // namespace steps
