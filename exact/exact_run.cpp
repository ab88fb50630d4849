// SPDX-License-Identifier: MIT
#include "exact/exact_run.h"

#include <stdexcept>
#include <unordered_set>

namespace exact {

namespace {

TableauBasis SlackBasis(int products) {
  TableauBasis basis(products + 3, 0);
  for (int r = 1; r <= products + 2; ++r) basis[r] = products + r;
  return basis;
}

template <class T>
std::uint32_t BasisSet(const BasisSolution<T>& solution) {
  std::uint32_t set = 0;
  for (int r = 1; r <= solution.Rows(); ++r) set |= std::uint32_t{1} << solution.BasicColumn(r);
  return set;
}

// The largest positive objective-row entry, the rightmost of equal ones; under Bland's rule the
// first positive one. 0 when none is positive.
template <class T>
int EnteringColumn(const BasisSolution<T>& solution, bool bland) {
  int column = 0;
  Fraction<T> largest;
  for (int c = 1; c <= solution.LastColumn(); ++c) {
    const Fraction<T> entry = solution.ReducedProfit(c);
    if (entry.Sign() <= 0) continue;
    if (bland) return c;
    if (column == 0 || Compare(entry, largest) >= 0) {
      column = c;
      largest = entry;
    }
  }
  return column;
}

// The row with the smallest quotient among rows with a positive entry; ties go to the lowest
// row, or under Bland's rule to the row whose basic column is lowest. 0 when no row is eligible.
template <class T>
int LeavingRow(const BasisSolution<T>& solution, const std::vector<Fraction<T>>& column,
               bool bland) {
  int row = 0;
  Fraction<T> value;
  for (int r = 1; r <= solution.Rows(); ++r) {
    if (column[r].Sign() <= 0) continue;
    const Fraction<T> rhs = solution.RowValue(r);
    const int order = row == 0 ? -1 : CompareQuotients(rhs, column[r], value, column[row]);
    const bool tie_won = order == 0 && bland && solution.BasicColumn(r) < solution.BasicColumn(row);
    if (order < 0 || tie_won) {
      row = r;
      value = rhs;
    }
  }
  return row;
}

template <class T>
std::vector<std::int64_t> WholeRows(const BasisSolution<T>& solution) {
  static_assert(sizeof(long) == sizeof(std::int64_t), "GMP's signed long must hold 64 bits");
  std::vector<std::int64_t> whole(solution.Rows() + 1, 0);
  for (int r = 1; r <= solution.Rows(); ++r) {
    const Fraction<T> value = solution.RowValue(r);
    // Truncated toward zero, as C++ and GMP divide.
    if (!ToInt64(T(value.num / value.den), whole[r])) return {};
  }
  return whole;
}

template <class T>
ExactOutcome Run(const DecimalGrid& grid, const std::optional<TableauBasis>& float_basis,
                 const ExactRunSeam& seam) {
  const ShopModel<T> model = BuildShopModel<T>(grid);
  ExactOutcome outcome;
  BasisSolution<T> solution;
  if (!float_basis) {
    outcome.start = ExactStart::kSlackBasisNoFloatBasis;
  } else if (!solution.Solve(model, *float_basis)) {
    outcome.start = ExactStart::kSlackBasisFloatSingular;
  } else if (!solution.Feasible()) {
    outcome.start = ExactStart::kSlackBasisFloatInfeasible;
  }
  if (outcome.start != ExactStart::kFloatBasis) solution.Solve(model, SlackBasis(model.products));

  // Every basis is visited at most once before Bland's rule takes over, which cannot cycle.
  std::unordered_set<std::uint32_t> seen;
  for (;;) {
    const int column = EnteringColumn(solution, outcome.bland);
    if (column == 0) break;
    const std::vector<Fraction<T>> entries = solution.Column(column);
    const int row = LeavingRow(solution, entries, outcome.bland);
    if (row == 0) {
      outcome.unbounded = true;
      outcome.unbounded_column = column;
      break;
    }
    if (outcome.pivots.empty()) {
      seen.insert(seam.bases_seen.begin(), seam.bases_seen.end());
      seen.insert(BasisSet(solution));
    }
    TableauBasis next = solution.Basis();
    next[row] = column;
    // A pivot on a positive entry keeps the basis regular.
    if (!solution.Solve(model, next)) throw std::logic_error("exact pivot made the basis singular");
    outcome.pivots.push_back({column, row});
    if (!outcome.bland && !seen.insert(BasisSet(solution)).second) outcome.bland = true;
  }
  outcome.basis = solution.Basis();
  outcome.whole_rows = WholeRows(solution);
  return outcome;
}

}  // namespace

ExactOutcome RunExactStage(const DecimalGrid& grid, const std::optional<TableauBasis>& float_basis,
                           const ExactRunSeam& seam) {
  try {
    ExactOutcome outcome = Run<Int>(grid, float_basis, seam);
    outcome.machine_integers = true;
    return outcome;
  } catch (const MachineOverflow&) {
    return Run<mpz_class>(grid, float_basis, seam);
  }
}

}  // namespace exact
