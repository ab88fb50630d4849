// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "planner/plan_picture.h"
#include "steps/step_account.h"

namespace steps {

// The simplex method's path on the plane of two products: the exact basic solution of each of
// the run's tableaux ("0" at the origin, "1" after the first pivot, …), then of the exact stage's
// own pivots ("т1", …; "т0" where it starts again from the origin). A basis that is singular in
// fractions, or whose solution fits no plan, is left out.
struct StepPath {
  std::vector<planner::PathVertex> vertices;
  std::vector<int> run_vertex;    // [the run's tableau k]: its vertex, or -1
  std::vector<int> exact_vertex;  // [the exact stage's pivots made]: its vertex, or -1
};

StepPath PathOf(StepAccount& account);

}  // namespace steps
