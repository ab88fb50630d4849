// SPDX-License-Identifier: MIT
// The float run reaches the runtime only: not the exact stage, the certified solve, the planner,
// the window, the Qt platform layer or the console front end.
#include "runtime/exceptions.h"
#include "solver/pivoting_run.h"

// clang-format off
#if __has_include("exact/exact_run.h") || \
    __has_include("certified/solve_run.h") || \
    __has_include("planner/plan_explanation.h") || \
    __has_include("qt/form.h") || \
    __has_include("window/Unit1.h") || \
    __has_include("cli/cli_run.h")
#error "a module above the float run is visible to it"
#endif
// clang-format on
