// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exact/exact_problem.h"
#include "exact/exact_run.h"
#include "planner/best_whole_plan.h"

namespace planner {

// One shop under the reported plan.
struct ShopFigures {
  std::string id;       // stamping, finishing, line_1 ... line_N
  std::string caption;  // Штамповка, Отделка, Сборка 1 ...
  mpq_class load_percent = 0;
  mpq_class spare_percent = 0;
  // The extra profit one more per cent of the shop's capacity would bring: the shop's dual value
  // in the exact stage's final basis. Absent when unbounded.
  std::optional<mpq_class> shadow_price = std::nullopt;
  bool Limits() const { return shadow_price && sgn(*shadow_price) > 0; }
};

// What the plan means, every figure exact.
struct PlanExplanation {
  bool unbounded = false;
  std::vector<int> growing_products;  // when unbounded: the products that grow without bound
  std::vector<std::int64_t> plan;     // the report's whole units, [product - 1]
  mpq_class plan_profit;
  std::optional<mpq_class> lp_optimum;  // the greatest profit with fractional quantities
  std::vector<ShopFigures> shops;
  WholePlanSearch best_whole;
};

// Explains the plan that the exact stage decided (plan being its whole units).
PlanExplanation ExplainPlan(const exact::ExactProblem& problem, const exact::ExactOutcome& outcome,
                            const std::vector<std::int64_t>& plan,
                            int node_limit = kWholePlanNodeLimit);

}  // namespace planner
