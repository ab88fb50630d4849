// SPDX-License-Identifier: MIT
#include "planner/branch_and_bound.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace planner {

using exact::BoundedLp;
using exact::Fraction;

template <class T>
BranchAndBound<T>::BranchAndBound(exact::BoundedLp<T>& lp, T granularity, int& nodes, Beyond beyond)
    : lp_(lp), granularity_(std::move(granularity)), nodes_(nodes), beyond_(beyond) {
  if (lp_.bound_scale != T(1)) throw std::invalid_argument("branch and bound needs whole bounds");
}

// Works on bounds already written into lp_, so every caller sets them first. Comparing bases lets
// the cheap path run when a child is visited straight after its parent, since both then share the
// loaded basis.
template <class T>
void BranchAndBound<T>::Reload(const exact::LpBasis& basis) {
  // The bounds change, never the basis matrix: a regular basis stays regular, and where it is
  // the one loaded only the values move.
  if (basis == lp_.Basis()) {
    lp_.Rebound();
  } else if (!lp_.Load(basis)) {
    throw std::logic_error("a node's basis is singular");
  }
}

template <class T>
typename BranchAndBound<T>::Bounds BranchAndBound<T>::Current() const {
  return {lp_.lower, lp_.upper, lp_.bounded_above};
}

// Writes the bounds only. The values of the basic variables still belong to the old bounds until
// Reload runs, so the two are called as a pair, in this order.
template <class T>
void BranchAndBound<T>::Apply(const Bounds& bounds) {
  lp_.lower = bounds.lower;
  lp_.upper = bounds.upper;
  lp_.bounded_above = bounds.bounded_above;
}

template <class T>
T BranchAndBound<T>::Ceiling() const {
  const Fraction<T> z = lp_.Objective();
  // A whole plan's objective is a multiple of granularity, so the relaxation's value can be
  // rounded down to one. With z = 47/2 and granularity 5, FloorDiv(47, 10) is 4 and the ceiling is
  // 20, which prunes the node if 20 is already known.
  return exact::FloorDiv(z.num, T(z.den * granularity_)) * granularity_;
}

template <class T>
int BranchAndBound<T>::Fractional() const {
  for (int j = 0; j < lp_.products; ++j) {
    const Fraction<T> x = lp_.Value(j);
    // The fraction need not be in lowest terms: 6/2 counts as whole because 2 divides 6.
    if (!exact::Divides(x.den, x.num)) return j;
  }
  return -1;
}

// Makes no comparison with best itself: the callers have checked that Ceiling() is above
// best_value, and at a whole solution the ceiling is the objective. Both outputs are written after
// every quantity has converted, so a false return leaves them as they were.
template <class T>
bool BranchAndBound<T>::Take(Plan& best, T& best_value) const {
  Plan plan(lp_.products, 0);
  for (int j = 0; j < lp_.products; ++j) {
    const Fraction<T> x = lp_.Value(j);
    if (!exact::ToInt64(T(x.num / x.den), plan[j])) return false;
  }
  const Fraction<T> z = lp_.Objective();
  best = plan;
  best_value = z.num / z.den;
  return true;
}

// Run uses the result as an index without testing for -1. That holds because it asks right after
// Take has failed on the same values.
template <class T>
int BranchAndBound<T>::BeyondInt64() const {
  for (int j = 0; j < lp_.products; ++j) {
    const Fraction<T> x = lp_.Value(j);
    std::int64_t fits = 0;
    if (!exact::ToInt64(T(x.num / x.den), fits)) return j;
  }
  return -1;
}

// Rounding down can break a row as well as a lower bound. The tie-break's profit row has negative
// coefficients: with -3x <= -10, x = 10/3 meets it, but the rounded 3 gives -9 and does not.
template <class T>
bool BranchAndBound<T>::Fits(const std::array<T, exact::LpBasis::kMaxProducts>& x) const {
  for (int j = 0; j < lp_.products; ++j) {
    if (x[j] < lp_.lower[j] || (lp_.bounded_above[j] && x[j] > lp_.upper[j])) return false;
  }
  for (int r = 0; r < lp_.rows; ++r) {
    T load = 0;
    for (int j = 0; j < lp_.products; ++j) load += lp_.a[r][j] * x[j];
    if (load > lp_.b[r]) return false;
  }
  return true;
}

