// SPDX-License-Identifier: MIT
// The spreadsheet's figures reach the float run's grid and the runtime, nothing of the solve
// above them, either face or the Qt platform layer: fuzzing builds them without a window.
#include "runtime/decimal_separator.h"
#include "sheet/block_placement.h"
#include "solver/planning_state.h"

// clang-format off
#if __has_include("qt/form.h") || \
    __has_include("window/Unit1.h") || \
    __has_include("cli/cli_run.h") || \
    __has_include("certified/solve_run.h") || \
    __has_include("planner/plan_explanation.h")
#error "a module above the spreadsheet's figures is visible to them"
#endif
// clang-format on
