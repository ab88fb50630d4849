// SPDX-License-Identifier: MIT
#include "planner/best_whole_plan.h"

#include <stdexcept>
#include <type_traits>

#include "exact/basis_solution.h"
#include "exact/machine_first.h"
#include "exact/machine_integer.h"
#include "exact/plan_evaluation.h"
#include "exact/shop_lp.h"
#include "exact/shop_model.h"
#include "planner/branch_and_bound.h"

namespace planner {

namespace {

using exact::BoundedLp;
using exact::Plan;

template <class T>
T ProfitGranularity(const exact::ShopModel<T>& model) {
  T g = 0;
  for (int i = 0; i < model.products; ++i) g = exact::Gcd(g, model.profit[i]);
  return sgn(g) == 0 ? T(1) : g;
}

// The plan the search starts from: the given one where it fits, else nothing made.
template <class T>
typename BranchAndBound<T>::Plan FittingStart(const exact::ShopModel<T>& model, const Plan& start) {
  using Held = typename BranchAndBound<T>::Plan;
  return exact::PlanFits(model, start) ? Held(start.begin(), start.end()) : Held(model.products, 0);
}

// The plan into the result, in the storage it already has.
void Keep(std::vector<std::int64_t>& kept, exact::PlanView plan) {
  kept.assign(plan.begin(), plan.end());
}

// Whether the tie-break's pass for a product is settled before it starts: no plan that earns
// best_value has more of the product than best, even by a fraction, so the pass would end at its
// root having solved its relaxation for nothing. The root relaxation tells it: a plan earns
// z - sum |d_v| t_v, where t_v is how far a variable v outside the root's basis moved from its
// bound and d_v its reduced profit, so it may move the variables by at most room = z - best_value
// of profit in all. Moving v by t raises the product by g_v t (g_v = 1 for the product itself);
// with the room spent on the best rate g_v / |d_v|, the product still stays below one unit more
// than best. The room is given times det (the bounds are whole: bound_scale 1), as is all below.
template <class T>
bool TiePassSettled(const BoundedLp<T>& root, exact::PlanView best, const T& room, int product) {
  const T placed = T(best[product]);
  if (root.bounded_above[product] && root.upper[product] <= placed) return true;
  if (root.AtUpper(product)) return false;
  const T& det = root.Det();
  const T ceiling = (placed + T(1)) * det;
  // Whether spending the room on v at the rate g / |d| (both times det) stays below it.
  const auto stays_below = [&](const T& from, const T& g, const T& d) {
    const T cost = sgn(d) < 0 ? T(-d) : d;
    return sgn(cost) > 0 && from * cost + room * g < ceiling * cost;
  };
  const int position = root.PositionOf(product);
  if (position < 0) {
    return stays_below(root.lower[product] * det, det, root.ReducedNumerator(product));
  }
  for (int v = 0; v < root.Variables(); ++v) {
    if (root.PositionOf(v) >= 0 || root.IsFixed(v)) continue;
    const T alpha = root.AlphaNumerator(position, v);
    const T g = root.AtUpper(v) ? alpha : T(-alpha);
    if (sgn(g) > 0 && !stays_below(root.BasicNumerator(position), g, root.ReducedNumerator(v))) {
      return false;
    }
  }
  return root.BasicNumerator(position) < ceiling;
}

// The search on one kind of integer. Whole quantities: a line's bound V is floor(V) for them.
template <class T>
class WholePlanFinder {
 public:
  WholePlanFinder(exact::ShopModel<T> shop_model, exact::WorkMeter& meter, WholePlanSearch& result)
      : model_(std::move(shop_model)),
        result_(result),
        lp_(exact::ShopLp(model_, exact::LineBound::kWholeUnits)) {
    lp_.meter = &meter;
  }

