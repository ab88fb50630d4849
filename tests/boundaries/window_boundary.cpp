// SPDX-License-Identifier: MIT
// The window reaches the steps, the planner, the certified solve, the exact stage, the float run,
// the runtime and the Qt platform layer, not the console front end.
#include "certified/solve_run.h"
#include "planner/explanation_text.h"
#include "qt/form.h"
#include "steps/tableau_text.h"
#include "window/Unit1.h"

// clang-format off
#if __has_include("cli/cli_run.h")
#error "the console front end is visible to the window"
#endif
// clang-format on
