// SPDX-License-Identifier: MIT
#include "exact/pivot_rules.h"

#include <array>
#include <optional>
#include <type_traits>
#include <vector>

namespace exact {

namespace {

template <class T>
T Magnitude(const T& v) {
  return sgn(v) < 0 ? T(-v) : v;
}

// The replay's entering rule, over a reading of the objective row: the largest positive entry
// enters, the rightmost of equal ones; under Bland's rule the first positive one. Every entry's
// sign is read, in column order, before any order of two.
template <class Entries>
int EnteringColumn(int last_column, bool bland, Entries& entries) {
  int column = 0;
  for (int c = 1; c <= last_column; ++c) {
    if (entries.Sign(c) <= 0) continue;
    if (bland) return c;
    if (column == 0 || entries.OrderOf(c, column) >= 0) column = c;
  }
  return column;
}

// The replay's leaving rule, over a reading of the entering column and the right-hand sides:
// the smallest quotient leaves, the lowest of equal rows; under Bland's rule, of equal
// quotients the row whose basic column is lower.
template <class T, class Quotients>
int LeavingRow(const BasisSolution<T>& solution, bool bland, Quotients& quotients) {
  int row = 0;
  for (int r = 1; r <= solution.Rows(); ++r) {
    if (!quotients.Eligible(r)) continue;
    const int order = row == 0 ? -1 : quotients.OrderOf(r, row);
    const bool tie_won = order == 0 && bland && solution.BasicColumn(r) < solution.BasicColumn(row);
    if (order < 0 || tie_won) row = r;
  }
  return row;
}

// The objective row in exact figures, each entry formed as its sign is asked.
template <class T>
class ExactEntries {
 public:
  explicit ExactEntries(const BasisSolution<T>& solution) : solution_(solution) {}
  int Sign(int c) { return entry_[c].emplace(solution_.ReducedProfit(c)).Sign(); }
  int OrderOf(int c, int d) const { return Compare(*entry_[c], *entry_[d]); }

 private:
  const BasisSolution<T>& solution_;
  std::array<std::optional<Fraction<T>>, 2 * ShopModel<T>::kMaxProducts + 3> entry_;
};

// The objective row told by the entries' intervals where they tell it: the exact figures are
// formed only for entries they leave open.
class IntervalEntries {
 public:
  explicit IntervalEntries(const BasisSolution<mpz_class>& solution)
      : solution_(solution), bounds_(solution.LastColumn() + 1), exact_(bounds_.size()) {}
  int Sign(int c) {
    bounds_[c] = solution_.ReducedProfitEnclosure(c);
    const std::optional<int> sign = bounds_[c].Sign();
    return sign ? *sign : Exact(c).Sign();
  }
  int OrderOf(int c, int d) {
    const std::optional<int> order = Order(bounds_[c], bounds_[d]);
    return order ? *order : Compare(Exact(c), Exact(d));
  }

 private:
  const Fraction<mpz_class>& Exact(int c) {
    if (!exact_[c]) exact_[c] = solution_.ReducedProfit(c);
    return *exact_[c];
  }
  const BasisSolution<mpz_class>& solution_;
  std::vector<Enclosure> bounds_;
  std::vector<std::optional<Fraction<mpz_class>>> exact_;
};

// The entering column and the right-hand sides in exact figures; each eligible row's right-hand
// side is formed as the row is found eligible.
template <class T>
class ExactQuotients {
 public:
  ExactQuotients(const BasisSolution<T>& solution, const RowFigures<Fraction<T>>& column)
      : solution_(solution), column_(column) {}
  bool Eligible(int r) {
    if (column_[r].Sign() <= 0) return false;
    rhs_[r] = solution_.RowValue(r);
    return true;
  }
  int OrderOf(int r, int s) const {
    return CompareQuotients(*rhs_[r], column_[r], *rhs_[s], column_[s]);
  }

