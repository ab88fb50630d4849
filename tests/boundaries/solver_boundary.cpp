// SPDX-License-Identifier: MIT
// The solver reaches the exact stage and the runtime, not the window, the Qt platform layer or
// the console front end.
#include "exact/exact_run.h"
#include "runtime/exceptions.h"
#include "solver/solve_run.h"

// clang-format off
#if __has_include("planner/plan_explanation.h") || \
    __has_include("qt/form.h") || \
    __has_include("window/Unit1.h") || \
    __has_include("cli/cli_run.h")
#error "a module above the solver is visible to it"
#endif
// clang-format on
