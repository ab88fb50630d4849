// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "exact/basis_solution.h"
#include "exact/bounded_lp.h"
#include "exact/fraction.h"

// Every rule that picks a pivot in exact arithmetic, in one place: the replay of the float run's
// rules on the tableau, and the engine's own on the bounded programme.
namespace exact {

// The float run's rules, as they apply in exact arithmetic.

// The entering column: the largest positive objective-row entry, the rightmost of equal ones;
// under Bland's rule the first positive one. 0 when none is positive (optimal).
template <class T>
int ReplayEnteringColumn(const BasisSolution<T>& solution, bool bland);

// The leaving row for the entering column's entries (column[r], r >= 1): the smallest quotient
// among rows with a positive entry, ties to the lowest row, or under Bland's rule to the row
// whose basic column is lowest. 0 when no row is eligible (unbounded).
template <class T>
int ReplayLeavingRow(const BasisSolution<T>& solution, const RowFigures<Fraction<T>>& column,
                     bool bland);
// The same for the entering column's number, its entries formed only where the choice needs them.
template <class T>
int ReplayLeavingRow(const BasisSolution<T>& solution, int column, bool bland);

// The engine's rules, on a loaded basis of the bounded programme. Variables 0..N-1 are the
// products, N.. the rows' slacks.

// Primal pricing: the non-basic variable whose reduced profit, in the direction it may move,
// is largest (the lowest of equal ones); under Bland's rule the lowest that improves at all.
struct PrimalEntering {
  int variable = -1;  // -1: none improves, the basis is optimal
  int direction = 0;  // 1 up from its lower bound, -1 down from its upper one
};
template <class T>
PrimalEntering ChoosePrimalEntering(const BoundedLp<T>& lp, bool bland);

// Primal ratio test: the first variable to meet a bound as the entering one moves, a basic one
// or the entering one's own other bound; ties to the lowest variable.
struct PrimalLeaving {
  int blocking = -1;      // the variable that meets its bound; -1: none does, unbounded
  int position = -1;      // its basis position; -1 when it is the entering variable itself
  bool to_upper = false;  // it leaves at its upper bound
};
template <class T>
PrimalLeaving ChoosePrimalLeaving(const BoundedLp<T>& lp, const PrimalEntering& entering);

// Dual pricing: the basic variable furthest outside its bounds; under Bland's rule the lowest
// variable outside them.
struct DualLeaving {
  int position = -1;  // -1: every bound holds
  int side = 0;       // -1 below its lower bound, 1 above its upper one
};
template <class T>
DualLeaving ChooseDualLeaving(const BoundedLp<T>& lp, bool bland);

// Dual ratio test: the entering variable that keeps every reduced profit on its side, the
// smallest |reduced| / |alpha| among those that move the leaving variable toward its bound (the
// lowest of equal ones). -1 when none does: the bounds cannot all hold.
template <class T>
int ChooseDualEntering(const BoundedLp<T>& lp, const DualLeaving& leaving);

}  // namespace exact
