// SPDX-License-Identifier: MIT
#include "planner/ranging.h"

#include <functional>
#include <stdexcept>
#include <utility>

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

// A candidate bound: an interval around it where its divisor's interval keeps clear of 0, and
// the exact quotient, formed when asked for.
struct Candidate {
  std::optional<exact::Enclosure> around;
  std::function<Quotient()> exact;
  std::optional<Quotient> formed;
};

// The tighter of the bounds met so far: the larger of lower ones, the smaller of upper ones.
class Bound {
 public:
  explicit Bound(bool lower) : lower_(lower) {}

  void Tighten(Candidate candidate) {
    if (!held_) {
      held_ = std::move(candidate);
      return;
    }
    std::optional<int> order;
    if (candidate.around && held_->around) order = Order(*candidate.around, *held_->around);
    if (!order) {
      const Quotient c = ExactOf(candidate), h = ExactOf(*held_);
      order = exact::CompareQuotients(c.dividend, c.divisor, h.dividend, h.divisor);
    }
    if (*order == (lower_ ? 1 : -1)) held_ = std::move(candidate);
  }
  // offset + the bound, or nothing where no candidate came.
  std::optional<Value> Plus(const Value& offset) {
    if (!held_) return std::nullopt;
    return planner::Plus(offset, ExactOf(*held_).Formed());
  }

 private:
  static const Quotient& ExactOf(Candidate& candidate) {
    if (!candidate.formed) candidate.formed = candidate.exact();
    return *candidate.formed;
  }
  bool lower_;
  std::optional<Candidate> held_;
};

// The non-basic columns' entries and reduced profits, which every product's range reads: read
// once each, as intervals where the figures are long, the exact figures only where asked for.
class NonBasicColumns {
 public:
  NonBasicColumns(const exact::BasisSolution<mpz_class>& basis, const std::vector<bool>& basic,
                  bool intervals)
      : basis_(basis), intervals_(intervals) {
    for (int column = 1; column <= basis.LastColumn(); ++column) {
      if (basic[column]) continue;
      columns_.push_back(column);
      if (intervals_) {
        entries_around_.push_back(basis.ColumnEnclosure(column));
        reduced_around_.push_back(basis.ReducedProfitEnclosure(column));
      }
    }
    entries_.assign(columns_.size(), std::vector<std::optional<Value>>(basis.Rows() + 1));
    reduced_.resize(columns_.size());
  }

  std::size_t Count() const { return columns_.size(); }
  int Number(std::size_t k) const { return columns_[k]; }
  // An entry and a reduced profit times the basis's determinant: their quotients are the
  // same, and cheaper to form.
  const Value& Entry(std::size_t k, int row) const {
    if (!entries_[k][row]) {
      ++formed_;
      entries_[k][row] = basis_.EntryTimesDet(columns_[k], row);
    }
    return *entries_[k][row];
  }
  const Value& Reduced(std::size_t k) const {
    if (!reduced_[k]) {
      ++formed_;
      reduced_[k] = basis_.ReducedProfitTimesDet(columns_[k]);
    }
    return *reduced_[k];
  }
  Value RowValue(int row) const {
    ++formed_;
    return basis_.RowValueTimesDet(row);
  }
  // Exact figures formed so far: what the ranging costs, where the figures are long.
  std::int64_t Formed() const { return formed_; }
  // The sign of an entry, and its interval where that keeps clear of 0.
  int EntrySign(std::size_t k, int row) const {
    if (intervals_) {
      if (const auto sign = entries_around_[k][row].Sign()) return *sign;
    }
    return Entry(k, row).Sign();
  }
  const exact::Enclosure* EntryAround(std::size_t k, int row) const {
    if (!intervals_ || !entries_around_[k][row].Sign()) return nullptr;
    return &entries_around_[k][row];
  }
  const exact::Enclosure* ReducedAround(std::size_t k) const {
    return intervals_ ? &reduced_around_[k] : nullptr;
  }

 private:
  const exact::BasisSolution<mpz_class>& basis_;
  bool intervals_;
  std::vector<int> columns_;
  std::vector<std::vector<exact::Enclosure>> entries_around_;       // [k][row]
  std::vector<exact::Enclosure> reduced_around_;                    // [k]
  mutable std::vector<std::vector<std::optional<Value>>> entries_;  // [k][row]
  mutable std::vector<std::optional<Value>> reduced_;
  mutable std::int64_t formed_ = 0;
};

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
  Bound low(true), high(false);
  for (std::size_t k = 0; k < non_basic.Count(); ++k) {
    const int sign = non_basic.EntrySign(k, row);
    if (sign == 0) continue;
    Candidate candidate;
    if (const exact::Enclosure* alpha = non_basic.EntryAround(k, row)) {
      candidate.around = *non_basic.ReducedAround(k) / *alpha;
    }
    candidate.exact = [&non_basic, k, row] {
      return Quotient::Of(non_basic.Reduced(k), non_basic.Entry(k, row));
    };
    (sign > 0 ? low : high).Tighten(std::move(candidate));
  }
  return {low.Plus(profit), high.Plus(profit)};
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
  Bound low(true), high(false);
  // The slack is not basic, so its column is among those read already.
  std::size_t k = 0;
  while (k < non_basic.Count() && non_basic.Number(k) != slack) ++k;
  if (k == non_basic.Count()) throw std::logic_error("a slack neither basic nor not");
  for (int r = 1; r <= basis.Rows(); ++r) {
    const int sign = non_basic.EntrySign(k, r);
    if (sign == 0) continue;
    Candidate candidate;
    if (const exact::Enclosure* alpha = non_basic.EntryAround(k, r)) {
      candidate.around = -basis.RowValueEnclosure(r) / *alpha;
    }
    candidate.exact = [&non_basic, k, r] {
      const Value value = non_basic.RowValue(r);
      return Quotient::Of(Value{-value.num, value.den}, non_basic.Entry(k, r));
    };
    (sign > 0 ? low : high).Tighten(std::move(candidate));
  }
  return {low.Plus(hundred), high.Plus(hundred)};
}

}  // namespace

Ranging RangeBasis(const exact::ExactProblem& problem, const exact::BasisSolution<mpz_class>& basis,
                   std::size_t long_bits) {
  const bool intervals = mpz_sizeinbase(basis.Lp().Det().get_mpz_t(), 2) >= long_bits;
  const NonBasicColumns non_basic(basis, BasicColumns(basis), intervals);
  Ranging ranging;
  for (int product = 1; product <= basis.Products(); ++product)
    ranging.profit.push_back(ProfitRange(problem, basis, non_basic, product));
  for (int row = 1; row <= basis.Rows(); ++row)
    ranging.capacity.push_back(CapacityRange(basis, non_basic, row));
  // Each exact figure formed, with the quotient, comparison or sum made of it, is a few
  // operations on numbers of the determinant's size; each range forms one more, its end.
  // Intervals cost little beside them.
  constexpr std::int64_t kOperations = 4;
  const std::int64_t figures = non_basic.Formed() + basis.Products() + basis.Rows();
  ranging.work = kOperations * figures * exact::OperationWeight(basis.Lp().Det());
  return ranging;
}

}  // namespace planner
