// SPDX-License-Identifier: MIT
#include "exact/basis_solution.h"

#include <algorithm>

namespace exact {

template <class T>
bool BasisSolution<T>::Solve(const ShopModel<T>& model, const TableauBasis& basis) {
  n_ = model.products;
  if (model_ != &model) {
    model_ = &model;
    lp_ = BoundedLp<T>();
    lp_.products = n_;
    lp_.rows = 2;
    for (int r = 0; r < 2; ++r) {
      lp_.b[r] = model.capacity[r];
      for (int k = 0; k < n_; ++k) lp_.a[r][k] = model.shop[r][k];
    }
    for (int k = 0; k < n_; ++k) {
      lp_.c[k] = model.profit[k];
      // A line's row holds its product at V = U / G: the bound it meets, whatever its sign.
      lp_.upper[k] = model.line[k];
      lp_.bounded_above[k] = model.HasLine(k);
    }
    lp_.bound_scale = model.line_scale;
  }
  std::copy(basis.begin(), basis.begin() + Rows() + 1, basis_.begin());

  std::array<bool, ShopModel<T>::kMaxProducts> product_basic{}, line_basic{};
  std::array<bool, 2> slack_basic{};
  for (int row = 1; row <= Rows(); ++row) {
    const int c = basis[row];
    if (c <= n_) {
      product_basic[c - 1] = true;
    } else if (c <= n_ + 2) {
      slack_basic[c - n_ - 1] = true;
    } else {
      line_basic[c - n_ - 3] = true;
    }
  }
  LpBasis lp_basis;
  int members = 0;
  for (int k = 0; k < n_; ++k) {
    // A line row holds the product and its slack only: one of them must be basic, and the slack
    // alone where the product has no line.
    if (!line_basic[k] && (!product_basic[k] || !model.HasLine(k))) return false;
    kind_[k] = !product_basic[k] ? Kind::kAtZero : line_basic[k] ? Kind::kFree : Kind::kAtLine;
    lp_basis.at_upper[k] = kind_[k] == Kind::kAtLine;
    if (kind_[k] == Kind::kFree) {
      if (members == 2) return false;
      lp_basis.basic[members++] = k;
    }
  }
  for (int r = 0; r < 2; ++r) {
    if (!slack_basic[r]) continue;
    if (members == 2) return false;
    lp_basis.basic[members++] = n_ + r;
  }
  return members == 2 && lp_.Load(lp_basis);
}

// t = 100 - (100 / V) x = 100 (1 - G x / U).
template <class T>
Fraction<T> BasisSolution<T>::LineSlackOf(int product, const Fraction<T>& x) const {
  const T& u = model_->line[product];
  return Fraction<T>::Of(100 * (u * x.den - model_->line_scale * x.num), u * x.den);
}

template <class T>
Fraction<T> BasisSolution<T>::RowValue(int row) const {
  const int c = basis_[row];
  if (c <= n_) return Quantity(c);
  if (c <= n_ + 2) {
    const int shop = c - n_ - 1;
    const Fraction<T> scaled = lp_.Value(n_ + shop);
    return {scaled.num, scaled.den * model_->shop_scale[shop]};
  }
  const int k = c - n_ - 3;
  if (kind_[k] != Kind::kFree || !model_->HasLine(k)) return {100, 1};
  return LineSlackOf(k, lp_.Value(k));
}

template <class T>
bool BasisSolution<T>::Feasible() const {
  for (int row = 1; row <= Rows(); ++row) {
    if (RowValue(row).Sign() < 0) return false;
  }
  return true;
}

template <class T>
Fraction<T> BasisSolution<T>::ReducedProfit(int column) const {
  const T& d = model_->profit_scale;
  if (column <= n_) {
    if (kind_[column - 1] != Kind::kAtZero) return {};
    const Fraction<T> reduced = lp_.Reduced(column - 1);
    return {reduced.num, reduced.den * d};
  }
  if (column <= n_ + 2) {
    // One per cent of the shop is L units of its scaled row.
    const int shop = column - n_ - 1;
    const Fraction<T> reduced = lp_.Reduced(n_ + shop);
    return {reduced.num * model_->shop_scale[shop], reduced.den * d};
  }
  const int k = column - n_ - 3;
  if (kind_[k] != Kind::kAtLine) return {};
  // One per cent of the line's slack takes V / 100 = U / (100 G) units off the product.
  const Fraction<T> reduced = lp_.Reduced(k);
  return Fraction<T>::Of(-(reduced.num * model_->line[k]),
                         reduced.den * d * 100 * model_->line_scale);
}

template <class T>
Fraction<T> BasisSolution<T>::ShadowPrice(int row) const {
  const Fraction<T> reduced = ReducedProfit(n_ + row);
  return {-reduced.num, reduced.den};
}

template <class T>
std::vector<Fraction<T>> BasisSolution<T>::Column(int column) const {
  std::vector<Fraction<T>> alpha(Rows() + 1);
  // How fast the engine's basic variables fall per unit of the column's variable.
  const auto fall = [&](int position) -> Fraction<T> {
    if (column <= n_) return lp_.Alpha(position, column - 1);
    if (column <= n_ + 2) {
      const int shop = column - n_ - 1;
      const Fraction<T> per_unit = lp_.Alpha(position, n_ + shop);
      return {per_unit.num * model_->shop_scale[shop], per_unit.den};
    }
    // The line's slack grows as its product, at its bound, falls by U / (100 G) per per cent.
    const int k = column - n_ - 3;
    const Fraction<T> per_unit = lp_.Alpha(position, k);
    return Fraction<T>::Of(-(per_unit.num * model_->line[k]),
                           per_unit.den * 100 * model_->line_scale);
  };
  const int line_product = column > n_ + 2 ? column - n_ - 3 : -1;
  for (int row = 1; row <= Rows(); ++row) {
    const int c = basis_[row];
    if (c <= n_) {
      const int k = c - 1;
      if (kind_[k] == Kind::kFree) {
        alpha[row] = fall(lp_.PositionOf(k));
      } else if (k == line_product) {
        alpha[row] = Fraction<T>::Of(model_->line[k], 100 * model_->line_scale);
      }
    } else if (c <= n_ + 2) {
      const int shop = c - n_ - 1;
      const Fraction<T> f = fall(lp_.PositionOf(n_ + shop));
      alpha[row] = {f.num, f.den * model_->shop_scale[shop]};
    } else {
      const int k = c - n_ - 3;
      if (!model_->HasLine(k)) continue;
      // t = 100 - (100 G / U) x: it rises as x falls.
      if (kind_[k] == Kind::kFree) {
        const Fraction<T> f = fall(lp_.PositionOf(k));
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
  return lp_.Value(product - 1);
}

template <class T>
Fraction<T> BasisSolution<T>::Profit() const {
  const Fraction<T> scaled = lp_.Objective();
  return {scaled.num, scaled.den * model_->profit_scale};
}

template class BasisSolution<Int>;
template class BasisSolution<mpz_class>;

}  // namespace exact
