// SPDX-License-Identifier: MIT
#include "exact/basis_solution.h"

#include <algorithm>

#include "exact/shop_lp.h"

namespace exact {

TableauBasis SlackBasis(int products) {
  TableauBasis basis(products + 3, 0);
  for (int r = 1; r <= products + 2; ++r) basis[r] = TableauColumn::SlackOf(r).Number(products);
  return basis;
}

template <class T>
BasisSolution<T>::BasisSolution(const ShopModel<T>& model)
    : model_(&model), lp_(ShopLp(model, LineBound::kAsTableau)), n_(model.products) {}

template <class T>
bool BasisSolution<T>::Solve(const TableauBasis& basis) {
  const ShopModel<T>& model = *model_;
  std::copy(basis.begin(), basis.begin() + Rows() + 1, basis_.begin());

  std::array<bool, ShopModel<T>::kMaxProducts> product_basic{}, line_basic{};
  std::array<bool, 2> slack_basic{};
  for (int row = 1; row <= Rows(); ++row) {
    const TableauColumn c = ColumnOf(basis[row]);
    switch (c.kind) {
      case TableauColumn::Kind::kProduct:
        product_basic[c.index] = true;
        break;
      case TableauColumn::Kind::kShopSlack:
        slack_basic[c.index] = true;
        break;
      case TableauColumn::Kind::kLineSlack:
        line_basic[c.index] = true;
        break;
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
Fraction<T> BasisSolution<T>::LineSlackOf(int product, const Fraction<T>& x, const T* times) const {
  const T& u = model_->line[product];
  const T whole = times == nullptr ? T(u * x.den) : T(u * x.den * *times);
  return Fraction<T>::Of(100 * (whole - model_->line_scale * x.num), u * x.den);
}

template <class T>
Fraction<T> BasisSolution<T>::ValueOf(int variable, const T* times) const {
  if (times == nullptr) return lp_.Value(variable);
  const int p = lp_.PositionOf(variable);
  if (p >= 0) return {lp_.BasicNumerator(p), lp_.bound_scale};
  const Fraction<T> value = lp_.Value(variable);
  return {value.num * *times, value.den};
}

template <class T>
Fraction<T> BasisSolution<T>::ReducedOf(int variable, const T* times) const {
  if (times == nullptr) return lp_.Reduced(variable);
  if (lp_.PositionOf(variable) >= 0) return {};
  return {lp_.ReducedNumerator(variable), 1};
}

template <class T>
Fraction<T> BasisSolution<T>::AlphaOf(int position, int variable, const T* times) const {
  if (times == nullptr) return lp_.Alpha(position, variable);
  return {lp_.AlphaNumerator(position, variable), 1};
}

template <class T>
Fraction<T> BasisSolution<T>::RowValueTimes(int row, const T* times) const {
  const TableauColumn c = ColumnOf(basis_[row]);
  switch (c.kind) {
    case TableauColumn::Kind::kProduct:
      return ValueOf(c.index, times);
    case TableauColumn::Kind::kShopSlack: {
      const Fraction<T> scaled = ValueOf(n_ + c.index, times);
      return {scaled.num, scaled.den * model_->shop_scale[c.index]};
    }
    case TableauColumn::Kind::kLineSlack:
      break;
  }
  if (kind_[c.index] != Kind::kFree || !model_->HasLine(c.index)) {
    return times == nullptr ? Fraction<T>{100, 1} : Fraction<T>{100 * *times, 1};
  }
  return LineSlackOf(c.index, ValueOf(c.index, times), times);
}

template <class T>
Enclosure BasisSolution<T>::RowValueEnclosure(int row) const {
  // As RowValue.
  const TableauColumn c = ColumnOf(basis_[row]);
  switch (c.kind) {
    case TableauColumn::Kind::kProduct:
      return lp_.ValueEnclosure(c.index);
    case TableauColumn::Kind::kShopSlack:
      return lp_.ValueEnclosure(n_ + c.index) / EnclosureOf(model_->shop_scale[c.index]);
    case TableauColumn::Kind::kLineSlack:
      break;
  }
  const Enclosure hundred(mpz_class(100));
  if (kind_[c.index] != Kind::kFree || !model_->HasLine(c.index)) return hundred;
  const Enclosure used = lp_.ValueEnclosure(c.index) * EnclosureOf(model_->line_scale) /
                         EnclosureOf(model_->line[c.index]);
  return hundred * (Enclosure(mpz_class(1)) - used);
}

template <class T>
bool BasisSolution<T>::Feasible() const {
  for (int row = 1; row <= Rows(); ++row) {
    if (RowValue(row).Sign() < 0) return false;
  }
  return true;
}

template <class T>
Fraction<T> BasisSolution<T>::ReducedProfitTimes(int column, const T* times) const {
  const T& d = model_->profit_scale;
  const TableauColumn c = ColumnOf(column);
  switch (c.kind) {
    case TableauColumn::Kind::kProduct: {
      if (kind_[c.index] != Kind::kAtZero) return {};
      const Fraction<T> reduced = ReducedOf(c.index, times);
      return {reduced.num, reduced.den * d};
    }
    case TableauColumn::Kind::kShopSlack: {
      // One per cent of the shop is L units of its scaled row.
      const Fraction<T> reduced = ReducedOf(n_ + c.index, times);
      return {reduced.num * model_->shop_scale[c.index], reduced.den * d};
    }
    case TableauColumn::Kind::kLineSlack:
      break;
  }
  if (kind_[c.index] != Kind::kAtLine) return {};
  // One per cent of the line's slack takes V / 100 = U / (100 G) units off the product.
  const Fraction<T> reduced = ReducedOf(c.index, times);
  return Fraction<T>::Of(-(reduced.num * model_->line[c.index]),
                         reduced.den * d * 100 * model_->line_scale);
}

template <class T>
Enclosure BasisSolution<T>::ReducedProfitEnclosure(int column) const {
  // As ReducedProfit, every figure over det D.
  const Enclosure over = (EnclosureOf(lp_.Det()) * EnclosureOf(model_->profit_scale));
  const TableauColumn c = ColumnOf(column);
  switch (c.kind) {
    case TableauColumn::Kind::kProduct:
      if (kind_[c.index] != Kind::kAtZero) return {};
      return lp_.ReducedNumeratorEnclosure(c.index) / over;
    case TableauColumn::Kind::kShopSlack:
      return lp_.ReducedNumeratorEnclosure(n_ + c.index) *
             EnclosureOf(model_->shop_scale[c.index]) / over;
    case TableauColumn::Kind::kLineSlack:
      break;
  }
  if (kind_[c.index] != Kind::kAtLine) return {};
  const Enclosure per_line = EnclosureOf(model_->line[c.index]) /
                             (Enclosure(mpz_class(100)) * EnclosureOf(model_->line_scale));
  return -(lp_.ReducedNumeratorEnclosure(c.index) * per_line) / over;
}

template <class T>
Fraction<T> BasisSolution<T>::ShadowPrice(int row) const {
  const Fraction<T> reduced = ReducedProfit(TableauColumn::SlackOf(row).Number(n_));
  return {-reduced.num, reduced.den};
}

template <class T>
Fraction<T> BasisSolution<T>::Fall(int position, TableauColumn column, const T* times) const {
  switch (column.kind) {
    case TableauColumn::Kind::kProduct:
      return AlphaOf(position, column.index, times);
    case TableauColumn::Kind::kShopSlack: {
      const Fraction<T> per_unit = AlphaOf(position, n_ + column.index, times);
      return {per_unit.num * model_->shop_scale[column.index], per_unit.den};
    }
    case TableauColumn::Kind::kLineSlack:
      break;
  }
  // The line's slack grows as its product, at its bound, falls by U / (100 G) per per cent.
  const int k = column.index;
  const Fraction<T> per_unit = AlphaOf(position, k, times);
  return Fraction<T>::Of(-(per_unit.num * model_->line[k]),
                         per_unit.den * 100 * model_->line_scale);
}

template <class T>
Fraction<T> BasisSolution<T>::EntryTimes(int column, int row, const T* times) const {
  const T one = 1;
  const T& scale = times == nullptr ? one : *times;
  const TableauColumn entering = ColumnOf(column);
  const TableauColumn c = ColumnOf(basis_[row]);
  const int k = c.index;
  switch (c.kind) {
    case TableauColumn::Kind::kProduct:
      if (kind_[k] == Kind::kFree) return Fall(lp_.PositionOf(k), entering, times);
      if (entering == TableauColumn::LineSlack(k)) {
        return Fraction<T>::Of(model_->line[k] * scale, 100 * model_->line_scale);
      }
      break;
    case TableauColumn::Kind::kShopSlack: {
      const Fraction<T> f = Fall(lp_.PositionOf(n_ + k), entering, times);
      return {f.num, f.den * model_->shop_scale[k]};
    }
    case TableauColumn::Kind::kLineSlack:
      if (!model_->HasLine(k)) break;
      // t = 100 - (100 G / U) x: it rises as x falls.
      if (kind_[k] == Kind::kFree) {
        const Fraction<T> f = Fall(lp_.PositionOf(k), entering, times);
        return Fraction<T>::Of(-(100 * model_->line_scale * f.num), model_->line[k] * f.den);
      }
      if (kind_[k] == Kind::kAtZero && entering == TableauColumn::Product(k)) {
        return Fraction<T>::Of(100 * model_->line_scale * scale, model_->line[k]);
      }
      break;
  }
  return {};
}

template <class T>
std::vector<Fraction<T>> BasisSolution<T>::Column(int column) const {
  std::vector<Fraction<T>> alpha(Rows() + 1);
  for (int row = 1; row <= Rows(); ++row) alpha[row] = Entry(column, row);
  return alpha;
}

template <class T>
Enclosure BasisSolution<T>::FallEnclosure(int position, TableauColumn column) const {
  // As Fall.
  switch (column.kind) {
    case TableauColumn::Kind::kProduct:
      return lp_.AlphaEnclosure(position, column.index);
    case TableauColumn::Kind::kShopSlack:
      return lp_.AlphaEnclosure(position, n_ + column.index) *
             EnclosureOf(model_->shop_scale[column.index]);
    case TableauColumn::Kind::kLineSlack:
      break;
  }
  const int k = column.index;
  return -(lp_.AlphaEnclosure(position, k) * EnclosureOf(model_->line[k])) /
         (Enclosure(mpz_class(100)) * EnclosureOf(model_->line_scale));
}

template <class T>
std::vector<Enclosure> BasisSolution<T>::ColumnEnclosure(int column) const {
  // As Column, entry by entry.
  std::vector<Enclosure> alpha(Rows() + 1);
  const TableauColumn entering = ColumnOf(column);
  const Enclosure hundred_g = Enclosure(mpz_class(100)) * EnclosureOf(model_->line_scale);
  for (int row = 1; row <= Rows(); ++row) {
    const TableauColumn c = ColumnOf(basis_[row]);
    const int k = c.index;
    switch (c.kind) {
      case TableauColumn::Kind::kProduct:
        if (kind_[k] == Kind::kFree) {
          alpha[row] = FallEnclosure(lp_.PositionOf(k), entering);
        } else if (entering == TableauColumn::LineSlack(k)) {
          alpha[row] = EnclosureOf(model_->line[k]) / hundred_g;
        }
        break;
      case TableauColumn::Kind::kShopSlack:
        alpha[row] =
            FallEnclosure(lp_.PositionOf(n_ + k), entering) / EnclosureOf(model_->shop_scale[k]);
        break;
      case TableauColumn::Kind::kLineSlack:
        if (!model_->HasLine(k)) break;
        if (kind_[k] == Kind::kFree) {
          alpha[row] = -(hundred_g * FallEnclosure(lp_.PositionOf(k), entering)) /
                       EnclosureOf(model_->line[k]);
        } else if (kind_[k] == Kind::kAtZero && entering == TableauColumn::Product(k)) {
          alpha[row] = hundred_g / EnclosureOf(model_->line[k]);
        }
        break;
    }
  }
  return alpha;
}

template <class T>
std::vector<Fraction<T>> BasisSolution<T>::FullColumn(int column) const {
  if (column == 0) {
    std::vector<Fraction<T>> rhs(Rows() + 1);
    const Fraction<T> profit = Profit();
    rhs[0] = {-profit.num, profit.den};
    for (int row = 1; row <= Rows(); ++row) rhs[row] = RowValue(row);
    return rhs;
  }
  for (int row = 1; row <= Rows(); ++row) {
    if (basis_[row] != column) continue;
    std::vector<Fraction<T>> unit(Rows() + 1);
    unit[row] = {1, 1};
    return unit;
  }
  std::vector<Fraction<T>> entries = Column(column);
  entries[0] = ReducedProfit(column);
  return entries;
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

template class BasisSolution<Int128>;
template class BasisSolution<mpz_class>;

}  // namespace exact
