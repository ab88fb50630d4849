// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <vector>

#include "exact/fraction.h"
#include "exact/shop_model.h"

namespace exact {

// A basis as the float run's tableau holds it: entry r (constraint rows 1..N + 2) names the
// column basic in row r; entry 0 is unused. Columns: 1..N the products, N + 1 and N + 2 the
// stamping and finishing shops' slacks, N + 2 + k line k's slack.
using TableauBasis = std::vector<int>;

// What a basis means for the programme, found by solving its small system. In such a basis
// every product is basic with its line's slack (free), basic without it (at its line's bound),
// or not basic (at 0); the free products and the shops' basic slacks are two, and a 2 x 2 system
// over the shop rows decides them. Every figure is exact and in the tableau's own units.
template <class T>
class BasisSolution {
 public:
  // False when the basis is singular.
  bool Solve(const ShopModel<T>& model, const TableauBasis& basis);

  int Products() const { return n_; }
  int Rows() const { return n_ + 2; }
  int LastColumn() const { return 2 * n_ + 2; }
  int BasicColumn(int row) const { return basis_[row]; }
  TableauBasis Basis() const { return TableauBasis(basis_.begin(), basis_.begin() + Rows() + 1); }

  // The right-hand side of constraint row r: the value of its basic variable.
  Fraction<T> RowValue(int row) const;
  bool Feasible() const;
  // The objective-row entry of a column: what one unit of it brought into the plan earns.
  Fraction<T> ReducedProfit(int column) const;
  bool Optimal() const;
  // The column of the tableau, row by row (entry 0 unused): how fast each basic variable falls
  // as the column's variable grows.
  std::vector<Fraction<T>> Column(int column) const;
  Fraction<T> Quantity(int product) const;  // 1..N
  Fraction<T> Profit() const;
  // The dual value of constraint row r: what one more per cent of its capacity would earn.
  Fraction<T> ShadowPrice(int row) const;

 private:
  enum class Kind { kFree, kAtLine, kAtZero };
  struct Member {  // of the 2 x 2 system: a free product, or a shop's slack
    bool slack;
    int index;  // product 0..N-1, or shop 0..1
  };

  // sum_r adj[f][r] v[r]
  T AdjTimes(int f, const std::array<T, 2>& v) const;
  std::array<T, 2> ShopColumn(int product) const;
  int MemberOfProduct(int product) const;  // -1 when not free
  int MemberOfSlack(int shop) const;       // -1 when not basic
  Fraction<T> LineSlackOfFree(int product) const;
  T ReducedNumerator(int product) const;  // det P_k - Y A_k

  const ShopModel<T>* model_ = nullptr;
  std::array<int, ShopModel<T>::kMaxProducts + 3> basis_{};
  int n_ = 0;
  std::array<Kind, ShopModel<T>::kMaxProducts> kind_{};
  std::array<bool, 2> slack_basic_{};
  std::array<Member, 2> members_{};
  T det_;                                // > 0
  std::array<std::array<T, 2>, 2> adj_;  // M^-1 = adj / det
  std::array<T, 2> z_;                   // the members' values times det G
  std::array<T, 2> y_;                   // the shops' duals in the scaled rows, times det
};

extern template class BasisSolution<Int>;
extern template class BasisSolution<mpz_class>;

}  // namespace exact
