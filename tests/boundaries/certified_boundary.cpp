// SPDX-License-Identifier: MIT
// The certified solve reaches the float run, the exact stage and the runtime, not the planner,
// the window, the Qt platform layer or the console front end.
#include "certified/solve_run.h"
#include "exact/exact_run.h"
#include "runtime/exceptions.h"
#include "solver/pivoting_run.h"

// clang-format off
#if __has_include("planner/plan_explanation.h") || \
    __has_include("qt/form.h") || \
    __has_include("window/Unit1.h") || \
    __has_include("cli/cli_run.h")
#error "a module above the certified solve is visible to it"
#endif
// clang-format on
