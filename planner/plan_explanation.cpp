// SPDX-License-Identifier: MIT
#include "planner/plan_explanation.h"

#include "exact/final_figures.h"
#include "exact/shop_names.h"

namespace planner {

PlanExplanation ExplainPlan(const exact::ExactProblem& problem, const exact::ExactOutcome& outcome,
                            const std::vector<std::int64_t>& plan, int node_limit) {
  const exact::FinalFigures figures = exact::FiguresOf(problem, outcome);
  PlanExplanation e;
  e.unbounded = outcome.unbounded;
  e.plan = plan;
  e.plan_profit = exact::PlanProfit(problem, plan);
  if (e.unbounded) {
    e.growing_products = figures.growing_products;
  } else {
    e.lp_optimum = figures.profit;
  }
  for (int r = 1; r <= problem.ConstraintRows(); ++r) {
    ShopFigures shop;
    shop.id = exact::ShopId(r);
    shop.caption = exact::ShopCaption(r);
    shop.load_percent = exact::PlanLoad(problem, plan, r);
    shop.spare_percent = 100 - shop.load_percent;
    if (!e.unbounded) shop.shadow_price = figures.shadow_prices[r];
    e.shops.push_back(std::move(shop));
  }
  e.best_whole = BestWholePlan(problem, plan, node_limit);
  return e;
}

}  // namespace planner
