// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "planner/plan_explanation.h"

namespace planner {

// The explanation in Russian, for a reader: the plan's profit, the greatest fractional profit,
// each shop's load, spare capacity and shadow price, the ranges of profits and capacities over
// which the fractional optimum's basis stays, and the best whole-unit plan where it earns more.
// Numbers use the given decimal separator.
std::string ExplanationText(const PlanExplanation& explanation, char separator);

// "План может расти без ограничения", with the products that grow.
std::string GrowthText(const std::vector<int>& growing_products);

// The same as one JSON object: unbounded, unbounded_products, plan, plan_profit, lp_optimum,
// profit_ranges, shops (each with name, load_percent, spare_percent, shadow_price and
// capacity_range), best_whole_plan, best_whole_profit, best_whole_proven,
// best_whole_unbounded_products, best_whole_beyond_int64_products, best_whole_search (found,
// unbounded or node_limit) and best_whole_nodes (the relaxations the search solved).
std::string ExplanationJson(const PlanExplanation& explanation);

}  // namespace planner
