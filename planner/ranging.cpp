// SPDX-License-Identifier: MIT
#include "planner/ranging.h"

#include <algorithm>
#include <stdexcept>

namespace planner {

namespace {

using Value = exact::Fraction<mpz_class>;

// A quotient a / b kept as its parts, with b > 0, so that candidates are compared without being
// formed: with long figures, forming each would multiply long numbers for nothing.
struct Quotient {
  Value dividend;
  Value divisor;

  static Quotient Of(const Value& a, const Value& b) {
    if (b.Sign() < 0) return {Value{-a.num, a.den}, Value{-b.num, b.den}};
    return {a, b};
  }
  Value Formed() const { return Value::Of(dividend.num * divisor.den, dividend.den * divisor.num); }
};

Value Plus(const Value& a, const Value& b) {
  return {a.num * b.den + b.num * a.den, a.den * b.den};
}

// Keeps the tighter of two bounds: the larger of lower ones, the smaller of upper ones.
void Tighten(std::optional<Quotient>& bound, const Quotient& candidate, bool lower) {
  if (!bound || exact::CompareQuotients(candidate.dividend, candidate.divisor, bound->dividend,
                                        bound->divisor) == (lower ? 1 : -1)) {
    bound = candidate;
  }
}

// The non-basic columns' entries and reduced profits, which every product's range reads.
struct NonBasicColumns {
  std::vector<int> columns;
  std::vector<std::vector<Value>> entries;  // [k][row]
  std::vector<Value> reduced;               // [k]
};

NonBasicColumns NonBasicOf(const exact::BasisSolution<mpz_class>& basis,
                           const std::vector<bool>& basic) {
  NonBasicColumns non_basic;
  for (int column = 1; column <= basis.LastColumn(); ++column) {
    if (basic[column]) continue;
    non_basic.columns.push_back(column);
    non_basic.entries.push_back(basis.Column(column));
    non_basic.reduced.push_back(basis.ReducedProfit(column));
  }
  return non_basic;
}

std::vector<bool> BasicColumns(const exact::BasisSolution<mpz_class>& basis) {
  std::vector<bool> basic(basis.LastColumn() + 1, false);
  for (int row = 1; row <= basis.Rows(); ++row) basic[basis.BasicColumn(row)] = true;
  return basic;
}

int RowOf(const exact::BasisSolution<mpz_class>& basis, int column) {
  for (int row = 1; row <= basis.Rows(); ++row)
    if (basis.BasicColumn(row) == column) return row;
  return 0;
}

// A product's profit moved by delta moves each non-basic column's reduced profit d by
// -delta * alpha, alpha being that column's entry in the product's row; every d must stay <= 0.
Range ProfitRange(const exact::ExactProblem& problem, const exact::BasisSolution<mpz_class>& basis,
                  const NonBasicColumns& non_basic, int product) {
  const mpq_class& c = problem.profit[product - 1];
  const Value profit{c.get_num(), c.get_den()};
  const int row = RowOf(basis, product);
  if (row == 0) {
    const Value reduced = basis.ReducedProfit(product);
    return {std::nullopt, Plus(profit, Value{-reduced.num, reduced.den})};
  }
  std::optional<Quotient> low;
  std::optional<Quotient> high;
  for (std::size_t k = 0; k < non_basic.columns.size(); ++k) {
    const Value& alpha = non_basic.entries[k][row];
    if (alpha.Sign() == 0) continue;
    Tighten(alpha.Sign() > 0 ? low : high, Quotient::Of(non_basic.reduced[k], alpha),
            alpha.Sign() > 0);
  }
  Range range;
  if (low) range.low = Plus(profit, low->Formed());
  if (high) range.high = Plus(profit, high->Formed());
  return range;
}

// A row's capacity moved by delta per cent moves each basic value by delta times its entry in the
// row's slack column; every basic value must stay >= 0.
Range CapacityRange(const exact::BasisSolution<mpz_class>& basis, const NonBasicColumns& non_basic,
                    int row) {
  const Value hundred{100, 1};
  const int slack = exact::TableauColumn::SlackOf(row).Number(basis.Products());
  if (const int own = RowOf(basis, slack); own != 0) {
    const Value spare = basis.RowValue(own);
    return {Value{100 * spare.den - spare.num, spare.den}, std::nullopt};
  }
  std::optional<Quotient> low;
  std::optional<Quotient> high;
  // The slack is not basic, so its column is among those read already.
  const auto k = static_cast<std::size_t>(
      std::find(non_basic.columns.begin(), non_basic.columns.end(), slack) -
      non_basic.columns.begin());
  if (k == non_basic.columns.size()) throw std::logic_error("a slack neither basic nor not");
  const std::vector<Value>& alpha = non_basic.entries[k];
  for (int r = 1; r <= basis.Rows(); ++r) {
    if (alpha[r].Sign() == 0) continue;
    const Value value = basis.RowValue(r);
    Tighten(alpha[r].Sign() > 0 ? low : high, Quotient::Of(Value{-value.num, value.den}, alpha[r]),
            alpha[r].Sign() > 0);
  }
  Range range;
  if (low) range.low = Plus(hundred, low->Formed());
  if (high) range.high = Plus(hundred, high->Formed());
  return range;
}

}  // namespace

Ranging RangeBasis(const exact::ExactProblem& problem,
                   const exact::BasisSolution<mpz_class>& basis) {
  const NonBasicColumns non_basic = NonBasicOf(basis, BasicColumns(basis));
  Ranging ranging;
  for (int product = 1; product <= basis.Products(); ++product)
    ranging.profit.push_back(ProfitRange(problem, basis, non_basic, product));
  for (int row = 1; row <= basis.Rows(); ++row)
    ranging.capacity.push_back(CapacityRange(basis, non_basic, row));
  return ranging;
}

}  // namespace planner
