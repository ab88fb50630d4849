// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "solver/message_operation.h"
#include "solver/step_choice.h"

namespace solver {

// Shown when the entering column has no limiting row (or the smallest quotient is a negative
// rounding residue): the plan can grow without bound.
inline constexpr std::string_view kUnboundedMessage = "2";

// One step of the largest-coefficient rule. Returns true when the run is finished: no positive
// objective-row entry (optimal), or no usable limiting row, in which case "2" has been shown.
// Otherwise pivots once and returns false.
bool Itteracia(MessageOperation& show);

// The choice that step makes. Ties: the rightmost of equal largest entries enters; among rows
// with equal smallest quotients the lowest leaves, unless rounding the quotient to a double went
// down, in which case the highest leaves.
StepChoice ItteraciaChoice();

}  // namespace solver
