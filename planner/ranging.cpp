// SPDX-License-Identifier: MIT
#include "planner/ranging.h"

namespace planner {

namespace {

using Value = exact::Fraction<mpz_class>;

Value Quotient(const Value& a, const Value& b) {
  return Value::Of(a.num * b.den, a.den * b.num);
}

Value Plus(const Value& a, const Value& b) {
  return {a.num * b.den + b.num * a.den, a.den * b.den};
}

// Keeps the tighter of two bounds: the larger of lower ones, the smaller of upper ones.
void Tighten(std::optional<Value>& bound, const Value& candidate, bool lower) {
  if (!bound || exact::Compare(candidate, *bound) == (lower ? 1 : -1)) bound = candidate;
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
                  const std::vector<bool>& basic, int product) {
  const mpq_class& c = problem.profit[product - 1];
  const Value profit{c.get_num(), c.get_den()};
  const int row = RowOf(basis, product);
  if (row == 0) {
    const Value reduced = basis.ReducedProfit(product);
    return {std::nullopt, Plus(profit, Value{-reduced.num, reduced.den})};
  }
  std::optional<Value> low;
  std::optional<Value> high;
  for (int column = 1; column <= basis.LastColumn(); ++column) {
    if (basic[column]) continue;
    const Value alpha = basis.Column(column)[row];
    if (alpha.Sign() == 0) continue;
    const Value delta = Quotient(basis.ReducedProfit(column), alpha);
    Tighten(alpha.Sign() > 0 ? low : high, delta, alpha.Sign() > 0);
  }
  Range range;
  if (low) range.low = Plus(profit, *low);
  if (high) range.high = Plus(profit, *high);
  return range;
}

// A row's capacity moved by delta per cent moves each basic value by delta times its entry in the
// row's slack column; every basic value must stay >= 0.
Range CapacityRange(const exact::BasisSolution<mpz_class>& basis, int row) {
  const Value hundred{100, 1};
  const int slack = exact::TableauColumn::SlackOf(row).Number(basis.Products());
  if (const int own = RowOf(basis, slack); own != 0) {
    const Value spare = basis.RowValue(own);
    return {Value{100 * spare.den - spare.num, spare.den}, std::nullopt};
  }
  std::optional<Value> low;
  std::optional<Value> high;
  const std::vector<Value> alpha = basis.Column(slack);
  for (int r = 1; r <= basis.Rows(); ++r) {
    if (alpha[r].Sign() == 0) continue;
    const Value value = basis.RowValue(r);
    const Value delta = Quotient(Value{-value.num, value.den}, alpha[r]);
    Tighten(alpha[r].Sign() > 0 ? low : high, delta, alpha[r].Sign() > 0);
  }
  Range range;
  if (low) range.low = Plus(hundred, *low);
  if (high) range.high = Plus(hundred, *high);
  return range;
}

}  // namespace

Ranging RangeBasis(const exact::ExactProblem& problem,
                   const exact::BasisSolution<mpz_class>& basis) {
  const std::vector<bool> basic = BasicColumns(basis);
  Ranging ranging;
  for (int product = 1; product <= basis.Products(); ++product)
    ranging.profit.push_back(ProfitRange(problem, basis, basic, product));
  for (int row = 1; row <= basis.Rows(); ++row)
    ranging.capacity.push_back(CapacityRange(basis, row));
  return ranging;
}

}  // namespace planner
