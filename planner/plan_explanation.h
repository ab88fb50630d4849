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
#include "planner/shadow_rates.h"

namespace planner {

// One shop under the reported plan.
struct ShopFigures {
  std::string id;       // stamping, finishing, line_1 ... line_N
  std::string caption;  // Штамповка, Отделка, Сборка 1 ...
  exact::Fraction<mpz_class> load_percent;
  exact::Fraction<mpz_class> spare_percent;
  // The shop's dual value in the exact stage's final basis. Absent when unbounded.
  std::optional<exact::Fraction<mpz_class>> shadow_price = std::nullopt;
  // What the greatest profit gains per per cent of capacity just above 100 % (up) and loses per
  // per cent just below it (down). They equal shadow_price but at a degenerate optimum, where
  // up <= shadow_price <= down. Absent when unbounded.
  std::optional<ShadowRates> rates = std::nullopt;
  // Its capacity, in per cent, over which the final basis stays feasible, so that its dual
  // holds. Absent when unbounded.
  std::optional<Range> capacity_range = std::nullopt;
  // One more per cent of capacity would raise the greatest profit.
  bool Limits() const { return rates && rates->up.Sign() > 0; }
  // At full capacity, where less would cost profit but more would bring none.
  bool FullyLoaded() const { return rates && rates->up.Sign() == 0 && rates->down.Sign() > 0; }
  bool RatesDiffer() const { return rates && exact::Compare(rates->up, rates->down) != 0; }
};

// What the plan means, every figure exact. The final basis's figures are exact fractions not
// brought to lowest terms: for figures of thousands of digits that would cost more than the rest.
struct PlanExplanation {
  // The greatest profit with fractional quantities; absent where the profit has no bound, and then
  // so is all that the final basis would say (the shops' rates and ranges, the profit ranges).
  std::optional<exact::Fraction<mpz_class>> lp_optimum;
  bool Unbounded() const { return !lp_optimum.has_value(); }
  // When unbounded: every product that can grow without bound while the profit does not fall.
  std::vector<int> growing_products;
  std::vector<std::int64_t> plan;  // the report's whole units, [product - 1]
  mpq_class plan_profit;
  // The report's plan keeps every shop within its capacity; with negative figures truncating the
  // fractional plan may overload one.
  bool plan_fits = true;
  std::vector<ShopFigures> shops;
  // Per product, its profit over which the final basis stays optimal; empty when unbounded.
  std::vector<Range> profit_ranges;
  WholePlanSearch best_whole;
};

// Explains the plan that the exact stage decided (plan being its whole units); problem is the
// view of the stage's model.
PlanExplanation ExplainPlan(const exact::ExactProblem& problem, const exact::ExactOutcome& outcome,
                            const std::vector<std::int64_t>& plan,
                            std::int64_t work_budget = kWholePlanWorkBudget);

}  // namespace planner
