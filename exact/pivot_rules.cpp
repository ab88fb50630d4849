// SPDX-License-Identifier: MIT
#include "exact/pivot_rules.h"

#include <optional>
#include <type_traits>
#include <vector>

namespace exact {

namespace {

template <class T>
T Magnitude(const T& v) {
  return sgn(v) < 0 ? T(-v) : v;
}

// The choice ReplayEnteringColumn makes, each sign and order told by the reduced profits'
// intervals where they tell it: the exact figures are formed only for columns they leave open.
int EnteringByEnclosures(const BasisSolution<mpz_class>& solution, bool bland) {
  const int last = solution.LastColumn();
  std::vector<Enclosure> bounds(last + 1);
  std::vector<std::optional<Fraction<mpz_class>>> exact(last + 1);
  const auto exact_of = [&](int c) -> const Fraction<mpz_class>& {
    if (!exact[c]) exact[c] = solution.ReducedProfit(c);
    return *exact[c];
  };
  int column = 0;
  for (int c = 1; c <= last; ++c) {
    bounds[c] = solution.ReducedProfitEnclosure(c);
    const std::optional<int> sign = bounds[c].Sign();
    if ((sign ? *sign : exact_of(c).Sign()) <= 0) continue;
    if (bland) return c;
    if (column == 0) {
      column = c;
      continue;
    }
    std::optional<int> order = Order(bounds[c], bounds[column]);
    if (!order) order = Compare(exact_of(c), exact_of(column));
    if (*order >= 0) column = c;
  }
  return column;
}

bool LongFigures(const BasisSolution<mpz_class>& solution) {
  return mpz_sizeinbase(solution.Lp().Det().get_mpz_t(), 2) >= kLongDeterminantBits;
}

// The choice ReplayLeavingRow makes, each entry's sign and each order of quotients told by
// intervals where they tell it: the exact column and right-hand sides are formed only where
// they leave one open.
int LeavingByEnclosures(const BasisSolution<mpz_class>& solution, int entering, bool bland) {
  using Exact = Fraction<mpz_class>;
  const std::vector<Enclosure> column = solution.ColumnEnclosure(entering);
  std::optional<std::vector<Exact>> exact_column;
  std::vector<std::optional<Exact>> exact_rhs(solution.Rows() + 1);
  const auto entry = [&](int r) -> const Exact& {
    if (!exact_column) exact_column = solution.Column(entering);
    return (*exact_column)[r];
  };
  const auto rhs = [&](int r) -> const Exact& {
    if (!exact_rhs[r]) exact_rhs[r] = solution.RowValue(r);
    return *exact_rhs[r];
  };
  // A quotient's interval, where the entry's interval keeps clear of 0.
  std::vector<std::optional<Enclosure>> quotient(solution.Rows() + 1);
  int row = 0;
  for (int r = 1; r <= solution.Rows(); ++r) {
    const std::optional<int> sign = column[r].Sign();
    if ((sign ? *sign : entry(r).Sign()) <= 0) continue;
    if (sign) quotient[r] = solution.RowValueEnclosure(r) / column[r];
    std::optional<int> order;
    if (row == 0) {
      order = -1;
    } else if (quotient[r] && quotient[row]) {
      order = Order(*quotient[r], *quotient[row]);
    }
    if (!order) order = CompareQuotients(rhs(r), entry(r), rhs(row), entry(row));
    const bool tie_won =
        *order == 0 && bland && solution.BasicColumn(r) < solution.BasicColumn(row);
    if (*order < 0 || tie_won) row = r;
  }
  return row;
}

}  // namespace

template <class T>
int ReplayLeavingRow(const BasisSolution<T>& solution, int column, bool bland) {
  if constexpr (std::is_same_v<T, mpz_class>) {
    if (LongFigures(solution)) return LeavingByEnclosures(solution, column, bland);
  }
  return ReplayLeavingRow(solution, solution.Column(column), bland);
}

template <class T>
int ReplayEnteringColumn(const BasisSolution<T>& solution, bool bland) {
  if constexpr (std::is_same_v<T, mpz_class>) {
    if (LongFigures(solution)) return EnteringByEnclosures(solution, bland);
  }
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

template <class T>
int ReplayLeavingRow(const BasisSolution<T>& solution, const std::vector<Fraction<T>>& column,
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
PrimalEntering ChoosePrimalEntering(const BoundedLp<T>& lp, bool bland) {
  PrimalEntering choice;
  T largest = 0;
  for (int v = 0; v < lp.Variables(); ++v) {
    if (lp.PositionOf(v) >= 0 || lp.IsFixed(v)) continue;
    const T d = lp.ReducedNumerator(v);
    const bool up = lp.AtUpper(v);
    if (up ? sgn(d) >= 0 : sgn(d) <= 0) continue;
    if (choice.variable < 0 || (!bland && Magnitude(d) > largest)) {
      choice = {v, up ? -1 : 1};
      largest = Magnitude(d);
      if (bland) break;
    }
  }
  return choice;
}

template <class T>
PrimalLeaving ChoosePrimalLeaving(const BoundedLp<T>& lp, const PrimalEntering& entering) {
  PrimalLeaving choice;
  Fraction<T> step;
  const auto consider = [&](int p, int variable, Fraction<T> t, bool upper_bound) {
    const int order = choice.blocking < 0 ? -1 : Compare(t, step);
    if (order < 0 || (order == 0 && variable < choice.blocking)) {
      choice = {variable, p, upper_bound};
      step = t;
    }
  };
  const int v_in = entering.variable;
  for (int p = 0; p < lp.rows; ++p) {
    const T alpha = lp.AlphaNumerator(p, v_in);
    const T rate = entering.direction > 0 ? alpha : T(-alpha);
    const int v = lp.Basis().basic[p];
    const T& z = lp.BasicNumerator(p);
    if (sgn(rate) > 0) {
      consider(p, v, Fraction<T>{z - lp.LowerNumerator(v), lp.bound_scale * rate}, false);
    } else if (sgn(rate) < 0 && !lp.IsSlack(v) && lp.bounded_above[v]) {
      consider(p, v, Fraction<T>{lp.upper[v] * lp.Det() - z, lp.bound_scale * -rate}, true);
    }
  }
  if (!lp.IsSlack(v_in) && lp.bounded_above[v_in]) {
    consider(-1, v_in, Fraction<T>{lp.upper[v_in] - lp.lower[v_in], lp.bound_scale}, false);
  }
  return choice;
}

template <class T>
DualLeaving ChooseDualLeaving(const BoundedLp<T>& lp, bool bland) {
  DualLeaving choice;
  T worst = 0, amount;
  for (int p = 0; p < lp.rows; ++p) {
    const int s = lp.Violation(p, amount);
    if (s == 0) continue;
    const bool first = choice.position < 0;
    if (first ||
        (bland ? lp.Basis().basic[p] < lp.Basis().basic[choice.position] : amount > worst)) {
      choice = {p, s};
      worst = amount;
    }
  }
  return choice;
}

template <class T>
int ChooseDualEntering(const BoundedLp<T>& lp, const DualLeaving& leaving) {
  int entering = -1;
  T best_d = 0, best_alpha = 1;
  for (int v = 0; v < lp.Variables(); ++v) {
    if (lp.PositionOf(v) >= 0 || lp.IsFixed(v)) continue;
    const T alpha = lp.AlphaNumerator(leaving.position, v);
    if (sgn(alpha) == 0) continue;
    // Raising the variable (from its lower bound) lowers the basic one where alpha > 0.
    const bool raises_basic = lp.AtUpper(v) ? sgn(alpha) > 0 : sgn(alpha) < 0;
    if (raises_basic != (leaving.side < 0)) continue;
    const T d = Magnitude(lp.ReducedNumerator(v));
    const T m = Magnitude(alpha);
    if (entering < 0 || d * best_alpha < best_d * m) {
      entering = v;
      best_d = d;
      best_alpha = m;
    }
  }
  return entering;
}

#define PRODPLAN_PIVOT_RULES(T)                                                                  \
  template int ReplayEnteringColumn(const BasisSolution<T>&, bool);                              \
  template int ReplayLeavingRow(const BasisSolution<T>&, const std::vector<Fraction<T>>&, bool); \
  template int ReplayLeavingRow(const BasisSolution<T>&, int, bool);                             \
  template PrimalEntering ChoosePrimalEntering(const BoundedLp<T>&, bool);                       \
  template PrimalLeaving ChoosePrimalLeaving(const BoundedLp<T>&, const PrimalEntering&);        \
  template DualLeaving ChooseDualLeaving(const BoundedLp<T>&, bool);                             \
  template int ChooseDualEntering(const BoundedLp<T>&, const DualLeaving&);
PRODPLAN_PIVOT_RULES(Int128)
PRODPLAN_PIVOT_RULES(mpz_class)
#undef PRODPLAN_PIVOT_RULES

}  // namespace exact
