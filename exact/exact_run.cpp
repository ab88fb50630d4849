// SPDX-License-Identifier: MIT
#include "exact/exact_run.h"

#include <cstdint>
#include <unordered_set>

namespace exact {

namespace {

// Brings the columns of `basis` into the tableau, each in the row the float run had it in.
// False when they are linearly dependent, which leaves the tableau part-way.
bool BringInBasis(ExactTableau& tableau, const std::vector<int>& basis) {
  const int m = tableau.ConstraintRows();
  std::uint32_t wanted = 0;
  for (int r = 1; r <= m; ++r) wanted |= std::uint32_t{1} << basis[r];
  for (int target = 1; target <= m; ++target) {
    const int column = basis[target];
    if (tableau.BasisSet() & (std::uint32_t{1} << column)) continue;
    // A row whose basic column is not wanted, preferring the row the column belongs in.
    int row = 0;
    for (int r = 1; r <= m && row != target; ++r) {
      const bool replaceable = !(wanted & (std::uint32_t{1} << tableau.BasicColumn(r)));
      if (replaceable && sgn(tableau.At(column, r)) != 0) row = r;
    }
    // Every row it could enter in is held by a wanted column: it depends on those.
    if (row == 0) return false;
    tableau.Pivot(column, row);
  }
  for (int r = 1; r <= m; ++r) {
    for (int s = r; s <= m; ++s) {
      if (tableau.BasicColumn(s) == basis[r]) {
        tableau.SwapRows(r, s);
        break;
      }
    }
  }
  return true;
}

bool Feasible(const ExactTableau& tableau) {
  for (int r = 1; r <= tableau.ConstraintRows(); ++r) {
    if (sgn(tableau.At(0, r)) < 0) return false;
  }
  return true;
}

int EnteringColumn(const ExactTableau& tableau, bool bland) {
  int column = 0;
  for (int c = 1; c <= tableau.LastColumn(); ++c) {
    const mpq_class& entry = tableau.At(c, 0);
    if (sgn(entry) <= 0) continue;
    if (bland) return c;
    if (column == 0 || entry >= tableau.At(column, 0)) column = c;
  }
  return column;
}

// The row with the smallest quotient among rows with a positive entry; ties go to the lowest
// row, or under Bland's rule to the row whose basic column is lowest. 0 when no row is eligible.
int LeavingRow(const ExactTableau& tableau, int column, bool bland) {
  int row = 0;
  mpq_class smallest;
  mpq_class quotient;
  for (int r = 1; r <= tableau.ConstraintRows(); ++r) {
    const mpq_class& entry = tableau.At(column, r);
    if (sgn(entry) <= 0) continue;
    mpq_div(quotient.get_mpq_t(), tableau.At(0, r).get_mpq_t(), entry.get_mpq_t());
    const int order = row == 0 ? -1 : cmp(quotient, smallest);
    const bool tie_won = order == 0 && bland && tableau.BasicColumn(r) < tableau.BasicColumn(row);
    if (order < 0 || tie_won) {
      row = r;
      smallest = quotient;
    }
  }
  return row;
}

ExactStart PlaceStart(ExactTableau& tableau, const ExactProblem& problem,
                      const std::optional<std::vector<int>>& float_basis) {
  if (!float_basis) return ExactStart::kSlackBasisNoFloatBasis;
  ExactStart start = ExactStart::kFloatBasis;
  if (!BringInBasis(tableau, *float_basis)) {
    start = ExactStart::kSlackBasisFloatSingular;
  } else if (!Feasible(tableau)) {
    start = ExactStart::kSlackBasisFloatInfeasible;
  }
  if (start != ExactStart::kFloatBasis) tableau = ExactTableau(problem);
  return start;
}

}  // namespace

ExactOutcome RunExactStage(const ExactProblem& problem,
                           const std::optional<std::vector<int>>& float_basis,
                           const ExactRunSeam& seam) {
  ExactOutcome outcome{ExactTableau(problem)};
  ExactTableau& tableau = outcome.tableau;
  outcome.start = PlaceStart(tableau, problem, float_basis);

  // Every basis is visited at most once before Bland's rule takes over, which cannot cycle.
  std::unordered_set<std::uint32_t> seen(seam.bases_seen.begin(), seam.bases_seen.end());
  seen.insert(tableau.BasisSet());
  bool& bland = outcome.bland;
  for (;;) {
    const int column = EnteringColumn(tableau, bland);
    if (column == 0) return outcome;
    const int row = LeavingRow(tableau, column, bland);
    if (row == 0) {
      outcome.unbounded = true;
      outcome.unbounded_column = column;
      return outcome;
    }
    tableau.Pivot(column, row);
    outcome.pivots.push_back({column, row});
    if (!bland && !seen.insert(tableau.BasisSet()).second) bland = true;
  }
}

}  // namespace exact