// True also covers the cases where nothing better came of it, so the caller must look at
// best_value, not at the result, to see an improvement.
template <class T>
bool BranchAndBound<T>::Round(Plan& best, T& best_value) {
  const int n = lp_.products;
  const T most = T(std::numeric_limits<std::int64_t>::max());
  const bool cut = beyond_ == Beyond::kCut;
  std::array<T, exact::LpBasis::kMaxProducts> x;
  for (int j = 0; j < n; ++j) {
    const Fraction<T> v = lp_.Value(j);
    x[j] = exact::FloorDiv(v.num, v.den);
    if (x[j] > most && cut) return true;
  }
  if (!Fits(x)) return true;
  // Fill up, the products that earn most first, each as far as every row and its bound allow.
  // Sorted by insertion, which keeps equal ones in product order as a stable sort would, without
  // the buffer std::stable_sort asks of the heap.
  std::array<int, exact::LpBasis::kMaxProducts> order;
  for (int k = 0; k < n; ++k) {
    int at = k;
    for (; at > 0 && lp_.c[order[at - 1]] < lp_.c[k]; --at) order[at] = order[at - 1];
    order[at] = k;
  }
  for (int position = 0; position < n; ++position) {
    const int j = order[position];
    // The order is by falling profit, so the first product that earns nothing ends the filling for
    // all after it.
    if (sgn(lp_.c[j]) <= 0) break;
    // Until limited is true, room is a placeholder and not a limit of zero.
    bool limited = lp_.bounded_above[j];
    T room = limited ? T(lp_.upper[j] - x[j]) : T(0);
    for (int r = 0; r < lp_.rows; ++r) {
      if (sgn(lp_.a[r][j]) <= 0) continue;
      T load = 0;
      for (int k = 0; k < n; ++k) load += lp_.a[r][k] * x[k];
      // The whole units that still fit this row: with capacity 100, load 93 and coefficient 3, two
      // more. The smallest such figure over the rows and the bound is the room. Load is summed
      // anew for each product because the earlier ones have just grown.
      const T fits = exact::FloorDiv(T(lp_.b[r] - load), lp_.a[r][j]);
      room = limited ? std::min(room, fits) : fits;
      limited = true;
    }
    // No row or bound stops this product, so there is no largest amount to add.
    if (!limited) continue;
    // Cutting, a quantity stops at 2^63 - 1 and the filling goes on with the next product.
    if (cut) room = std::min(room, T(most - x[j]));
    if (sgn(room) > 0) x[j] += room;
  }
  T value = 0;
  for (int j = 0; j < n; ++j) value += lp_.c[j] * x[j];
  if (value <= best_value) return true;
  Plan plan(n, 0);
  for (int j = 0; j < n; ++j) {
    if (!exact::ToInt64(x[j], plan[j])) return false;
  }
  best = plan;
  best_value = value;
  return true;
}

// Works on lp_ in place and puts back the bounds and basis it found, whichever way the loop ends.
// A result of kProven means only that the dive met no reason to stop the search; it proves nothing
// about best.
template <class T>
typename BranchAndBound<T>::End BranchAndBound<T>::Dive(Plan& best, T& best_value) {
  const Bounds root = Current();
  const exact::LpBasis basis = lp_.Basis();
  End end = End::kProven;
  // A product rounded down once can turn fractional again at a smaller value, so the number of
  // rounds is capped explicitly.
  for (int depth = 0; depth <= lp_.products; ++depth) {
    if (Ceiling() <= best_value) break;
    const int j = Fractional();
    if (j < 0) {
      // Cutting, a plan beyond 64 bits is left to the search; stopping, it is the answer.
      if (!Take(best, best_value) && beyond_ == Beyond::kStop) end = End::kBeyondInt64;
      break;
    }
    const Fraction<T> v = lp_.Value(j);
    // A value of 7/2 gets the upper bound 3. That makes the present solution infeasible but leaves
    // the reduced profits alone, which is the state the dual simplex starts from.
    lp_.upper[j] = exact::FloorDiv(v.num, v.den);
    lp_.bounded_above[j] = true;
    Reload(lp_.Basis());
    ++nodes_;
    const auto status = lp_.DualSimplex();
    if (status == BoundedLp<T>::Status::kBudgetSpent) {
      end = End::kBudgetSpent;
      break;
    }
    if (status != BoundedLp<T>::Status::kOptimal) break;
  }
  Apply(root);
  Reload(basis);
  return end;
}

