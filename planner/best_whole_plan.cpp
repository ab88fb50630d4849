// SPDX-License-Identifier: MIT
#include "planner/best_whole_plan.h"

#include "exact/basis_solution.h"
#include "exact/shop_model.h"
#include "planner/branch_and_bound.h"

namespace planner {

namespace {

using exact::BoundedLp;
using Plan = std::vector<std::int64_t>;

template <class T>
T ProfitGranularity(const exact::ShopModel<T>& model) {
  T g = 0;
  for (int i = 0; i < model.products; ++i) g = exact::Gcd(g, model.profit[i]);
  return sgn(g) == 0 ? T(1) : g;
}

template <class T>
T ValueOf(const exact::ShopModel<T>& model, const Plan& plan) {
  T value = 0;
  for (int i = 0; i < model.products; ++i) value += model.profit[i] * T(plan[i]);
  return value;
}

// The plan keeps every shop within its capacity and every quantity within 0 and its line.
template <class T>
bool Fits(const exact::ShopModel<T>& model, const Plan& plan) {
  for (int i = 0; i < model.products; ++i) {
    if (plan[i] < 0) return false;
    // A negative line figure bounds nothing for quantities of 0 and more.
    if (sgn(model.line[i]) > 0 && model.line_scale * T(plan[i]) > model.line[i]) return false;
  }
  for (int r = 0; r < 2; ++r) {
    T load = 0;
    for (int i = 0; i < model.products; ++i) load += model.shop[r][i] * T(plan[i]);
    if (load > model.capacity[r]) return false;
  }
  return true;
}

// The search on one kind of integer. Whole quantities: a line's bound V is floor(V) for them.
template <class T>
class WholePlanFinder {
 public:
  WholePlanFinder(exact::ShopModel<T> shop_model, exact::WorkMeter& meter, WholePlanSearch& result)
      : model_(std::move(shop_model)), result_(result) {
    const exact::ShopModel<T>& model = model_;
    lp_.products = model.products;
    lp_.rows = 2;
    for (int r = 0; r < 2; ++r) {
      lp_.b[r] = model.capacity[r];
      for (int i = 0; i < model.products; ++i) lp_.a[r][i] = model.shop[r][i];
    }
    for (int i = 0; i < model.products; ++i) {
      lp_.c[i] = model.profit[i];
      lp_.bounded_above[i] = sgn(model.line[i]) > 0;
      if (lp_.bounded_above[i]) lp_.upper[i] = exact::FloorDiv(model.line[i], model.line_scale);
    }
    lp_.meter = &meter;
  }

  // Fills the result, starting from the given plan where it fits.
  void Find(const exact::TableauBasis& stage_basis, const Plan& start) {
    const int n = model_.products;
    Plan best = Fits(model_, start) ? start : Plan(n, 0);
    result_.plan = best;
    exact::BasisSolution<T> view;
    view.Solve(model_, stage_basis);
    lp_.Load(view.Lp().Basis());
    // The root relaxation, kept for the tie-break: its basis and its bounds, which the search
    // tightens for plans that beat the best known only.
    lp_.Optimise();
    const BoundedLp<T> root = lp_;

    // The greatest profit.
    T best_value = ValueOf(model_, best);
    const auto profit_end =
        BranchAndBound<T>(lp_, ProfitGranularity(model_), result_.nodes).Run(best, best_value);
    result_.plan = best;
    if (profit_end == BranchAndBound<T>::End::kUnbounded) {
      result_.outcome = WholePlanSearch::Outcome::kUnbounded;
      result_.plan.clear();
      return;
    }
    if (profit_end != BranchAndBound<T>::End::kProven) return;

    // Among the plans that earn it, the largest quantities in product order: the profit as a
    // third row, each product maximised in turn with those before it fixed, each pass starting
    // from the root relaxation's basis.
    BoundedLp<T> tie = root;
    tie.rows = 3;
    for (int i = 0; i < n; ++i) tie.a[2][i] = -model_.profit[i];
    tie.b[2] = -best_value;
    exact::LpBasis tie_start = root.Basis();
    tie_start.basic[2] = n + 2;
    for (int i = 0; i < n; ++i) {
      tie.c.fill(T(0));
      tie.c[i] = 1;
      tie.lower = root.lower;
      tie.upper = root.upper;
      tie.bounded_above = root.bounded_above;
      for (int k = 0; k < i; ++k) {
        tie.lower[k] = T(best[k]);
        tie.upper[k] = T(best[k]);
        tie.bounded_above[k] = true;
      }
      tie.Load(tie_start);
      T quantity = T(best[i]);
      const auto end = BranchAndBound<T>(tie, T(1), result_.nodes).Run(best, quantity);
      if (end == BranchAndBound<T>::End::kUnbounded) {
        result_.unbounded_products.push_back(i + 1);
      } else if (end == BranchAndBound<T>::End::kBeyondInt64) {
        result_.beyond_int64_products.push_back(i + 1);
      } else if (end == BranchAndBound<T>::End::kBudgetSpent) {
        result_.plan = best;
        return;
      }
    }
    result_.plan = best;
    result_.outcome = WholePlanSearch::Outcome::kFound;
    result_.proven = true;
    result_.profit = mpq_class(exact::ToMpz(best_value), exact::ToMpz(model_.profit_scale));
    result_.profit.canonicalize();
  }

 private:
  const exact::ShopModel<T> model_;
  WholePlanSearch& result_;
  BoundedLp<T> lp_;
};

}  // namespace

WholePlanSearch BestWholePlan(const exact::ShopModel<mpz_class>& model,
                              const exact::ExactOutcome& stage,
                              const std::vector<std::int64_t>& start, std::int64_t work_budget) {
  WholePlanSearch result;
  if (stage.unbounded) {
    result.outcome = WholePlanSearch::Outcome::kUnbounded;
    return result;
  }
  exact::WorkMeter meter(work_budget);
  try {
    try {
      WholePlanFinder<exact::Int>(exact::Narrow(model), meter, result).Find(stage.basis, start);
    } catch (const exact::MachineOverflow&) {
      // Once more in GMP's integers, the work done so far still counted.
      result = WholePlanSearch();
      WholePlanFinder<mpz_class>(model, meter, result).Find(stage.basis, start);
    }
  } catch (...) {
    // A failure inside the search ends it as the budget does: the best plan known stands.
    result.outcome = WholePlanSearch::Outcome::kNodeLimit;
    result.proven = false;
  }
  result.work = meter.Spent();
  if (result.outcome == WholePlanSearch::Outcome::kUnbounded) {
    result.plan.clear();
  } else {
    if (result.plan.size() != static_cast<std::size_t>(model.products)) {
      result.plan.assign(model.products, 0);
    }
    if (!result.proven) {
      result.profit = mpq_class(ValueOf(model, result.plan), model.profit_scale);
      result.profit.canonicalize();
    }
  }
  return result;
}

WholePlanSearch BestWholePlan(const exact::ExactProblem& problem, const exact::ExactOutcome& stage,
                              const std::vector<std::int64_t>& start, std::int64_t work_budget) {
  return BestWholePlan(exact::BuildShopModel<mpz_class>(problem), stage, start, work_budget);
}

}  // namespace planner
