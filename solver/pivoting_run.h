// SPDX-License-Identifier: MIT
#pragma once

#include "solver/step_choice.h"

namespace solver {

// Pivots that a float run may make; a terminating run needs a few dozen at most.
inline constexpr int kPivotLimit = 10000;

// How the float run's pivoting ended.
enum class FloatRunEnd {
  kOptimal,     // no positive objective-row entry
  kUnbounded,   // a step met no usable limiting row: the "2" case, recorded, not shown
  kPivotBound,  // pivot_limit pivots made without finishing
};

// Watches a float run: the tableau as set up, then each pivot as it is made.
class PivotObserver {
 public:
  virtual ~PivotObserver() = default;
  virtual void Started() = 0;
  // Called after the pivot on Tableau[column][row]; the tableau holds its result.
  virtual void Pivoted(int column, int row) = 0;
  // Called once a basis has repeated: the steps from here on follow Bland's rule.
  virtual void BlandRuleFromHere() {}
  // Called once the run ends; the tableau holds its last state. last is the choice of the step
  // that finished it (none at the pivot bound): the column without a usable row, for "2".
  virtual void Finished(FloatRunEnd, const StepChoice& /*last*/) {}
};

// Pivots the tableau until a step reports the run finished. Steps follow Itteracia until a pivot
// brings back a basis the run has had before; from then on they follow BlandChoice, so the run
// cannot cycle. The "2" a step would show is recorded instead; the exact stage decides what is
// shown. An overflow raises EOverflow carrying the cell with the largest entry (FailedCell).
FloatRunEnd RunPivoting(int pivot_limit = kPivotLimit, PivotObserver* observer = nullptr);

}  // namespace solver
