// SPDX-License-Identifier: MIT
// The window reaches the solver, the planner, the exact stage, the runtime and the Qt platform
// layer, not the console front end.
#include "planner/explanation_text.h"
#include "qt/form.h"
#include "solver/solve_run.h"
#include "window/Unit1.h"

// clang-format off
#if __has_include("cli/cli_run.h")
#error "the console front end is visible to the window"
#endif
// clang-format on
