// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <type_traits>
#include <vector>

#include "exact/bounded_lp.h"
#include "exact/fixed_vector.h"
#include "exact/fraction.h"
#include "exact/shop_model.h"
#include "solver/tableau_column.h"

namespace exact {

using solver::TableauColumn;

// A basis as the float run's tableau holds it: entry r (constraint rows 1..N + 2) names the
// column basic in row r; entry 0 is unused. Columns: 1..N the products, N + 1 and N + 2 the
// stamping and finishing shops' slacks, N + 2 + k line k's slack.
using TableauBasis = FixedVector<int, solver::kMaxProducts + 3>;
// A figure for each constraint row of the tableau, entry 0 unused: held in place where the figures
// are machine integers' (no heap at all), on the heap where they are GMP's, whose every entry held
// in place would be made and copied whether the row has it or not.
template <class Value>
using RowFigures =
    std::conditional_t<std::is_trivially_copyable_v<Value>,
                       FixedVector<Value, solver::kMaxProducts + 3>, std::vector<Value>>;

// The starting basis: every constraint row's slack.
TableauBasis SlackBasis(int products);

// The engine's basis for a basis of the tableau (see BasisSolution), or none where the tableau's
// is not one of the shapes a basis of it can take. Its regularity is left to a Load.
template <class T>
std::optional<LpBasis> EngineBasis(const ShopModel<T>& model, const TableauBasis& basis);

// The float run's tableau, seen through the engine: in a basis of the tableau every product is
// basic with its line's slack (free), basic without it (at its line's bound), or not basic (at
// 0); the free products and the shops' basic slacks make the engine's basis over the two shop
// rows. Every figure is exact and in the tableau's own units (units of product, per cent of a
// shop's capacity, the profit as typed).
template <class T>
class BasisSolution {
 public:
  // Over the model, which must outlive it; no basis is solved yet.
  explicit BasisSolution(const ShopModel<T>& model);

  // False when the basis is singular.
  [[nodiscard]] bool Solve(const TableauBasis& basis);
  // Each solve from now on charges the meter (which must outlive them), or none with nullptr.
  void ChargeSolvesTo(WorkMeter* meter) { lp_.meter = meter; }

  int Products() const { return n_; }
  int Rows() const { return n_ + 2; }
  int LastColumn() const { return 2 * n_ + 2; }
  int BasicColumn(int row) const { return basis_[row]; }
  TableauBasis Basis() const { return TableauBasis(basis_.begin(), basis_.begin() + Rows() + 1); }
  // The engine's basis and programme (the shop rows, the lines as bounds).
  const BoundedLp<T>& Lp() const { return lp_; }

  // The right-hand side of constraint row r: the value of its basic variable.
  Fraction<T> RowValue(int row) const;
  // Intervals around RowValue and Column's entries, from the leading bits of their figures.
  Enclosure RowValueEnclosure(int row) const;
  RowFigures<Enclosure> ColumnEnclosure(int column) const;
  bool Feasible() const;
  // The objective-row entry of a column: what one unit of it brought into the plan earns.
  Fraction<T> ReducedProfit(int column) const;
  // An interval around ReducedProfit, from the leading bits of the figures it is made of.
  Enclosure ReducedProfitEnclosure(int column) const;
  // The column of the tableau, row by row (entry 0 unused): how fast each basic variable falls
  // as the column's variable grows.
  RowFigures<Fraction<T>> Column(int column) const;
  Fraction<T> Entry(int column, int row) const;  // Column(column)[row] alone
  // The same figures times the basis's determinant (> 0): a quotient of two of them is that of
  // the figures themselves, and forming it multiplies no long determinant in twice.
  Fraction<T> RowValueTimesDet(int row) const;
  Fraction<T> ReducedProfitTimesDet(int column) const;
  Fraction<T> EntryTimesDet(int column, int row) const;
  // The column of the whole tableau, rows 0..N + 2, as elimination by the book would hold it:
  // column 0 the right-hand sides with minus the profit in row 0; a basic column its unit
  // vector; any other its objective-row entry in row 0 and Column's entries below.
  std::vector<Fraction<T>> FullColumn(int column) const;
  Fraction<T> Quantity(int product) const;  // 1..N
  Fraction<T> Profit() const;
  // The dual value of constraint row r: what one more per cent of its capacity would earn.
  Fraction<T> ShadowPrice(int row) const;

 private:
  enum class Kind { kFree, kAtLine, kAtZero };
  TableauColumn ColumnOf(int column) const { return TableauColumn::Of(column, n_); }

  // The figures' arithmetic, of either kind: exact fractions (each times the determinant, or
  // not) and intervals. Each figure below is written once over it (basis_solution.cpp).
  class ExactFigures;
  class IntervalFigures;
  template <class Figures>
  auto RowValueIn(int row, const Figures& figures) const;
  template <class Figures>
  auto ReducedProfitIn(int column, const Figures& figures) const;
  // How fast the engine's basic variable at the position falls per unit of the column.
  template <class Figures>
  auto FallIn(int position, TableauColumn column, const Figures& figures) const;
  template <class Figures>
  auto EntryIn(TableauColumn entering, int row, const Figures& figures) const;
  template <class Figures>
  auto ColumnIn(int column, const Figures& figures) const;

  const ShopModel<T>* model_;
  BoundedLp<T> lp_;
  std::array<int, ShopModel<T>::kMaxProducts + 3> basis_{};
  int n_ = 0;
  std::array<Kind, ShopModel<T>::kMaxProducts> kind_{};
};

extern template class BasisSolution<Int128>;
extern template class BasisSolution<mpz_class>;

}  // namespace exact
