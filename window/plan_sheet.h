// SPDX-License-Identifier: MIT
#pragma once

#include "planner/explanation_text.h"
#include "sheet/html_table.h"

// The plan to act on as "Копировать план" copies it: columns "Изделие" and "Количество, шт.", a
// row per product and a last one with the profit, numbers without digit groups.
sheet::Table PlanSheet(const planner::ActionPlan& plan, char separator);
