// SPDX-License-Identifier: MIT
#include "window/plan_sheet.h"

#include <string>

#include "exact/number_text.h"

// A cell pairs its shown text with an optional value. The profit is shown with separator, but its
// value has a point: "12,50" beside "12.50". Products are numbered from 1.
sheet::Table PlanSheet(const planner::ActionPlan& plan, char separator) {
  sheet::Table table{{{"Изделие", std::nullopt}, {"Количество, шт.", std::nullopt}}};
  for (std::size_t i = 0; i < plan.quantities.size(); ++i) {
    const std::string quantity = std::to_string(plan.quantities[i]);
    table.push_back({{"№ " + std::to_string(i + 1), std::nullopt}, {quantity, quantity}});
  }
  table.push_back(
      {{"Прибыль", std::nullopt},
       {exact::FixedText(plan.profit, 2, separator), exact::FixedText(plan.profit, 2, '.')}});
  return table;
}
