// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "planner/plan_explanation.h"

namespace planner {

// The explanation in Russian, for a reader: the plan's profit and the greatest fractional
// profit, a table of the products (the plan, the best whole-unit plan, the ranges of their
// profits), a table of the shops (load, spare capacity, shadow price, range of capacity), what
// those mean, and the best whole-unit plan where it earns more or where the plan does not fit.
// Numbers use the given decimal separator and group thousands with no-break spaces; a number
// and its unit are joined by one. Prose lines hold at most 100 characters.
std::string ExplanationText(const PlanExplanation& explanation, char separator);

// The line that hands the planner the plan to act on, below the report: the best whole-unit
// plan where it earns more than the report's, or the best that fits where the report's plan
// does not; empty otherwise and after "2".
std::string PlanToAct(const PlanExplanation& explanation, char separator);

// "План может расти без ограничения", with the products that grow.
std::string GrowthText(const std::vector<int>& growing_products);

// The same as one JSON object: unbounded, unbounded_products, plan, plan_profit, lp_optimum,
// profit_ranges, shops (each with name, load_percent, spare_percent, shadow_price: the final
// basis's dual; shadow_price_up and shadow_price_down: the greatest profit's rates per per cent
// just above and just below 100 %; and capacity_range, the final basis's), best_whole_plan,
// best_whole_profit, best_whole_proven, best_whole_unbounded_products,
// best_whole_beyond_int64_products, best_whole_search (found; unbounded; node_limit, the work
// budget ran out; beyond_int64, plans with a quantity above 2^63 - 1 were not searched) and
// best_whole_nodes (the relaxations the search solved).
std::string ExplanationJson(const PlanExplanation& explanation);

}  // namespace planner
