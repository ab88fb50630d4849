// SPDX-License-Identifier: MIT
#include "planner/plan_explanation.h"

#include <optional>
#include <stdexcept>

#include "certified/shop_names.h"
#include "exact/basis_solution.h"
#include "exact/final_figures.h"
#include "exact/plan_evaluation.h"
#include "planner/unbounded_products.h"

namespace planner {

PlanExplanation ExplainPlan(const exact::ExactProblem& problem, const exact::ExactOutcome& outcome,
                            const std::vector<std::int64_t>& plan, std::int64_t work_budget) {
  const exact::ShopModel<mpz_class>& model = outcome.Model();
  const exact::BasisSolution<mpz_class> final_basis = exact::FinalBasis(model, outcome);
  // One budget for all the work of the explanation, the exact stage's included: the search gets
  // what the rest left, so that long figures cannot make the whole run cost more than the
  // budget and the work it cannot stop.
  exact::WorkMeter meter(work_budget);
  meter.Charge(outcome.work);
  meter.Charge(final_basis.Lp().SolveWork());
  PlanExplanation e;
  Ranging ranging;
  std::vector<ShadowRates> rates;
  e.plan = plan;
  e.plan_profit = exact::PlanProfit(model, plan);
  e.plan_fits = exact::PlanFits(model, plan);
  if (outcome.unbounded()) {
    e.growing_products = ProductsWithoutBound(model);
  } else {
    e.lp_optimum = final_basis.Profit();
    ranging = RangeBasis(problem, final_basis);
    meter.Charge(ranging.work);
    e.profit_ranges = ranging.profit;
    rates = OneSidedRates(final_basis, meter);
  }
  for (int r = 1; r <= problem.ConstraintRows(); ++r) {
    ShopFigures shop;
    shop.id = certified::ShopId(r);
    shop.caption = certified::ShopCaption(r);
    shop.load_percent = exact::PlanLoad(model, plan, r);
    shop.spare_percent = {100 * shop.load_percent.den - shop.load_percent.num,
                          shop.load_percent.den};
    if (!e.Unbounded()) {
      shop.shadow_price = final_basis.ShadowPrice(r);
      shop.rates = rates[r - 1];
      shop.capacity_range = ranging.capacity[r - 1];
    }
    e.shops.push_back(std::move(shop));
  }
  e.best_whole = BestWholePlan(outcome, plan, work_budget - meter.Spent());
  return e;
}

}  // namespace planner
