// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "exact/enclosure.h"
#include "exact/figure_kind.h"
#include "exact/fraction.h"
#include "exact/work_meter.h"
#include "solver/product_limit.h"

namespace exact {

// Which variables a basis holds: variables 0..N-1 are the products, N..N+M-1 the rows' slacks.
// A product outside the basis stands at its lower bound, or at its upper one where at_upper.
struct LpBasis {
  static constexpr int kMaxRows = 3;
  static constexpr int kMaxProducts = solver::kMaxProducts;
  std::array<int, kMaxRows> basic{};
  std::array<bool, kMaxProducts> at_upper{};
  bool operator==(const LpBasis&) const = default;
};

// The programme's small linear programme in whole numbers:
//   maximise  c x   subject to  a x + s = b, s >= 0 (one slack a row),  lower <= x <= upper,
// the bounds being whole numbers over bound_scale and upper absent where !bounded_above. It has
// the two shop rows and at most one more (the profit row of a search), so every basis is at most
// a 3 x 3 system, solved fraction-free by its adjugate: each figure below is exact.
template <class T>
class BoundedLp {
 public:
  static constexpr int kMaxRows = LpBasis::kMaxRows;
  static constexpr int kMaxProducts = LpBasis::kMaxProducts;
  enum class Status { kOptimal, kUnbounded, kInfeasible, kBudgetSpent };

  int products = 0;
  int rows = 0;
  std::array<std::array<T, kMaxProducts>, kMaxRows> a{};
  std::array<T, kMaxRows> b{};
  std::array<T, kMaxProducts> c{};
  std::array<T, kMaxProducts> lower{}, upper{};
  std::array<bool, kMaxProducts> bounded_above{};
  T bound_scale = 1;
  WorkMeter* meter = nullptr;  // charged for every basis solve, where set
  // Pivots made by the largest-profit rule before Bland's rule takes over, so that no run can
  // cycle; a test may lower it to see the switch.
  static constexpr int kPivotsBeforeBland = 50;
  int pivots_before_bland = kPivotsBeforeBland;

  int Variables() const { return products + rows; }
  bool IsSlack(int variable) const { return variable >= products; }

  // Solves the basis system (the warm start, and the step after every pivot). False when the
  // basis is singular.
  [[nodiscard]] bool Load(const LpBasis& basis);
  // The same for the loaded basis after a change of bounds alone: only the values move. It
  // charges the meter as Load would.
  void Rebound();
  // The work units a solve of the loaded basis costs, with the pricing and ratio tests that read
  // it: what Load charges the meter.
  std::int64_t SolveWork() const;
  const LpBasis& Basis() const { return basis_; }
  int PositionOf(int variable) const;  // -1 when not basic

  Fraction<T> Value(int variable) const { return ValueOf<T>(variable); }
  // Intervals around Value and Alpha, from their figures' leading bits.
  Enclosure ValueEnclosure(int variable) const { return ValueOf<Enclosure>(variable); }
  Enclosure AlphaEnclosure(int position, int variable) const {
    return AlphaOf<Enclosure>(position, variable);
  }
  Fraction<T> Reduced(int variable) const;  // what one more unit of it earns; 0 when basic
  Fraction<T> Objective() const;            // for the profits c as they were at the last Load
  // Entry (B^-1 A)[position][variable]: how fast the basic variable at the position falls as
  // the variable grows.
  Fraction<T> Alpha(int position, int variable) const { return AlphaOf<T>(position, variable); }

  bool PrimalFeasible() const;
  bool DualFeasible() const;

  // Pivots from a primal feasible basis to the optimum (largest reduced profit first, Bland's
  // rule after a run of pivots), or from a dual feasible one until the bounds hold. Where the
  // meter's budget runs out they stop with kBudgetSpent.
  [[nodiscard]] Status PrimalSimplex();
  [[nodiscard]] Status DualSimplex();
  // From any regular basis: the bounds first (the dual simplex on a zero objective), then the
  // optimum.
  [[nodiscard]] Status Optimise();

