// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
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

// The plan to act on beside the report's plan, where that is not it: the best whole-unit plan
// where it earns more than the report's, or the best that fits where the report's plan does
// not; none otherwise and after "2".
struct PlanComparison {
  // The report's plan fits, and the other earns more ("Выгоднее"); otherwise the other is one
  // that fits ("Умещается в мощности").
  bool plan_fits = true;
  std::vector<std::int64_t> above, other;
  mpq_class profit_above, profit_other;
  // Where the search did not prove the other the best: why.
  std::string note;
  // The other column's caption.
  const char* OtherCaption() const { return plan_fits ? "Выгоднее" : "Умещается в мощности"; }
};
std::optional<PlanComparison> ComparePlans(const PlanExplanation& explanation);

// The comparison's rows: the captions ("Изделие", "План выше" and the other's), a row per
// product ("№ 1", both quantities, and "◀" as a fourth cell where they differ), and "Прибыль"
// with both profits.
std::vector<std::vector<std::string>> ComparisonRows(const PlanComparison& comparison,
                                                     char separator);

// Those rows as a table of text, the note below.
std::string ComparisonText(const PlanComparison& comparison, char separator);

// The plan a planner acts on: the comparison's other plan where there is one, the report's
// otherwise; none after "2", where no plan is the best.
struct ActionPlan {
  std::vector<std::int64_t> quantities;
  mpq_class profit;
};
std::optional<ActionPlan> PlanToActOn(const PlanExplanation& explanation);

// After "2", the line in view below the report: which products grow, and that the report's
// quantities are only where the run stopped.
std::string UnboundedLine(const PlanExplanation& explanation);

// "План может расти без ограничения", with the products that grow.
std::string GrowthText(const std::vector<int>& growing_products);

// The same as one JSON object: unbounded, unbounded_products, plan, plan_profit, lp_optimum,
// profit_ranges, shops (each with name, load_percent, spare_percent, shadow_price: the final
// basis's dual; shadow_price_up and shadow_price_down: the greatest profit's rates per per cent
// just above and just below 100 %; and capacity_range, the final basis's), best_whole_plan,
// best_whole_profit, best_whole_proven, best_whole_unbounded_products,
// best_whole_beyond_int64_products, best_whole_search (found; unbounded; node_limit, the work
// budget ran out; beyond_int64, plans with a quantity above 2^63 - 1 were not searched) and
// best_whole_nodes (the search's nodes: relaxations solved, and tie-break passes their root
// relaxation settles).
std::string ExplanationJson(const PlanExplanation& explanation);

}  // namespace planner
