// SPDX-License-Identifier: MIT
#include "exact/bounded_lp.h"

namespace exact {

namespace {

// Pivots made by the largest-profit rule before Bland's rule takes over, so no run can cycle.
constexpr int kPivotsBeforeBland = 50;

template <class T>
T Magnitude(const T& v) {
  return sgn(v) < 0 ? T(-v) : v;
}

}  // namespace

template <class T>
bool BoundedLp<T>::Load(const LpBasis& basis) {
  basis_ = basis;
  const int m = rows;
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
  if (meter != nullptr) {
    // The solve, and the pricing and ratio tests that read it.
    meter->Charge((m * m * m + 4 * m * Variables() + 8) * OperationWeight(det_));
  }
  if (sgn(det_) == 0) return false;
  if (sgn(det_) < 0) {
    det_ = -det_;
    for (int p = 0; p < m; ++p) {
      for (int r = 0; r < m; ++r) adj_[p][r] = -adj_[p][r];
    }
  }
  std::array<T, kMaxRows> rhs;
  for (int r = 0; r < m; ++r) {
    rhs[r] = bound_scale * b[r];
    for (int j = 0; j < products; ++j) {
      if (PositionOf(j) < 0 && sgn(a[r][j]) != 0) rhs[r] -= a[r][j] * BoundOf(j);
    }
  }
  for (int p = 0; p < m; ++p) {
    z_[p] = 0;
    for (int r = 0; r < m; ++r) z_[p] += adj_[p][r] * rhs[r];
  }
  for (int r = 0; r < m; ++r) {
    y_[r] = 0;
    for (int p = 0; p < m; ++p) {
      const int v = basis_.basic[p];
      if (!IsSlack(v) && sgn(c[v]) != 0) y_[r] += c[v] * adj_[p][r];
    }
  }
  return true;
}

template <class T>
int BoundedLp<T>::PositionOf(int variable) const {
  for (int p = 0; p < rows; ++p) {
    if (basis_.basic[p] == variable) return p;
  }
  return -1;
}

template <class T>
Fraction<T> BoundedLp<T>::Value(int variable) const {
  const int p = PositionOf(variable);
  if (p >= 0) return {z_[p], det_ * bound_scale};
  if (IsSlack(variable)) return {};
  return {BoundOf(variable), bound_scale};
}

template <class T>
T BoundedLp<T>::ReducedNumerator(int variable) const {
  if (IsSlack(variable)) return -y_[variable - products];
  T d = det_ * c[variable];
  for (int r = 0; r < rows; ++r) {
    if (sgn(a[r][variable]) != 0) d -= y_[r] * a[r][variable];
  }
  return d;
}

template <class T>
Fraction<T> BoundedLp<T>::Reduced(int variable) const {
  if (PositionOf(variable) >= 0) return {};
  return {ReducedNumerator(variable), det_};
}

template <class T>
Fraction<T> BoundedLp<T>::Objective() const {
  T sum = 0;
  for (int j = 0; j < products; ++j) {
    if (sgn(c[j]) == 0) continue;
    const int p = PositionOf(j);
    sum += p >= 0 ? T(c[j] * z_[p]) : T(c[j] * BoundOf(j) * det_);
  }
  return {sum, det_ * bound_scale};
}

template <class T>
T BoundedLp<T>::Numerator(int position, int variable) const {
  T sum = 0;
  for (int r = 0; r < rows; ++r) {
    const T column = Column(r, variable);
    if (sgn(column) != 0) sum += adj_[position][r] * column;
  }
  return sum;
}

template <class T>
Fraction<T> BoundedLp<T>::Alpha(int position, int variable) const {
  return {Numerator(position, variable), det_};
}

template <class T>
int BoundedLp<T>::Violation(int position, T& amount) const {
  const int v = basis_.basic[position];
  const T low = IsSlack(v) ? T(0) : T(lower[v] * det_);
  if (z_[position] < low) {
    amount = low - z_[position];
    return -1;
  }
  if (!IsSlack(v) && bounded_above[v]) {
    const T high = upper[v] * det_;
    if (z_[position] > high) {
      amount = z_[position] - high;
      return 1;
    }
  }
  return 0;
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
    if (PositionOf(v) >= 0 || (!IsSlack(v) && Fixed(v))) continue;
    const int d = sgn(ReducedNumerator(v));
    const bool up = !IsSlack(v) && basis_.at_upper[v];
    if (up ? d < 0 : d > 0) return false;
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
  return Load(next);
}

template <class T>
typename BoundedLp<T>::Status BoundedLp<T>::PrimalSimplex() {
  for (int pivots = 0;; ++pivots) {
    if (meter != nullptr && meter->Exhausted()) return Status::kBudgetSpent;
    const bool bland = pivots >= kPivotsBeforeBland;
    int entering = -1, direction = 0;
    T largest = 0;
    for (int v = 0; v < Variables(); ++v) {
      if (PositionOf(v) >= 0 || (!IsSlack(v) && Fixed(v))) continue;
      const T d = ReducedNumerator(v);
      const bool up = !IsSlack(v) && basis_.at_upper[v];
      if (up ? sgn(d) >= 0 : sgn(d) <= 0) continue;
      if (entering < 0 || (!bland && Magnitude(d) > largest)) {
        entering = v;
        direction = up ? -1 : 1;
        largest = Magnitude(d);
        if (bland) break;
      }
    }
    if (entering < 0) return Status::kOptimal;

    // The step t at which the first variable meets a bound: a basic one, or the entering one's
    // other bound. Ties go to the lowest variable.
    int position = -1, blocking = -1;
    bool to_upper = false;
    Fraction<T> step;
    const auto consider = [&](int p, int variable, Fraction<T> t, bool upper_bound) {
      const int order = blocking < 0 ? -1 : Compare(t, step);
      if (order < 0 || (order == 0 && variable < blocking)) {
        position = p;
        blocking = variable;
        step = t;
        to_upper = upper_bound;
      }
    };
    for (int p = 0; p < rows; ++p) {
      const T rate = direction > 0 ? Numerator(p, entering) : T(-Numerator(p, entering));
      const int v = basis_.basic[p];
      if (sgn(rate) > 0) {
        const T low = IsSlack(v) ? T(0) : T(lower[v] * det_);
        consider(p, v, Fraction<T>{z_[p] - low, bound_scale * rate}, false);
      } else if (sgn(rate) < 0 && !IsSlack(v) && bounded_above[v]) {
        consider(p, v, Fraction<T>{upper[v] * det_ - z_[p], bound_scale * -rate}, true);
      }
    }
    if (!IsSlack(entering) && bounded_above[entering]) {
      consider(-1, entering, Fraction<T>{upper[entering] - lower[entering], bound_scale}, false);
    }
    if (blocking < 0) return Status::kUnbounded;
    if (position < 0) {
      LpBasis flipped = basis_;
      flipped.at_upper[entering] = !flipped.at_upper[entering];
      Load(flipped);
    } else {
      Pivot(position, entering, to_upper);
    }
  }
}

template <class T>
typename BoundedLp<T>::Status BoundedLp<T>::DualSimplex() {
  for (int pivots = 0;; ++pivots) {
    if (meter != nullptr && meter->Exhausted()) return Status::kBudgetSpent;
    const bool bland = pivots >= kPivotsBeforeBland;
    int position = -1, side = 0;
    T worst = 0, amount;
    for (int p = 0; p < rows; ++p) {
      const int s = Violation(p, amount);
      if (s == 0) continue;
      const bool first = position < 0;
      if (first || (bland ? basis_.basic[p] < basis_.basic[position] : amount > worst)) {
        position = p;
        side = s;
        worst = amount;
      }
    }
    if (position < 0) return Status::kOptimal;

    // The entering variable keeps every reduced profit on its side: the smallest ratio
    // |reduced| / |alpha| among those that move the leaving variable toward its bound.
    int entering = -1;
    T best_d = 0, best_alpha = 1;
    for (int v = 0; v < Variables(); ++v) {
      if (PositionOf(v) >= 0 || (!IsSlack(v) && Fixed(v))) continue;
      const T alpha = Numerator(position, v);
      if (sgn(alpha) == 0) continue;
      const bool up = !IsSlack(v) && basis_.at_upper[v];
      // Raising the variable (from its lower bound) lowers the basic one where alpha > 0.
      const bool raises_basic = up ? sgn(alpha) > 0 : sgn(alpha) < 0;
      if (raises_basic != (side < 0)) continue;
      const T d = Magnitude(ReducedNumerator(v));
      const T m = Magnitude(alpha);
      if (entering < 0 || d * best_alpha < best_d * m) {
        entering = v;
        best_d = d;
        best_alpha = m;
      }
    }
    if (entering < 0) return Status::kInfeasible;
    Pivot(position, entering, side > 0);
  }
}

template <class T>
typename BoundedLp<T>::Status BoundedLp<T>::Optimise() {
  if (!PrimalFeasible()) {
    if (!DualFeasible()) {
      // The bounds first, with every reduced profit 0, then the objective again.
      const std::array<T, kMaxProducts> objective = c;
      c.fill(T(0));
      Load(basis_);
      const Status found = DualSimplex();
      c = objective;
      Load(basis_);
      if (found != Status::kOptimal) return found;
    } else {
      return DualSimplex();
    }
  }
  return PrimalSimplex();
}

template class BoundedLp<Int>;
template class BoundedLp<mpz_class>;

}  // namespace exact