  // What the pivot rules read, every figure times det (and the values times bound_scale too).
  const T& Det() const { return det_; }
  T AlphaNumerator(int position, int variable) const {
    return AlphaNumeratorOf<T>(position, variable);
  }
  T ReducedNumerator(int variable) const { return ReducedNumeratorOf<T>(variable); }
  // An interval around ReducedNumerator, from its terms' leading bits.
  Enclosure ReducedNumeratorEnclosure(int variable) const {
    return ReducedNumeratorOf<Enclosure>(variable);
  }
  const T& BasicNumerator(int position) const { return z_[position]; }
  T LowerNumerator(int variable) const {
    return IsSlack(variable) ? T(0) : T(lower[variable] * det_);
  }
  // -1 below its lower bound, 1 above its upper one, 0 within; amount is how far, times det.
  int Violation(int position, T& amount) const;
  // A product whose bounds meet: it never moves.
  bool IsFixed(int variable) const {
    return !IsSlack(variable) && bounded_above[variable] && upper[variable] == lower[variable];
  }
  bool AtUpper(int variable) const { return !IsSlack(variable) && basis_.at_upper[variable]; }

 private:
  // The reads above, each written once over the figures' kind (see figure_kind.h).
  template <class V>
  V ReducedNumeratorOf(int variable) const;
  template <class V>
  V AlphaNumeratorOf(int position, int variable) const;
  template <class V>
  auto AlphaOf(int position, int variable) const {
    return Over<V>(AlphaNumeratorOf<V>(position, variable), V(As<V>(det_)));
  }
  template <class V>
  auto ValueOf(int variable) const;

  T Column(int row, int variable) const {
    return IsSlack(variable) ? T(variable - products == row ? 1 : 0) : a[row][variable];
  }
  T BoundOf(int product) const {
    return basis_.at_upper[product] ? upper[product] : lower[product];
  }
  [[nodiscard]] bool Pivot(int position, int entering, bool leaves_at_upper);
  // Load's steps: the basis and its adjugate (false, the meter charged, where it is singular);
  // the right-hand side and the values; the duals, the meter charged.
  [[nodiscard]] bool Factorise(const LpBasis& basis);
  void SolveValues();
  void SolveDuals();
  // A product's terms at the bound, in the right-hand side and in what the products outside the
  // basis earn: put in where it leaves the basis for that bound (way 1), taken out where it
  // enters the basis from it (-1).
  void MoveOffBasis(int product, const T& bound, int way);
  void SolveBasicValues();  // z_ from rhs_, through the adjugate

  LpBasis basis_;
  // Each variable's place in the basis, -1 outside it: the pricing asks it of every variable.
  std::array<std::int8_t, kMaxProducts + kMaxRows> position_{};
  T det_;                                              // > 0
  std::array<std::array<T, kMaxRows>, kMaxRows> adj_;  // B^-1 = adj / det
  std::array<T, kMaxRows> z_;                          // the basic values times det * bound_scale
  std::array<T, kMaxRows> y_;                          // the duals times det
  std::array<T, kMaxRows> rhs_;  // b less the products outside the basis at their bounds
  T off_basis_profit_;           // what those products earn there
};

// The small reads the pivot rules make in their loops, here so that they inline there.
template <class T>
inline int BoundedLp<T>::PositionOf(int variable) const {
  return position_[variable];
}

template <class T>
template <class V>
inline V BoundedLp<T>::ReducedNumeratorOf(int variable) const {
  if (IsSlack(variable)) return -As<V>(y_[variable - products]);
  V d = As<V>(det_) * As<V>(c[variable]);
  for (int r = 0; r < rows; ++r) {
    if (sgn(a[r][variable]) != 0) d -= As<V>(y_[r]) * As<V>(a[r][variable]);
  }
  return d;
}

template <class T>
template <class V>
inline V BoundedLp<T>::AlphaNumeratorOf(int position, int variable) const {
  V sum = V();
  for (int r = 0; r < rows; ++r) {
    const T column = Column(r, variable);
    if (sgn(column) != 0) sum += As<V>(adj_[position][r]) * As<V>(column);
  }
  return sum;
}

template <class T>
template <class V>
inline auto BoundedLp<T>::ValueOf(int variable) const {
  using Value = decltype(Over<V>(V(), V()));
  const int p = PositionOf(variable);
  if (p >= 0) return Over<V>(V(As<V>(z_[p])), As<V>(det_) * As<V>(bound_scale));
  if (IsSlack(variable)) return Value();
  return Over<V>(V(As<V>(BoundOf(variable))), V(As<V>(bound_scale)));
}

template <class T>
inline int BoundedLp<T>::Violation(int position, T& amount) const {
  const int v = basis_.basic[position];
  const T low = LowerNumerator(v);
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

extern template class BoundedLp<Int64>;
extern template class BoundedLp<Int128>;
extern template class BoundedLp<mpz_class>;

}  // namespace exact