// Worked example: with z = 50, best_value 40 and granularity 1, the target is 41 and the room 9. A
// product at lower bound 0 that loses 4 per unit can take FloorDiv(9, 4) = 2 steps, so its upper
// bound becomes 2.
template <class T>
void BranchAndBound<T>::FixByReducedProfit(const T& best_value) {
  // A plan with k more units of a product at its bound earns at most z - |d| k, and a better
  // plan must earn best_value + granularity.
  const Fraction<T> z = lp_.Objective();
  const T target = best_value + granularity_;
  const T room = z.num - target * z.den;  // (z - target) times z.den
  // Even the relaxation misses the target. The bounds stay, and Run drops the root by its ceiling.
  if (sgn(room) < 0) return;
  for (int j = 0; j < lp_.products; ++j) {
    if (lp_.PositionOf(j) >= 0) continue;
    const Fraction<T> d = lp_.Reduced(j);
    if (sgn(d.num) == 0) continue;
    const bool up = lp_.Basis().at_upper[j];
    if (up ? sgn(d.num) < 0 : sgn(d.num) > 0) continue;  // not dual feasible: no claim
    const T magnitude = sgn(d.num) < 0 ? T(-d.num) : d.num;
    const T steps = exact::FloorDiv(T(room * d.den), T(z.den * magnitude));
    // A product at its upper bound can only move down, so its lower bound rises; one at its lower
    // bound gets a nearer upper bound. The bound it stands on is untouched, so the root's solution
    // remains optimal.
    if (up) {
      lp_.lower[j] = std::max(lp_.lower[j], T(lp_.upper[j] - steps));
    } else if (!lp_.bounded_above[j] || lp_.lower[j] + steps < lp_.upper[j]) {
      lp_.upper[j] = lp_.lower[j] + steps;
      lp_.bounded_above[j] = true;
    }
  }
  Reload(lp_.Basis());
}

template <class T>
typename BranchAndBound<T>::End BranchAndBound<T>::Run(Plan& best, T& best_value) {
  ++nodes_;
  switch (lp_.Optimise()) {
    case BoundedLp<T>::Status::kBudgetSpent:
      return End::kBudgetSpent;
    case BoundedLp<T>::Status::kUnbounded:
      return End::kUnbounded;
    case BoundedLp<T>::Status::kInfeasible:
      // No plan lies within these bounds, so nothing can beat the one given.
      return End::kProven;
    case BoundedLp<T>::Status::kOptimal:
      break;
  }
  if (Ceiling() <= best_value) return End::kProven;
  if (!Round(best, best_value)) return End::kBeyondInt64;
  if (const End dived = Dive(best, best_value); dived != End::kProven) return dived;
  FixByReducedProfit(best_value);

  NodeStack stack(spare_stack_);
  stack->push_back({Current(), lp_.Basis()});
  bool root = true;
  while (!stack->empty()) {
    Node node = std::move(stack->back());
    stack->pop_back();
    // The root is already solved in lp_, with the tightened bounds, so it is neither loaded nor
    // counted a second time.
    if (!root) {
      Apply(node.bounds);
      Reload(node.basis);
      ++nodes_;
      const auto status = lp_.DualSimplex();
      if (status == BoundedLp<T>::Status::kBudgetSpent) return End::kBudgetSpent;
      if (status == BoundedLp<T>::Status::kInfeasible) continue;
    }
    root = false;
    if (Ceiling() <= best_value) continue;
    const T most = T(std::numeric_limits<std::int64_t>::max());
    const int j = Fractional();
    if (j < 0) {
      if (Take(best, best_value)) continue;
      if (beyond_ == Beyond::kStop) return End::kBeyondInt64;
      // A whole plan beyond 64 bits: the part of the node within them goes on.
      const int k = BeyondInt64();
      beyond_int64_ = true;
      if (lp_.lower[k] > most) continue;
      Node within{Current(), lp_.Basis()};
      within.bounds.upper[k] = most;
      within.bounds.bounded_above[k] = true;
      stack->push_back(std::move(within));
      continue;
    }
    const Fraction<T> v = lp_.Value(j);
    const T down = exact::FloorDiv(v.num, v.den);
    // At 7/2 the branches are x <= 3 and x >= 4, which lose no whole value. The upper branch is
    // not empty by its bounds: a fractional value below a whole upper bound leaves down + 1 within
    // it.
    Node lower_branch{Current(), lp_.Basis()};
    lower_branch.bounds.upper[j] = beyond_ == Beyond::kCut ? std::min(down, most) : down;
    lower_branch.bounds.bounded_above[j] = true;
    stack->push_back(std::move(lower_branch));
    if (down >= most && beyond_ == Beyond::kCut) {
      beyond_int64_ = true;  // the larger quantities are all beyond 64 bits
      continue;
    }
    Node upper_branch{Current(), lp_.Basis()};
    upper_branch.bounds.lower[j] = down + 1;
    stack->push_back(std::move(upper_branch));  // the larger quantity first
  }
  return beyond_int64_ ? End::kBeyondInt64 : End::kProven;
}

template <class T>
thread_local std::vector<typename BranchAndBound<T>::Node> BranchAndBound<T>::spare_stack_;

// The bodies are in this source file and the header declares these same three as extern, so
// another integer type needs a line in both places.
template class BranchAndBound<exact::Int64>;
template class BranchAndBound<exact::Int128>;
template class BranchAndBound<mpz_class>;

}  // namespace planner