 private:
  const BasisSolution<T>& solution_;
  const RowFigures<Fraction<T>>& column_;
  std::array<std::optional<Fraction<T>>, ShopModel<T>::kMaxProducts + 3> rhs_;
};

// The same told by intervals where they tell it: the exact column and right-hand sides are
// formed only where the intervals leave a sign or an order open.
class IntervalQuotients {
 public:
  IntervalQuotients(const BasisSolution<mpz_class>& solution, int entering)
      : solution_(solution),
        entering_(entering),
        column_(solution.ColumnEnclosure(entering)),
        exact_rhs_(solution.Rows() + 1),
        quotient_(solution.Rows() + 1) {}
  bool Eligible(int r) {
    const std::optional<int> sign = column_[r].Sign();
    if ((sign ? *sign : Entry(r).Sign()) <= 0) return false;
    // A quotient's interval, where the entry's interval keeps clear of 0.
    if (sign) quotient_[r] = solution_.RowValueEnclosure(r) / column_[r];
    return true;
  }
  int OrderOf(int r, int s) {
    if (quotient_[r] && quotient_[s]) {
      if (const std::optional<int> order = Order(*quotient_[r], *quotient_[s])) {
        return *order;
      }
    }
    return CompareQuotients(Rhs(r), Entry(r), Rhs(s), Entry(s));
  }

 private:
  using Exact = Fraction<mpz_class>;
  const Exact& Entry(int r) {
    if (!exact_column_) exact_column_ = solution_.Column(entering_);
    return (*exact_column_)[r];
  }
  const Exact& Rhs(int r) {
    if (!exact_rhs_[r]) exact_rhs_[r] = solution_.RowValue(r);
    return *exact_rhs_[r];
  }
  const BasisSolution<mpz_class>& solution_;
  int entering_;
  std::vector<Enclosure> column_;
  std::optional<RowFigures<Exact>> exact_column_;
  std::vector<std::optional<Exact>> exact_rhs_;
  std::vector<std::optional<Enclosure>> quotient_;
};

bool LongFigures(const BasisSolution<mpz_class>& solution) {
  return mpz_sizeinbase(solution.Lp().Det().get_mpz_t(), 2) >= kLongDeterminantBits;
}

}  // namespace

template <class T>
int ReplayEnteringColumn(const BasisSolution<T>& solution, bool bland) {
  if constexpr (std::is_same_v<T, mpz_class>) {
    if (LongFigures(solution)) {
      IntervalEntries entries(solution);
      return EnteringColumn(solution.LastColumn(), bland, entries);
    }
  }
  ExactEntries<T> entries(solution);
  return EnteringColumn(solution.LastColumn(), bland, entries);
}

template <class T>
int ReplayLeavingRow(const BasisSolution<T>& solution, int column, bool bland) {
  if constexpr (std::is_same_v<T, mpz_class>) {
    if (LongFigures(solution)) {
      IntervalQuotients quotients(solution, column);
      return LeavingRow(solution, bland, quotients);
    }
  }
  return ReplayLeavingRow(solution, solution.Column(column), bland);
}

template <class T>
int ReplayLeavingRow(const BasisSolution<T>& solution, const RowFigures<Fraction<T>>& column,
                     bool bland) {
  ExactQuotients<T> quotients(solution, column);
  return LeavingRow(solution, bland, quotients);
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

#define PRODPLAN_PIVOT_RULES(T)                                                                 \
  template int ReplayEnteringColumn(const BasisSolution<T>&, bool);                             \
  template int ReplayLeavingRow(const BasisSolution<T>&, const RowFigures<Fraction<T>>&, bool); \
  template int ReplayLeavingRow(const BasisSolution<T>&, int, bool);                            \
  template PrimalEntering ChoosePrimalEntering(const BoundedLp<T>&, bool);                      \
  template PrimalLeaving ChoosePrimalLeaving(const BoundedLp<T>&, const PrimalEntering&);       \
  template DualLeaving ChooseDualLeaving(const BoundedLp<T>&, bool);                            \
  template int ChooseDualEntering(const BoundedLp<T>&, const DualLeaving&);
// The search's first attempt, in 64 bits, solves the bounded programme only.
template PrimalEntering ChoosePrimalEntering(const BoundedLp<Int64>&, bool);
template PrimalLeaving ChoosePrimalLeaving(const BoundedLp<Int64>&, const PrimalEntering&);
template DualLeaving ChooseDualLeaving(const BoundedLp<Int64>&, bool);
template int ChooseDualEntering(const BoundedLp<Int64>&, const DualLeaving&);
PRODPLAN_PIVOT_RULES(Int128)
PRODPLAN_PIVOT_RULES(mpz_class)
#undef PRODPLAN_PIVOT_RULES

}  // namespace exact
