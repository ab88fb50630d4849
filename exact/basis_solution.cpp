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
std::optional<LpBasis> EngineBasis(const ShopModel<T>& model, const TableauBasis& basis) {
  const int n = model.products;
  std::array<bool, ShopModel<T>::kMaxProducts> product_basic{}, line_basic{};
  std::array<bool, 2> slack_basic{};
  for (int row = 1; row <= n + 2; ++row) {
    const TableauColumn c = TableauColumn::Of(basis[row], n);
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
  for (int k = 0; k < n; ++k) {
    // A line row holds the product and its slack only: one of them must be basic, and the slack
    // alone where the product has no line.
    if (!line_basic[k] && (!product_basic[k] || !model.HasLine(k))) return std::nullopt;
    lp_basis.at_upper[k] = product_basic[k] && !line_basic[k];
    if (product_basic[k] && line_basic[k]) {
      if (members == 2) return std::nullopt;
      lp_basis.basic[members++] = k;
    }
  }
  for (int r = 0; r < 2; ++r) {
    if (!slack_basic[r]) continue;
    if (members == 2) return std::nullopt;
    lp_basis.basic[members++] = n + r;
  }
  if (members != 2) return std::nullopt;
  return lp_basis;
}

template <class T>
bool BasisSolution<T>::Solve(const TableauBasis& basis) {
  std::copy(basis.begin(), basis.begin() + Rows() + 1, basis_.begin());
  const std::optional<LpBasis> lp_basis = EngineBasis(*model_, basis);
  if (!lp_basis) return false;
  for (int k = 0; k < n_; ++k) {
    const bool free = lp_basis->basic[0] == k || lp_basis->basic[1] == k;
    kind_[k] = lp_basis->at_upper[k] ? Kind::kAtLine : free ? Kind::kFree : Kind::kAtZero;
  }
  return lp_.Load(*lp_basis);
}

// The figures in exact fractions as the engine forms them, not brought to lowest terms; each
// times the determinant where times is given.
template <class T>
class BasisSolution<T>::ExactFigures {
 public:
  using Value = Fraction<T>;
  ExactFigures(const BasisSolution& solution, const T* times)
      : lp_(solution.lp_), model_(*solution.model_), times_(times) {}

  // The engine's value of a variable, its reduced profit, and its column's entry at a position.
  Value Basic(int variable) const {
    if (times_ == nullptr) return lp_.Value(variable);
    const int p = lp_.PositionOf(variable);
    if (p >= 0) return {lp_.BasicNumerator(p), lp_.bound_scale};
    const Value value = lp_.Value(variable);
    return {value.num * *times_, value.den};
  }
  Value Reduced(int variable) const {
    if (times_ == nullptr) return lp_.Reduced(variable);
    if (lp_.PositionOf(variable) >= 0) return {};
    return {lp_.ReducedNumerator(variable), 1};
  }
  Value Alpha(int position, int variable) const {
    if (times_ == nullptr) return lp_.Alpha(position, variable);
    return {lp_.AlphaNumerator(position, variable), 1};
  }

  Value Zero() const { return {}; }
  Value Hundred() const { return {times_ == nullptr ? T(100) : T(100 * *times_), 1}; }
  // A figure of shop s's scaled row in per cent of the shop: over L.
  Value PerCentOfShop(const Value& v, int s) const { return {v.num, v.den * model_.shop_scale[s]}; }
  // Line k's slack t = 100 (1 - G x / U) from its product's quantity x.
  Value LineSlack(const Value& x, int k) const {
    const T& u = model_.line[k];
    const T whole = times_ == nullptr ? T(u * x.den) : T(u * x.den * *times_);
    return Value::Of(100 * (whole - model_.line_scale * x.num), u * x.den);
  }
  // The profit's entry from the engine's reduced profit r, per unit of a product, per cent of
  // shop s, or per cent of line k's slack.
  Value ProfitPerUnit(const Value& r) const { return {r.num, r.den * model_.profit_scale}; }
  Value ProfitPerShopPerCent(const Value& r, int s) const {
    return {r.num * model_.shop_scale[s], r.den * model_.profit_scale};
  }
  Value ProfitPerLinePerCent(const Value& r, int k) const {
    return Value::Of(-(r.num * model_.line[k]),
                     r.den * model_.profit_scale * 100 * model_.line_scale);
  }
  // The engine's fall a per unit of its variable, made per cent of shop s or of line k's slack.
  Value FallPerShopPerCent(const Value& a, int s) const {
    return {a.num * model_.shop_scale[s], a.den};
  }
  Value FallPerLinePerCent(const Value& a, int k) const {
    return Value::Of(-(a.num * model_.line[k]), a.den * 100 * model_.line_scale);
  }
  // Product k at its bound as its line's slack enters: U / (100 G) per per cent.
  Value ProductPerLinePerCent(int k) const {
    return Value::Of(model_.line[k] * One(), 100 * model_.line_scale);
  }
  // Line k's slack as its free product falls by f: t = 100 - (100 G / U) x rises.
  Value LineSlackFall(const Value& f, int k) const {
    return Value::Of(-(100 * model_.line_scale * f.num), model_.line[k] * f.den);
  }
  // Line k's slack, its product at 0, as the product enters.
  Value LineSlackPerUnit(int k) const {
    return Value::Of(100 * model_.line_scale * One(), model_.line[k]);
  }

 private:
  T One() const { return times_ == nullptr ? T(1) : *times_; }

  const BoundedLp<T>& lp_;
  const ShopModel<T>& model_;
  const T* times_;
};

// The same figures as intervals around them; the rounding is Enclosure's, outwards.
template <class T>
class BasisSolution<T>::IntervalFigures {
 public:
  using Value = Enclosure;
  explicit IntervalFigures(const BasisSolution& solution)
      : lp_(solution.lp_), model_(*solution.model_) {}

  // The engine's reduced profit is its numerator here: the profit's entries divide by det D.
  Value Basic(int variable) const { return lp_.ValueEnclosure(variable); }
  Value Reduced(int variable) const { return lp_.ReducedNumeratorEnclosure(variable); }
  Value Alpha(int position, int variable) const { return lp_.AlphaEnclosure(position, variable); }

  Value Zero() const { return {}; }
  Value Hundred() const { return Enclosure(mpz_class(100)); }
  Value PerCentOfShop(const Value& v, int s) const { return v / Of(model_.shop_scale[s]); }
  Value LineSlack(const Value& x, int k) const {
    const Enclosure used = x * Of(model_.line_scale) / Of(model_.line[k]);
    return Hundred() * (Enclosure(mpz_class(1)) - used);
  }
  Value ProfitPerUnit(const Value& r) const { return r / Over(); }
  Value ProfitPerShopPerCent(const Value& r, int s) const {
    return r * Of(model_.shop_scale[s]) / Over();
  }
  Value ProfitPerLinePerCent(const Value& r, int k) const {
    const Enclosure per_line = Of(model_.line[k]) / HundredG();
    return -(r * per_line) / Over();
  }
  Value FallPerShopPerCent(const Value& a, int s) const { return a * Of(model_.shop_scale[s]); }
  Value FallPerLinePerCent(const Value& a, int k) const {
    return -(a * Of(model_.line[k])) / HundredG();
  }
  Value ProductPerLinePerCent(int k) const { return Of(model_.line[k]) / HundredG(); }
  Value LineSlackFall(const Value& f, int k) const {
    return -(HundredG() * f) / Of(model_.line[k]);
  }
  Value LineSlackPerUnit(int k) const { return HundredG() / Of(model_.line[k]); }

 private:
  static Enclosure Of(const T& v) { return EnclosureOf(v); }
  Enclosure HundredG() const { return Hundred() * Of(model_.line_scale); }
  Enclosure Over() const { return EnclosureOf(lp_.Det()) * Of(model_.profit_scale); }

  const BoundedLp<T>& lp_;
  const ShopModel<T>& model_;
};

template <class T>
template <class Figures>
auto BasisSolution<T>::RowValueIn(int row, const Figures& f) const {
  const TableauColumn c = ColumnOf(basis_[row]);
  switch (c.kind) {
    case TableauColumn::Kind::kProduct:
      return f.Basic(c.index);
    case TableauColumn::Kind::kShopSlack:
      return f.PerCentOfShop(f.Basic(n_ + c.index), c.index);
    case TableauColumn::Kind::kLineSlack:
      break;
  }
  if (kind_[c.index] != Kind::kFree || !model_->HasLine(c.index)) return f.Hundred();
  return f.LineSlack(f.Basic(c.index), c.index);
}

template <class T>
template <class Figures>
auto BasisSolution<T>::ReducedProfitIn(int column, const Figures& f) const {
  const TableauColumn c = ColumnOf(column);
  switch (c.kind) {
    case TableauColumn::Kind::kProduct:
      if (kind_[c.index] != Kind::kAtZero) return f.Zero();
      return f.ProfitPerUnit(f.Reduced(c.index));
    case TableauColumn::Kind::kShopSlack:
      // One per cent of the shop is L units of its scaled row.
      return f.ProfitPerShopPerCent(f.Reduced(n_ + c.index), c.index);
    case TableauColumn::Kind::kLineSlack:
      break;
  }
  if (kind_[c.index] != Kind::kAtLine) return f.Zero();
  // One per cent of the line's slack takes V / 100 = U / (100 G) units off the product.
  return f.ProfitPerLinePerCent(f.Reduced(c.index), c.index);
}

template <class T>
template <class Figures>
auto BasisSolution<T>::FallIn(int position, TableauColumn column, const Figures& f) const {
  switch (column.kind) {
    case TableauColumn::Kind::kProduct:
      return f.Alpha(position, column.index);
    case TableauColumn::Kind::kShopSlack:
      return f.FallPerShopPerCent(f.Alpha(position, n_ + column.index), column.index);
    case TableauColumn::Kind::kLineSlack:
      break;
  }
  // The line's slack grows as its product, at its bound, falls by U / (100 G) per per cent.
  return f.FallPerLinePerCent(f.Alpha(position, column.index), column.index);
}

template <class T>
template <class Figures>
auto BasisSolution<T>::EntryIn(TableauColumn entering, int row, const Figures& f) const {
  const TableauColumn c = ColumnOf(basis_[row]);
  const int k = c.index;
  switch (c.kind) {
    case TableauColumn::Kind::kProduct:
      if (kind_[k] == Kind::kFree) return FallIn(lp_.PositionOf(k), entering, f);
      if (entering == TableauColumn::LineSlack(k)) return f.ProductPerLinePerCent(k);
      break;
    case TableauColumn::Kind::kShopSlack:
      return f.PerCentOfShop(FallIn(lp_.PositionOf(n_ + k), entering, f), k);
    case TableauColumn::Kind::kLineSlack:
      if (!model_->HasLine(k)) break;
      if (kind_[k] == Kind::kFree)
        return f.LineSlackFall(FallIn(lp_.PositionOf(k), entering, f), k);
      if (kind_[k] == Kind::kAtZero && entering == TableauColumn::Product(k)) {
        return f.LineSlackPerUnit(k);
      }
      break;
  }
  return f.Zero();
}

template <class T>
template <class Figures>
auto BasisSolution<T>::ColumnIn(int column, const Figures& f) const {
  const TableauColumn entering = ColumnOf(column);
  RowFigures<typename Figures::Value> alpha(Rows() + 1, typename Figures::Value{});
  for (int row = 1; row <= Rows(); ++row) alpha[row] = EntryIn(entering, row, f);
  return alpha;
}

template <class T>
Fraction<T> BasisSolution<T>::RowValue(int row) const {
  return RowValueIn(row, ExactFigures(*this, nullptr));
}

template <class T>
Fraction<T> BasisSolution<T>::RowValueTimesDet(int row) const {
  return RowValueIn(row, ExactFigures(*this, &lp_.Det()));
}

template <class T>
Enclosure BasisSolution<T>::RowValueEnclosure(int row) const {
  return RowValueIn(row, IntervalFigures(*this));
}

template <class T>
Fraction<T> BasisSolution<T>::ReducedProfit(int column) const {
  return ReducedProfitIn(column, ExactFigures(*this, nullptr));
}

template <class T>
Fraction<T> BasisSolution<T>::ReducedProfitTimesDet(int column) const {
  return ReducedProfitIn(column, ExactFigures(*this, &lp_.Det()));
}

template <class T>
Enclosure BasisSolution<T>::ReducedProfitEnclosure(int column) const {
  return ReducedProfitIn(column, IntervalFigures(*this));
}

template <class T>
Fraction<T> BasisSolution<T>::Entry(int column, int row) const {
  return EntryIn(ColumnOf(column), row, ExactFigures(*this, nullptr));
}

template <class T>
Fraction<T> BasisSolution<T>::EntryTimesDet(int column, int row) const {
  return EntryIn(ColumnOf(column), row, ExactFigures(*this, &lp_.Det()));
}

template <class T>
RowFigures<Fraction<T>> BasisSolution<T>::Column(int column) const {
  return ColumnIn(column, ExactFigures(*this, nullptr));
}

template <class T>
RowFigures<Enclosure> BasisSolution<T>::ColumnEnclosure(int column) const {
  return ColumnIn(column, IntervalFigures(*this));
}

template <class T>
bool BasisSolution<T>::Feasible() const {
  for (int row = 1; row <= Rows(); ++row) {
    if (RowValue(row).Sign() < 0) return false;
  }
  return true;
}

template <class T>
Fraction<T> BasisSolution<T>::ShadowPrice(int row) const {
  const Fraction<T> reduced = ReducedProfit(TableauColumn::SlackOf(row).Number(n_));
  return {-reduced.num, reduced.den};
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

template std::optional<LpBasis> EngineBasis(const ShopModel<Int128>&, const TableauBasis&);
template std::optional<LpBasis> EngineBasis(const ShopModel<mpz_class>&, const TableauBasis&);
template class BasisSolution<Int128>;
template class BasisSolution<mpz_class>;

}  // namespace exact
