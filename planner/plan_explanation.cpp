// SPDX-License-Identifier: MIT
#include "planner/plan_explanation.h"

namespace planner {

namespace {

ShopFigures Shop(int row) {
  ShopFigures shop;
  if (row == 1) {
    shop.id = "stamping";
    shop.caption = "Штамповка";
  } else if (row == 2) {
    shop.id = "finishing";
    shop.caption = "Отделка";
  } else {
    shop.id = "line_" + std::to_string(row - 2);
    shop.caption = "Сборка " + std::to_string(row - 2);
  }
  return shop;
}

// Along the ray on which the exact run found no bound, the entering column grows and so does
// every product basic in a row whose entry in that column is negative.
std::vector<int> GrowingProducts(const exact::ExactTableau& tableau, int column) {
  std::vector<int> products;
  const int n = tableau.Products();
  for (int i = 1; i <= n; ++i) {
    bool grows = i == column;
    for (int r = 1; r <= tableau.ConstraintRows() && !grows; ++r) {
      grows = tableau.BasicColumn(r) == i && sgn(tableau.At(column, r)) < 0;
    }
    if (grows) products.push_back(i);
  }
  return products;
}

}  // namespace

PlanExplanation ExplainPlan(const exact::ExactProblem& problem, const exact::ExactOutcome& outcome,
                            const std::vector<std::int64_t>& plan, int node_limit) {
  const exact::ExactTableau& tableau = outcome.tableau;
  PlanExplanation e;
  e.unbounded = outcome.unbounded;
  e.plan = plan;
  e.plan_profit = PlanProfit(problem, plan);
  if (e.unbounded) {
    e.growing_products = GrowingProducts(tableau, outcome.unbounded_column);
  } else {
    e.lp_optimum = -tableau.At(0, 0);
  }
  for (int r = 1; r <= problem.ConstraintRows(); ++r) {
    ShopFigures shop = Shop(r);
    for (int i = 1; i <= problem.products; ++i) {
      shop.load_percent += problem.Coefficient(i, r) * static_cast<long>(plan[i - 1]);
    }
    shop.spare_percent = 100 - shop.load_percent;
    if (!e.unbounded) shop.shadow_price = -tableau.At(problem.products + r, 0);
    e.shops.push_back(std::move(shop));
  }
  e.best_whole = BestWholePlan(problem, plan, node_limit);
  return e;
}

}  // namespace planner
