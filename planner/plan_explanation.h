// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exact/exact_problem.h"
#include "exact/exact_run.h"
#include "exact/fraction.h"
#include "planner/best_whole_plan.h"
#include "planner/ranging.h"

namespace planner {

// One shop under the reported plan.
struct ShopFigures {
  std::string id;       // stamping, finishing, line_1 ... line_N
  std::string caption;  // Штамповка, Отделка, Сборка 1 ...
  exact::Fraction<mpz_class> load_percent;
  exact::Fraction<mpz_class> spare_percent;
  // The extra profit one more per cent of the shop's capacity would bring: the shop's dual value
  // in the exact stage's final basis. Absent when unbounded.
  std::optional<exact::Fraction<mpz_class>> shadow_price = std::nullopt;
  // Its capacity, in per cent, over which the final basis stays feasible. Absent when unbounded.
  std::optional<Range> capacity_range = std::nullopt;
  bool Limits() const { return shadow_price && shadow_price->Sign() > 0; }
};

// What the plan means, every figure exact. The final basis's figures are exact fractions not
// brought to lowest terms: for figures of thousands of digits that would cost more than the rest.
struct PlanExplanation {
  bool unbounded = false;
  // When unbounded: every product that can grow without bound while the profit does not fall.
  std::vector<int> growing_products;
  std::vector<std::int64_t> plan;  // the report's whole units, [product - 1]
  mpq_class plan_profit;
  // The report's plan keeps every shop within its capacity; with negative figures truncating the
  // fractional plan may overload one.
  bool plan_fits = true;
  // The greatest profit with fractional quantities.
  std::optional<exact::Fraction<mpz_class>> lp_optimum;
  std::vector<ShopFigures> shops;
  // Per product, its profit over which the final basis stays optimal; empty when unbounded.
  std::vector<Range> profit_ranges;
  WholePlanSearch best_whole;
};

// When the exact stage ended unbounded: every product that can grow without bound while the
// profit does not fall (see ProductsWithoutBound).
std::vector<int> GrowingProducts(const exact::ExactProblem& problem);

// Explains the plan that the exact stage decided (plan being its whole units).
PlanExplanation ExplainPlan(const exact::ExactProblem& problem, const exact::ExactOutcome& outcome,
                            const std::vector<std::int64_t>& plan,
                            std::int64_t work_budget = kWholePlanWorkBudget);

}  // namespace planner
