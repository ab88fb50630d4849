// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "exact/exact_problem.h"

namespace steps {

// What a learner looks at, before the first tableau: the programme with the tableau's own
// figures, what its rows and columns are, and why the profit row's right-hand side is the profit
// with its sign turned. Both kinds of steps open with it. Wrapped to the line width.
std::string ProgrammeText(const exact::ExactProblem& problem, char separator);

// The rules the float run follows, with its ratio test as it works in extended arithmetic.
std::string FloatRulesText();

// The rules of the exact steps: the float run's pivots replayed in fractions, then the exact
// stage's own.
std::string ExactRulesText();

}  // namespace steps