  // Fills the result, starting from the exact stage's final basis and from the given plan where
  // it fits.
  void Find(const exact::LpBasis& stage_basis, const Plan& start) {
    const int n = model_.products;
    typename BranchAndBound<T>::Plan best = FittingStart(model_, start);
    Keep(result_.plan, best);
    // The stage's final basis is regular, and so is the same basis under whole bounds.
    if (!lp_.Load(stage_basis)) throw std::logic_error("the exact stage's final basis is singular");
    // The root relaxation, kept for the tie-break: its basis and its bounds, which the search
    // tightens for plans that beat the best known only. The search below solves it again from
    // here and acts on its status; none at all would be a fault, since the plan 0 fits.
    if (lp_.Optimise() == BoundedLp<T>::Status::kInfeasible) {
      throw std::logic_error("no whole-unit relaxation fits, yet the plan 0 does");
    }
    const BoundedLp<T> root = lp_;

    // The greatest profit.
    T best_value = exact::PlanValue(model_, best);
    const auto profit_end =
        BranchAndBound<T>(lp_, ProfitGranularity(model_), result_.nodes).Run(best, best_value);
    Keep(result_.plan, best);
    if (profit_end == BranchAndBound<T>::End::kUnbounded) {
      result_.outcome = WholePlanSearch::Outcome::kUnbounded;
      result_.plan.clear();
      return;
    }
    if (profit_end == BranchAndBound<T>::End::kBeyondInt64) {
      result_.outcome = WholePlanSearch::Outcome::kBeyondInt64;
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
    const T room = root.Objective().num - best_value * root.Det();
    for (int i = 0; i < n; ++i) {
      if (TiePassSettled(root, best, room, i)) {
        ++result_.nodes;  // its root, settled without a solve
        continue;
      }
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
      // The profit row's slack joins a regular basis: still regular.
      if (!tie.Load(tie_start)) throw std::logic_error("the tie-break's basis is singular");
      T quantity = T(best[i]);
      // A quantity beyond 64 bits at the best profit is the answer for that product: it keeps
      // the value the profit search found.
      const auto end = BranchAndBound<T>(tie, T(1), result_.nodes, BranchAndBound<T>::Beyond::kStop)
                           .Run(best, quantity);
      if (end == BranchAndBound<T>::End::kUnbounded) {
        result_.unbounded_products.push_back(i + 1);
      } else if (end == BranchAndBound<T>::End::kBeyondInt64) {
        result_.beyond_int64_products.push_back(i + 1);
      } else if (end == BranchAndBound<T>::End::kBudgetSpent) {
        Keep(result_.plan, best);
        return;
      }
    }
    Keep(result_.plan, best);
    result_.outcome = WholePlanSearch::Outcome::kFound;
    exact::SetMpz(result_.profit.get_num(), best_value);
    exact::SetMpz(result_.profit.get_den(), model_.profit_scale);
    result_.profit.canonicalize();
  }

 private:
  const exact::ShopModel<T> model_;
  WholePlanSearch& result_;
  BoundedLp<T> lp_;
};

// The exact stage's final basis in the bounded programme's terms.
template <class T>
exact::LpBasis StageBasis(const exact::ShopModel<T>& model, const exact::TableauBasis& basis) {
  const std::optional<exact::LpBasis> engine_basis = exact::EngineBasis(model, basis);
  if (!engine_basis) throw std::logic_error("the exact stage's final basis is singular");
  return *engine_basis;
}

// The search on machine integers: in 64 bits first, where each step costs a third of the
// instructions, and where a value leaves them in 128 from the start, the meter as it was before,
// so that the work counted and where a budget stops are the same either way.
void FindInMachineIntegers(const exact::ShopModel<exact::Int128>& model, exact::WorkMeter& meter,
                           WholePlanSearch& result, const exact::TableauBasis& stage_basis,
                           const Plan& start) {
  const exact::LpBasis basis = StageBasis(model, stage_basis);
  exact::WorkMeter trial = meter;
  const bool fitted =
      exact::InMachineIntegers([&] {
        WholePlanFinder<exact::Int64>(exact::Narrow64(model), trial, result).Find(basis, start);
        return true;
      }).has_value();
  if (fitted) {
    meter = trial;
    result.machine_bits = 64;
    return;
  }
  result = WholePlanSearch();  // the attempt in 128 bits starts again from nothing
  WholePlanFinder<exact::Int128>(model, meter, result).Find(basis, start);
  result.machine_bits = 128;
}

// The search on machine integers first, over machine_model() (which raises MachineOverflow where
// they cannot hold the model); on GMP's over gmp_model() where they cannot hold the model or the
// search. gmp_model() is asked for only where a figure must be exact in GMP's integers.
template <class MachineModel, class GmpModel>
WholePlanSearch Search(MachineModel&& machine_model, GmpModel&& gmp_model,
                       const exact::ExactOutcome& stage, const std::vector<std::int64_t>& start,
                       std::int64_t work_budget, exact::Integers integers) {
  WholePlanSearch result;
  if (stage.unbounded()) {
    result.outcome = WholePlanSearch::Outcome::kUnbounded;
    return result;
  }
  if (work_budget <= 0) {
    // The work before the search spent the budget: the start plan stands, unproven.
    Keep(result.plan, FittingStart(gmp_model(), start));
    result.profit = exact::PlanProfit(gmp_model(), result.plan);
    return result;
  }
  // The work done on machine integers still counts once GMP's take over.
  exact::WorkMeter meter(work_budget);
  bool gmp_used = false, first = true;
  exact::WithMachineIntegers(
      [&](auto integer) {
        using T = decltype(integer);
        // GMP's attempt starts again from nothing.
        if (!first) result = WholePlanSearch();
        first = false;
        if constexpr (std::is_same_v<T, exact::Int128>) {
          FindInMachineIntegers(machine_model(), meter, result, stage.basis, start);
        } else {
          const exact::ShopModel<mpz_class>& model = gmp_model();
          WholePlanFinder<T>(model, meter, result).Find(StageBasis(model, stage.basis), start);
        }
        return 0;
      },
      integers, gmp_used);
  result.machine_integers = !gmp_used;
  result.work = meter.Spent();
  if (result.outcome == WholePlanSearch::Outcome::kUnbounded) {
    result.plan.clear();
  } else if (!result.proven()) {
    result.profit = exact::PlanProfit(gmp_model(), result.plan);
  }
  return result;
}

}  // namespace

WholePlanSearch BestWholePlan(const exact::ShopModel<mpz_class>& model,
                              const exact::ExactOutcome& stage,
                              const std::vector<std::int64_t>& start, std::int64_t work_budget,
                              exact::Integers integers) {
  return Search([&] { return exact::Narrow(model); },
                [&]() -> const exact::ShopModel<mpz_class>& { return model; }, stage, start,
                work_budget, integers);
}

WholePlanSearch BestWholePlan(const exact::ExactOutcome& stage,
                              const std::vector<std::int64_t>& start, std::int64_t work_budget,
                              exact::Integers integers) {
  const exact::RunModel& model = *stage.model;
  return Search(
      [&] {
        if (model.Machine() == nullptr) throw exact::MachineOverflow();
        return *model.Machine();
      },
      [&]() -> const exact::ShopModel<mpz_class>& { return model.Gmp(); }, stage, start,
      work_budget, integers);
}

}  // namespace planner
