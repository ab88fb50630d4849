// SPDX-License-Identifier: MIT
#include "planner/shadow_rates.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

namespace planner {

namespace {

using Basis = exact::BasisSolution<mpz_class>;
using Value = exact::Fraction<mpz_class>;

// A basis met on the way from the optimum, solved once however many shops and sides pass it.
struct Visited {
  explicit Visited(const Basis& solved) : basis(solved) {}
  Basis basis;
  bool intervals = false;                         // long figures: signs from enclosures first
  std::vector<int> at_zero;                       // the rows whose basic variable is at 0
  std::map<int, int> entering;                    // the dual ratio test's column, by leaving row
  std::map<std::pair<int, int>, int> entry_sign;  // by column and row, as far as read
};

// The sign of a figure, from its enclosure where that tells it: most signs cost no product of
// long numbers, and a short figure's enclosure is exact.
template <class Exact>
int SignOf(const exact::Enclosure& around, const Exact& exact_figure) {
  if (const std::optional<int> sign = around.Sign()) return *sign;
  return exact_figure().Sign();
}

class DegenerateWalk {
 public:
  DegenerateWalk(const Basis& optimum, exact::WorkMeter& meter) : meter_(meter) {
    root_ = &Visit(optimum);
  }

  // The rate beside 100 % of the shop's capacity, on the side given by direction (+1 or -1).
  Value Rate(int shop, int direction) {
    Visited* at = root_;
    // Each pivot leaves the values at 100 % as they are and changes the basis; Bland's rule
    // visits no basis twice, and a count keeps the loop bounded whatever happens.
    constexpr int kMostPivots = 1000;
    for (int pivot = 0; pivot < kMostPivots; ++pivot) {
      const int row = LeavingRow(*at, shop, direction);
      if (row == 0) return at->basis.ShadowPrice(shop);
      auto [known, fresh] = at->entering.try_emplace(row, 0);
      if (fresh) known->second = EnteringColumn(*at, row);
      // Moving a capacity a little keeps the plan 0 within every other one: some basis holds.
      if (known->second == 0) throw std::logic_error("no basis holds beside a capacity at 100 %");
      exact::TableauBasis next = at->basis.Basis();
      next[row] = known->second;
      at = &Visit(next);
    }
    throw std::logic_error("a capacity's dual pivots did not end");
  }

 private:
  Visited& Visit(const Basis& solved) {
    const exact::TableauBasis key = solved.Basis();
    if (const auto found = visited_.find(key); found != visited_.end()) return *found->second;
    auto node = std::make_unique<Visited>(solved);
    Fill(*node);
    return *visited_.emplace(key, std::move(node)).first->second;
  }

  Visited& Visit(const exact::TableauBasis& key) {
    if (const auto found = visited_.find(key); found != visited_.end()) return *found->second;
    Basis solved = root_->basis;
    solved.ChargeSolvesTo(&meter_);
    if (!solved.Solve(key))
      throw std::logic_error("a capacity's dual pivot made the basis singular");
    solved.ChargeSolvesTo(nullptr);
    return Visit(solved);
  }

  void Fill(Visited& node) {
    const Basis& b = node.basis;
    for (int r = 1; r <= b.Rows(); ++r) {
      if (SignOf(b.RowValueEnclosure(r), [&] { return b.RowValue(r); }) == 0) {
        node.at_zero.push_back(r);
      }
    }
    Charge(b, b.Rows());
  }

  // A row at 0 whose value would fall below 0 as the capacity moves, the one whose basic column
  // is lowest (Bland); 0 where none would, the basis holding on that side.
  int LeavingRow(Visited& node, int shop, int direction) {
    const Basis& b = node.basis;
    const int slack = b.Products() + shop;
    // A basic slack's column is 1 in its own row and 0 elsewhere: only that row moves.
    for (int r = 1; r <= b.Rows(); ++r) {
      if (b.BasicColumn(r) != slack) continue;
      const bool at_zero =
          std::find(node.at_zero.begin(), node.at_zero.end(), r) != node.at_zero.end();
      return direction < 0 && at_zero ? r : 0;
    }
    int leaving = 0;
    for (const int r : node.at_zero) {
      // Capacity t more moves the basic variable of row r by t times its slack column's entry.
      auto [known, fresh] = node.entry_sign.try_emplace({slack, r}, 0);
      if (fresh) {
        known->second = SignOf(b.ColumnEnclosure(slack)[r], [&] { return b.Entry(slack, r); });
      }
      if (known->second * direction >= 0) continue;
      if (leaving == 0 || b.BasicColumn(r) < b.BasicColumn(leaving)) leaving = r;
    }
    Charge(b, static_cast<int>(node.at_zero.size()));
    return leaving;
  }

  // The dual ratio test on the leaving row: among the columns that would raise it, the least
  // reduced profit per unit of entry keeps every reduced profit at most 0; ties to the lowest.
  int EnteringColumn(const Visited& node, int row) {
    const Basis& b = node.basis;
    const exact::TableauBasis basic = b.Basis();
    int entering = 0, formed = 0;
    Value best_reduced, best_entry;
    for (int column = 1; column <= b.LastColumn(); ++column) {
      if (std::find(basic.begin() + 1, basic.end(), column) != basic.end()) continue;
      if (SignOf(b.ColumnEnclosure(column)[row], [&] { return b.Entry(column, row); }) >= 0) {
        continue;
      }
      const Value entry = b.Entry(column, row);
      const Value reduced = b.ReducedProfit(column);
      formed += 2;
      // reduced / entry >= 0: compare the magnitudes -reduced / -entry.
      const Value magnitude{-reduced.num, reduced.den}, over{-entry.num, entry.den};
      if (entering == 0 || exact::CompareQuotients(magnitude, over, best_reduced, best_entry) < 0) {
        entering = column;
        best_reduced = magnitude;
        best_entry = over;
      }
    }
    Charge(b, formed + b.LastColumn());
    return entering;
  }

  // Each figure formed, with what is made of it, is a few operations of the basis's size.
  void Charge(const Basis& b, int figures) {
    meter_.Charge(4 * static_cast<std::int64_t>(figures) * exact::OperationWeight(b.Lp().Det()));
  }

  exact::WorkMeter& meter_;
  std::map<exact::TableauBasis, std::unique_ptr<Visited>> visited_;
  Visited* root_ = nullptr;
};

}  // namespace

std::vector<ShadowRates> OneSidedRates(const exact::BasisSolution<mpz_class>& optimum,
                                       exact::WorkMeter& meter) {
  DegenerateWalk walk(optimum, meter);
  std::vector<ShadowRates> rates;
  for (int shop = 1; shop <= optimum.Rows(); ++shop) {
    // Where no row at 0 turns negative the final basis holds on that side, and so does its dual:
    // only a degenerate optimum needs pivots.
    rates.push_back({walk.Rate(shop, 1), walk.Rate(shop, -1)});
  }
  return rates;
}

}  // namespace planner
