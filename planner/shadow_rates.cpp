// SPDX-License-Identifier: MIT
#include "planner/shadow_rates.h"

#include <algorithm>
#include <stdexcept>

namespace planner {

namespace {

using Value = exact::Fraction<mpz_class>;

// The rows whose basic variable is at 0, where a change of capacity can make it negative.
std::vector<int> RowsAtZero(const exact::BasisSolution<mpz_class>& basis) {
  std::vector<int> rows;
  for (int r = 1; r <= basis.Rows(); ++r) {
    if (basis.RowValue(r).Sign() == 0) rows.push_back(r);
  }
  return rows;
}

// The row that leaves as capacity `shop` moves by a tiny amount in `direction` (+1 or -1): a
// row at 0 whose value would fall below 0, the one whose basic column is lowest (Bland); 0 where
// none would, the basis holding on that side.
int LeavingRow(const exact::BasisSolution<mpz_class>& basis, const std::vector<int>& at_zero,
               int slack, int direction) {
  int leaving = 0;
  for (const int r : at_zero) {
    // Capacity t more moves the basic variable of row r by t times its entry in the slack column.
    if (basis.Entry(slack, r).Sign() * direction >= 0) continue;
    if (leaving == 0 || basis.BasicColumn(r) < basis.BasicColumn(leaving)) leaving = r;
  }
  return leaving;
}

// The dual ratio test on the leaving row: among the columns that would raise it, the least
// reduced profit per unit of entry keeps every reduced profit at most 0; ties to the lowest.
int EnteringColumn(const exact::BasisSolution<mpz_class>& basis, int row) {
  const exact::TableauBasis basic = basis.Basis();
  int entering = 0;
  Value best_reduced, best_entry;
  for (int column = 1; column <= basis.LastColumn(); ++column) {
    if (std::find(basic.begin() + 1, basic.end(), column) != basic.end()) continue;
    const Value entry = basis.Entry(column, row);
    if (entry.Sign() >= 0) continue;
    const Value reduced = basis.ReducedProfit(column);
    // reduced / entry >= 0; compare the magnitudes -reduced / -entry.
    const Value magnitude{-reduced.num, reduced.den}, over{-entry.num, entry.den};
    if (entering == 0 || exact::CompareQuotients(magnitude, over, best_reduced, best_entry) < 0) {
      entering = column;
      best_reduced = magnitude;
      best_entry = over;
    }
  }
  return entering;
}

Value RateBeside(const exact::BasisSolution<mpz_class>& optimum, int shop, int direction,
                 exact::WorkMeter& meter) {
  const int slack = optimum.Products() + shop;
  exact::BasisSolution<mpz_class> basis = optimum;
  basis.ChargeSolvesTo(&meter);
  // Each pivot leaves the values at 100 % as they are and changes the basis; Bland's rule visits
  // no basis twice, and a count keeps the loop bounded whatever happens.
  constexpr int kMostPivots = 1000;
  for (int pivot = 0; pivot < kMostPivots; ++pivot) {
    const int row = LeavingRow(basis, RowsAtZero(basis), slack, direction);
    if (row == 0) return basis.ShadowPrice(shop);
    const int column = EnteringColumn(basis, row);
    // Moving a capacity a little keeps the plan 0 within every other one: some basis holds.
    if (column == 0) throw std::logic_error("no basis holds beside a capacity at 100 %");
    // The figures read for the choice: a few operations each, on numbers of the basis's size.
    meter.Charge(4 * (2 * basis.Rows() + 2 * basis.LastColumn()) *
                 exact::OperationWeight(basis.Lp().Det()));
    exact::TableauBasis next = basis.Basis();
    next[row] = column;
    if (!basis.Solve(next))
      throw std::logic_error("a capacity's dual pivot made the basis singular");
  }
  throw std::logic_error("a capacity's dual pivots did not end");
}

}  // namespace

std::vector<ShadowRates> OneSidedRates(const exact::BasisSolution<mpz_class>& optimum,
                                       exact::WorkMeter& meter) {
  std::vector<ShadowRates> rates;
  const std::vector<int> at_zero = RowsAtZero(optimum);
  for (int shop = 1; shop <= optimum.Rows(); ++shop) {
    const int slack = optimum.Products() + shop;
    ShadowRates rate;
    // Where no row at 0 would turn negative the final basis holds on that side, and so does its
    // dual; only a degenerate optimum needs pivots.
    const bool up_holds = LeavingRow(optimum, at_zero, slack, 1) == 0;
    const bool down_holds = LeavingRow(optimum, at_zero, slack, -1) == 0;
    rate.up = up_holds ? optimum.ShadowPrice(shop) : RateBeside(optimum, shop, 1, meter);
    rate.down = down_holds ? optimum.ShadowPrice(shop) : RateBeside(optimum, shop, -1, meter);
    rates.push_back(std::move(rate));
  }
  return rates;
}

}  // namespace planner
