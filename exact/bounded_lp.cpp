// SPDX-License-Identifier: MIT
#include "exact/bounded_lp.h"

#include <stdexcept>
#include <type_traits>

#include "exact/pivot_rules.h"

namespace exact {

template <class T>
bool BoundedLp<T>::Load(const LpBasis& basis) {
  if (!Factorise(basis)) return false;
  SolveValues();
  SolveDuals();
  return true;
}

template <class T>
bool BoundedLp<T>::Factorise(const LpBasis& basis) {
  basis_ = basis;
  const int m = rows;
  position_.fill(-1);
  for (int p = 0; p < m; ++p) position_[basis_.basic[p]] = static_cast<std::int8_t>(p);
  std::array<std::array<T, kMaxRows>, kMaxRows> B;  // B[row][position]
  for (int r = 0; r < m; ++r) {
    for (int p = 0; p < m; ++p) B[r][p] = Column(r, basis_.basic[p]);
  }
  if (m == 1) {
    det_ = B[0][0];
    adj_[0][0] = 1;
  } else if (m == 2) {
    det_ = B[0][0] * B[1][1] - B[0][1] * B[1][0];
    adj_[0][0] = B[1][1];
    adj_[0][1] = -B[0][1];
    adj_[1][0] = -B[1][0];
    adj_[1][1] = B[0][0];
  } else {
    // adj[p][r] is the cofactor of B[r][p].
    for (int r = 0; r < 3; ++r) {
      for (int p = 0; p < 3; ++p) {
        const int r1 = r == 0 ? 1 : 0, r2 = r == 2 ? 1 : 2;
        const int p1 = p == 0 ? 1 : 0, p2 = p == 2 ? 1 : 2;
        const T minor = B[r1][p1] * B[r2][p2] - B[r1][p2] * B[r2][p1];
        adj_[p][r] = (r + p) % 2 == 0 ? minor : T(-minor);
      }
    }
    det_ = B[0][0] * adj_[0][0] + B[0][1] * adj_[1][0] + B[0][2] * adj_[2][0];
  }
  if (sgn(det_) == 0) {
    if (meter != nullptr) meter->Charge(SolveWork());
    return false;
  }
  if (sgn(det_) < 0) {
    det_ = -det_;
    for (int p = 0; p < m; ++p) {
      for (int r = 0; r < m; ++r) adj_[p][r] = -adj_[p][r];
    }
  }
  return true;
}

template <class T>
void BoundedLp<T>::SolveDuals() {
  const int m = rows;
  for (int r = 0; r < m; ++r) {
    y_[r] = 0;
    for (int p = 0; p < m; ++p) {
      const int v = basis_.basic[p];
      if (!IsSlack(v) && sgn(c[v]) != 0) y_[r] += c[v] * adj_[p][r];
    }
  }
  if (meter != nullptr) meter->Charge(SolveWork());
}

template <class T>
void BoundedLp<T>::Rebound() {
  SolveValues();
  if (meter != nullptr) meter->Charge(SolveWork());
}

template <class T>
void BoundedLp<T>::SolveValues() {
  const int m = rows;
  // The products outside the basis away from 0 move the right-hand side and earn their part of
  // the objective; in a search most stand at a lower bound of 0.
  for (int r = 0; r < m; ++r) rhs_[r] = bound_scale * b[r];
  off_basis_profit_ = 0;
  for (int j = 0; j < products; ++j) {
    if (position_[j] < 0) MoveOffBasis(j, BoundOf(j), 1);
  }
  SolveBasicValues();
}

template <class T>
void BoundedLp<T>::MoveOffBasis(int product, const T& bound, int way) {
  if (sgn(bound) == 0) return;
  // In place, so that GMP's integers take one fused step and no temporary.
  for (int r = 0; r < rows; ++r) {
    if (sgn(a[r][product]) == 0) continue;
    if (way > 0) {
      rhs_[r] -= a[r][product] * bound;
    } else {
      rhs_[r] += a[r][product] * bound;
    }
  }
  if (sgn(c[product]) == 0) return;
  if (way > 0) {
    off_basis_profit_ += c[product] * bound;
  } else {
    off_basis_profit_ -= c[product] * bound;
  }
}

template <class T>
void BoundedLp<T>::SolveBasicValues() {
  for (int p = 0; p < rows; ++p) {
    z_[p] = 0;
    for (int r = 0; r < rows; ++r) z_[p] += adj_[p][r] * rhs_[r];
  }
}

template <class T>
std::int64_t BoundedLp<T>::SolveWork() const {
  const int m = rows;
  // The adjugate and the column entries are of the determinant's size. The pricing multiplies
  // the duals, which carry the profits' length, and the ratio tests the values, which carry the
  // bounds': those operations are weighed by the longer of them.
  const T* longest = &det_;
  const auto size = [](const T& v) { return Limbs(v); };
  for (int r = 0; r < m; ++r) {
    if (size(y_[r]) > size(*longest)) longest = &y_[r];
    if (size(z_[r]) > size(*longest)) longest = &z_[r];
  }
  const int short_operations = m * m * m + 2 * m * Variables() + 8;
  const int long_operations = 2 * m * Variables() + 2 * m * m;
  return short_operations * OperationWeight(det_) +
         long_operations * OperationWeight(*longest, det_);
}

template <class T>
Fraction<T> BoundedLp<T>::Reduced(int variable) const {
  if (PositionOf(variable) >= 0) return {};
  return {ReducedNumerator(variable), det_};
}

template <class T>
Fraction<T> BoundedLp<T>::Objective() const {
  T sum = off_basis_profit_ * det_;
  for (int p = 0; p < rows; ++p) {
    const int v = basis_.basic[p];
    if (!IsSlack(v) && sgn(c[v]) != 0) sum += c[v] * z_[p];
  }
  return {sum, det_ * bound_scale};
}

template <class T>
bool BoundedLp<T>::PrimalFeasible() const {
  T amount;
  for (int p = 0; p < rows; ++p) {
    if (Violation(p, amount) != 0) return false;
  }
  return true;
}

template <class T>
bool BoundedLp<T>::DualFeasible() const {
  for (int v = 0; v < Variables(); ++v) {
    if (PositionOf(v) >= 0 || IsFixed(v)) continue;
    const int d = sgn(ReducedNumerator(v));
    // A product at its upper bound can only fall, so a negative reduced profit would improve the
    // plan there; at a lower bound a positive one would.
    if (AtUpper(v) ? d < 0 : d > 0) return false;
  }
  return true;
}

template <class T>
bool BoundedLp<T>::Pivot(int position, int entering, bool leaves_at_upper) {
  LpBasis next = basis_;
  const int leaving = next.basic[position];
  next.basic[position] = entering;
  if (!IsSlack(leaving)) next.at_upper[leaving] = leaves_at_upper;
  if (!IsSlack(entering)) next.at_upper[entering] = false;
  // Of the right-hand side only the terms of the two variables that change places move: the
  // entering one's bound leaves it, the leaving one's joins it. A singular basis here is an
  // engine fault (see Require), after which nothing reads the values.
  if (!IsSlack(entering)) MoveOffBasis(entering, BoundOf(entering), -1);
  if (!IsSlack(leaving)) {
    MoveOffBasis(leaving, leaves_at_upper ? upper[leaving] : lower[leaving], 1);
  }
  if (!Factorise(next)) return false;
  SolveBasicValues();
  SolveDuals();
  return true;
}

// A pivot on a non-zero alpha keeps the basis regular: a singular one is an engine fault.
inline void Require(bool regular) {
  if (!regular) throw std::logic_error("a pivot made the engine's basis singular");
}

template <class T>
typename BoundedLp<T>::Status BoundedLp<T>::PrimalSimplex() {
  for (int pivots = 0;; ++pivots) {
    if (meter != nullptr && meter->Exhausted()) return Status::kBudgetSpent;
    const PrimalEntering entering = ChoosePrimalEntering(*this, pivots >= pivots_before_bland);
    if (entering.variable < 0) return Status::kOptimal;
    const PrimalLeaving leaving = ChoosePrimalLeaving(*this, entering);
    if (leaving.blocking < 0) return Status::kUnbounded;
    if (leaving.position < 0) {
      // The entering product crosses to its opposite bound and the basic set stays as it is, but
      // the basic values change, so the basis is loaded again.
      LpBasis flipped = basis_;
      flipped.at_upper[entering.variable] = !flipped.at_upper[entering.variable];
      Require(Load(flipped));
    } else {
      Require(Pivot(leaving.position, entering.variable, leaving.to_upper));
    }
  }
}

template <class T>
typename BoundedLp<T>::Status BoundedLp<T>::DualSimplex() {
  for (int pivots = 0;; ++pivots) {
    if (meter != nullptr && meter->Exhausted()) return Status::kBudgetSpent;
    const DualLeaving leaving = ChooseDualLeaving(*this, pivots >= pivots_before_bland);
    if (leaving.position < 0) return Status::kOptimal;
    const int entering = ChooseDualEntering(*this, leaving);
    if (entering < 0) return Status::kInfeasible;
    Require(Pivot(leaving.position, entering, leaving.side > 0));
  }
}

template <class T>
typename BoundedLp<T>::Status BoundedLp<T>::Optimise() {
  if (!PrimalFeasible()) {
    if (!DualFeasible()) {
      // The bounds first, with every reduced profit 0, then the objective again.
      const std::array<T, kMaxProducts> objective = c;
      // With c all zero the duals and reduced profits are 0, so any regular basis is dual feasible
      // and the dual simplex may start from it.
      c.fill(T(0));
      Require(Load(basis_));
      const Status found = DualSimplex();
      c = objective;
      // The duals were computed from the zero objective and must be rebuilt, also when the search
      // failed, so that the caller finds figures matching c.
      Require(Load(basis_));
      if (found != Status::kOptimal) return found;
    } else {
      return DualSimplex();
    }
  }
  return PrimalSimplex();
}

template class BoundedLp<Int64>;
template class BoundedLp<Int128>;
template class BoundedLp<mpz_class>;

}  // namespace exact
