// SPDX-License-Identifier: MIT
#include "planner/best_whole_plan.h"

#include <utility>

#include "planner/rational_lp.h"
#include "runtime/exceptions.h"

namespace planner {

namespace {

using Plan = std::vector<std::int64_t>;

// One node of the search: bounds on each quantity, none above where `upper` is empty.
struct Node {
  std::vector<mpz_class> lower;
  std::vector<std::optional<mpz_class>> upper;
};

mpz_class Floor(const mpq_class& q) {
  mpz_class f;
  mpz_fdiv_q(f.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  return f;
}

// Integer programme: maximise objective · x over whole x >= 0 with rows · x <= bounds.
class Search {
 public:
  Search(RationalLp base, int& nodes, int node_limit)
      : base_(std::move(base)), nodes_(nodes), node_limit_(node_limit) {
    // Objective values of whole plans are multiples of 1 / lcm of the objective's denominators.
    for (const mpq_class& c : base_.objective) {
      mpz_lcm(granularity_.get_mpz_t(), granularity_.get_mpz_t(), c.get_den_mpz_t());
    }
  }

  enum class Result { kDone, kUnbounded, kNodeLimit };

  // Improves `best` (a whole plan that fits, with value best_value) as far as it can; fixed[i]
  // pins product i where set.
  Result Run(Plan& best, mpq_class& best_value,
             const std::vector<std::optional<std::int64_t>>& fixed) {
    const std::size_t n = base_.objective.size();
    Node root{std::vector<mpz_class>(n, 0), std::vector<std::optional<mpz_class>>(n)};
    for (std::size_t i = 0; i < n; ++i) {
      if (fixed[i]) {
        root.lower[i] = static_cast<long>(*fixed[i]);
        root.upper[i] = static_cast<long>(*fixed[i]);
      }
    }
    std::vector<Node> stack{std::move(root)};
    bool first = true;
    while (!stack.empty()) {
      Node node = std::move(stack.back());
      stack.pop_back();
      if (nodes_ >= node_limit_) return Result::kNodeLimit;
      ++nodes_;
      const LpSolution relaxed = SolveRationalLp(Shifted(node));
      if (relaxed.status == LpSolution::Status::kInfeasible) continue;
      if (relaxed.status == LpSolution::Status::kUnbounded) {
        if (first) return Result::kUnbounded;
        // Below the root a relaxation is bounded whenever the root's is.
        continue;
      }
      first = false;
      mpq_class value = relaxed.value;
      std::vector<mpq_class> x = relaxed.x;
      for (std::size_t i = 0; i < n; ++i) {
        x[i] += node.lower[i];
        value += base_.objective[i] * node.lower[i];
      }
      // Whole plans below this node earn at most the bound rounded down to the granularity.
      const mpq_class bound(Floor(value * granularity_), granularity_);
      if (bound <= best_value) continue;
      std::size_t branch = n;
      for (std::size_t i = 0; i < n && branch == n; ++i) {
        if (x[i].get_den() != 1) branch = i;
      }
      if (branch == n) {
        for (std::size_t i = 0; i < n; ++i) {
          if (!x[i].get_num().fits_slong_p()) throw platform::EInvalidOp();
          best[i] = x[i].get_num().get_si();
        }
        best_value = value;
        continue;
      }
      Node down = node;
      down.upper[branch] = Floor(x[branch]);
      node.lower[branch] = Floor(x[branch]) + 1;
      stack.push_back(std::move(down));
      stack.push_back(std::move(node));  // the larger quantity first
    }
    return Result::kDone;
  }

 private:
  // The node's programme in y = x - lower: rows · y <= bounds - rows · lower, y <= upper - lower.
  RationalLp Shifted(const Node& node) const {
    RationalLp lp{base_.objective, base_.rows, base_.bounds};
    const std::size_t n = base_.objective.size();
    for (std::size_t k = 0; k < lp.rows.size(); ++k) {
      for (std::size_t i = 0; i < n; ++i) {
        if (sgn(node.lower[i]) != 0) lp.bounds[k] -= lp.rows[k][i] * node.lower[i];
      }
    }
    for (std::size_t i = 0; i < n; ++i) {
      if (!node.upper[i]) continue;
      std::vector<mpq_class> row(n, 0);
      row[i] = 1;
      lp.rows.push_back(std::move(row));
      lp.bounds.emplace_back(*node.upper[i] - node.lower[i]);
    }
    return lp;
  }

  RationalLp base_;
  mpz_class granularity_ = 1;
  int& nodes_;
  int node_limit_;
};

RationalLp ShopProgramme(const exact::ExactProblem& problem) {
  RationalLp lp;
  lp.objective = problem.profit;
  for (int r = 1; r <= problem.ConstraintRows(); ++r) {
    std::vector<mpq_class> row;
    for (int i = 1; i <= problem.products; ++i) row.push_back(problem.Coefficient(i, r));
    lp.rows.push_back(std::move(row));
    lp.bounds.emplace_back(100);
  }
  return lp;
}

}  // namespace

WholePlanSearch BestWholePlan(const exact::ExactProblem& problem,
                              const std::vector<std::int64_t>& start, int node_limit) {
  const std::size_t n = static_cast<std::size_t>(problem.products);
  WholePlanSearch result;
  Plan best = exact::PlanFits(problem, start) ? start : Plan(n, 0);
  mpq_class best_value = exact::PlanProfit(problem, best);
  std::vector<std::optional<std::int64_t>> fixed(n);

  // The greatest profit.
  const RationalLp shops = ShopProgramme(problem);
  switch (Search(shops, result.nodes, node_limit).Run(best, best_value, fixed)) {
    case Search::Result::kUnbounded:
      result.outcome = WholePlanSearch::Outcome::kUnbounded;
      return result;
    case Search::Result::kNodeLimit:
      return result;
    case Search::Result::kDone:
      break;
  }
  const mpq_class profit = best_value;

  // Among the plans that earn it, the largest quantities in product order.
  RationalLp at_profit = shops;
  std::vector<mpq_class> less_profit;
  for (const mpq_class& p : problem.profit) less_profit.push_back(-p);
  at_profit.rows.push_back(std::move(less_profit));
  at_profit.bounds.push_back(-profit);
  for (std::size_t i = 0; i < n; ++i) {
    at_profit.objective.assign(n, 0);
    at_profit.objective[i] = 1;
    mpq_class quantity = static_cast<long>(best[i]);
    const Search::Result step =
        Search(at_profit, result.nodes, node_limit).Run(best, quantity, fixed);
    if (step == Search::Result::kNodeLimit) return result;
    fixed[i] = best[i];
  }
  result.outcome = WholePlanSearch::Outcome::kFound;
  result.plan = best;
  result.profit = profit;
  return result;
}

}  // namespace planner
