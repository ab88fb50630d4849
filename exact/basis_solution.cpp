// SPDX-License-Identifier: MIT
#include "exact/basis_solution.h"

#include <algorithm>

namespace exact {

template <class T>
bool BasisSolution<T>::Solve(const ShopModel<T>& model, const TableauBasis& basis) {
  model_ = &model;
  n_ = model.products;
  std::copy(basis.begin(), basis.begin() + Rows() + 1, basis_.begin());
  std::array<bool, ShopModel<T>::kMaxProducts> product_basic{}, line_basic{};
  slack_basic_ = {false, false};
  for (int row = 1; row <= Rows(); ++row) {
    const int c = basis[row];
    if (c <= n_) {
      product_basic[c - 1] = true;
    } else if (c <= n_ + 2) {
      slack_basic_[c - n_ - 1] = true;
    } else {
      line_basic[c - n_ - 3] = true;
    }
  }
  int members = 0;
  for (int k = 0; k < n_; ++k) {
    // A line row holds the product and its slack only: one of them must be basic, and the slack
    // alone where the product has no line.
    if (!line_basic[k] && (!product_basic[k] || !model.HasLine(k))) return false;
    kind_[k] = !product_basic[k] ? Kind::kAtZero : line_basic[k] ? Kind::kFree : Kind::kAtLine;
    if (kind_[k] == Kind::kFree) {
      if (members == 2) return false;
      members_[members++] = {false, k};
    }
  }
  for (int r = 0; r < 2; ++r) {
    if (!slack_basic_[r]) continue;
    if (members == 2) return false;
    members_[members++] = {true, r};
  }
  if (members != 2) return false;

  // M's columns: a free product's shop coefficients, or a slack's unit column.
  std::array<std::array<T, 2>, 2> m;  // m[row][member]
  for (int f = 0; f < 2; ++f) {
    const std::array<T, 2> column = members_[f].slack
                                        ? std::array<T, 2>{members_[f].index == 0 ? T(1) : T(0),
                                                           members_[f].index == 1 ? T(1) : T(0)}
                                        : ShopColumn(members_[f].index);
    m[0][f] = column[0];
    m[1][f] = column[1];
  }
  det_ = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  if (sgn(det_) == 0) return false;
  adj_ = {{{m[1][1], -m[0][1]}, {-m[1][0], m[0][0]}}};
  if (sgn(det_) < 0) {
    det_ = -det_;
    for (auto& row : adj_) {
      for (T& entry : row) entry = -entry;
    }
  }

  // M x = W / G, where W is the capacity less what the products at their lines' bounds take.
  std::array<T, 2> w;
  for (int r = 0; r < 2; ++r) {
    w[r] = model.line_scale * model.capacity[r];
    for (int k = 0; k < n_; ++k) {
      if (kind_[k] == Kind::kAtLine) w[r] -= model.shop[r][k] * model.line[k];
    }
  }
  for (int f = 0; f < 2; ++f) z_[f] = AdjTimes(f, w);
  // y M = c, c being a free product's profit or a slack's 0.
  for (int r = 0; r < 2; ++r) {
    y_[r] = 0;
    for (int f = 0; f < 2; ++f) {
      if (!members_[f].slack) y_[r] += model.profit[members_[f].index] * adj_[f][r];
    }
  }
  return true;
}

template <class T>
T BasisSolution<T>::AdjTimes(int f, const std::array<T, 2>& v) const {
  return adj_[f][0] * v[0] + adj_[f][1] * v[1];
}

template <class T>
std::array<T, 2> BasisSolution<T>::ShopColumn(int product) const {
  return {model_->shop[0][product], model_->shop[1][product]};
}

template <class T>
int BasisSolution<T>::MemberOfProduct(int product) const {
  for (int f = 0; f < 2; ++f) {
    if (!members_[f].slack && members_[f].index == product) return f;
  }
  return -1;
}

template <class T>
int BasisSolution<T>::MemberOfSlack(int shop) const {
  for (int f = 0; f < 2; ++f) {
    if (members_[f].slack && members_[f].index == shop) return f;
  }
  return -1;
}

// t = 100 - (100 / V) x = 100 (U det - z) / (U det), with x = z / (det G) and V = U / G.
template <class T>
Fraction<T> BasisSolution<T>::LineSlackOfFree(int product) const {
  const T& u = model_->line[product];
  return Fraction<T>::Of(100 * (u * det_ - z_[MemberOfProduct(product)]), u * det_);
}

template <class T>
Fraction<T> BasisSolution<T>::RowValue(int row) const {
  const int c = basis_[row];
  if (c <= n_) return Quantity(c);
  if (c <= n_ + 2) {
    const int shop = c - n_ - 1;
    return {z_[MemberOfSlack(shop)], det_ * model_->line_scale * model_->shop_scale[shop]};
  }
  const int k = c - n_ - 3;
  if (kind_[k] != Kind::kFree || !model_->HasLine(k)) return {100, 1};
  return LineSlackOfFree(k);
}

template <class T>
bool BasisSolution<T>::Feasible() const {
  for (int row = 1; row <= Rows(); ++row) {
    if (RowValue(row).Sign() < 0) return false;
  }
  return true;
}

template <class T>
T BasisSolution<T>::ReducedNumerator(int product) const {
  return det_ * model_->profit[product] - y_[0] * model_->shop[0][product] -
         y_[1] * model_->shop[1][product];
}

template <class T>
Fraction<T> BasisSolution<T>::ReducedProfit(int column) const {
  const T denominator = det_ * model_->profit_scale;
  if (column <= n_) {
    if (kind_[column - 1] != Kind::kAtZero) return {};
    return {ReducedNumerator(column - 1), denominator};
  }
  if (column <= n_ + 2) {
    const int shop = column - n_ - 1;
    if (slack_basic_[shop]) return {};
    return {-(y_[shop] * model_->shop_scale[shop]), denominator};
  }
  const int k = column - n_ - 3;
  if (kind_[k] != Kind::kAtLine) return {};
  // The line's dual per cent: (P - y A) / (D c), with 1 / c = V / 100 = U / (100 G).
  return Fraction<T>::Of(-(ReducedNumerator(k) * model_->line[k]),
                         denominator * 100 * model_->line_scale);
}

template <class T>
bool BasisSolution<T>::Optimal() const {
  for (int c = 1; c <= LastColumn(); ++c) {
    if (ReducedProfit(c).Sign() > 0) return false;
  }
  return true;
}

template <class T>
Fraction<T> BasisSolution<T>::ShadowPrice(int row) const {
  const Fraction<T> reduced = ReducedProfit(n_ + row);
  return {-reduced.num, reduced.den};
}

template <class T>
std::vector<Fraction<T>> BasisSolution<T>::Column(int column) const {
  std::vector<Fraction<T>> alpha(Rows() + 1);
  // The members fall by adj v / (det scale) per unit of the column's variable.
  std::array<T, 2> v{0, 0};
  T member_scale = 1;
  int line_product = -1;  // the product at its bound whose line slack enters
  if (column <= n_) {
    v = ShopColumn(column - 1);
  } else if (column <= n_ + 2) {
    const int shop = column - n_ - 1;
    v[shop] = model_->shop_scale[shop];
  } else {
    line_product = column - n_ - 3;
    const std::array<T, 2> a = ShopColumn(line_product);
    v = {-(a[0] * model_->line[line_product]), -(a[1] * model_->line[line_product])};
    member_scale = 100 * model_->line_scale;
  }
  std::array<Fraction<T>, 2> fall;
  for (int f = 0; f < 2; ++f) fall[f] = {AdjTimes(f, v), det_ * member_scale};

  for (int row = 1; row <= Rows(); ++row) {
    const int c = basis_[row];
    if (c <= n_) {
      const int k = c - 1;
      if (kind_[k] == Kind::kFree) {
        alpha[row] = fall[MemberOfProduct(k)];
      } else if (k == line_product) {
        // x = (100 - t) / c falls by V / 100 = U / (100 G) per per cent of its line's slack.
        alpha[row] = Fraction<T>::Of(model_->line[k], 100 * model_->line_scale);
      }
    } else if (c <= n_ + 2) {
      const int shop = c - n_ - 1;
      const Fraction<T>& f = fall[MemberOfSlack(shop)];
      alpha[row] = {f.num, f.den * model_->shop_scale[shop]};
    } else {
      const int k = c - n_ - 3;
      if (!model_->HasLine(k)) continue;
      // t = 100 - (100 G / U) x: it rises as x falls.
      if (kind_[k] == Kind::kFree) {
        const Fraction<T>& f = fall[MemberOfProduct(k)];
        alpha[row] = Fraction<T>::Of(-(100 * model_->line_scale * f.num), model_->line[k] * f.den);
      } else if (kind_[k] == Kind::kAtZero && column == k + 1) {
        alpha[row] = Fraction<T>::Of(100 * model_->line_scale, model_->line[k]);
      }
    }
  }
  return alpha;
}

template <class T>
Fraction<T> BasisSolution<T>::Quantity(int product) const {
  const int k = product - 1;
  switch (kind_[k]) {
    case Kind::kFree:
      return {z_[MemberOfProduct(k)], det_ * model_->line_scale};
    case Kind::kAtLine:
      return Fraction<T>::Of(model_->line[k], model_->line_scale);
    case Kind::kAtZero:
      break;
  }
  return {};
}

template <class T>
Fraction<T> BasisSolution<T>::Profit() const {
  T sum = 0;
  for (int k = 0; k < n_; ++k) {
    if (kind_[k] == Kind::kFree) sum += model_->profit[k] * z_[MemberOfProduct(k)];
    if (kind_[k] == Kind::kAtLine) sum += model_->profit[k] * model_->line[k] * det_;
  }
  return {sum, det_ * model_->line_scale * model_->profit_scale};
}

template class BasisSolution<Int>;
template class BasisSolution<mpz_class>;

}  // namespace exact
