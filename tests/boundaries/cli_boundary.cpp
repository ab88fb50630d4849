// SPDX-License-Identifier: MIT
// The console front end reaches the steps, the planner, the certified solve, the exact stage, the
// float run and the runtime, not the window or the Qt platform layer.
#include "certified/solve_run.h"
#include "cli/cli_run.h"
#include "exact/exact_run.h"
#include "planner/plan_explanation.h"
#include "runtime/exceptions.h"
#include "steps/tableau_text.h"

// clang-format off
#if __has_include("qt/form.h") || \
    __has_include("window/Unit1.h")
#error "the window is visible to the console front end"
#endif
// clang-format on
