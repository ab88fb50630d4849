// SPDX-License-Identifier: MIT
// The planner reaches the certified solve (for the shops' names), the exact stage and what lies
// below them, not the window, the Qt platform layer or the console front end.
#include "certified/shop_names.h"
#include "exact/exact_run.h"
#include "planner/plan_explanation.h"
#include "runtime/exceptions.h"

// clang-format off
#if __has_include("qt/form.h") || \
    __has_include("window/Unit1.h") || \
    __has_include("cli/cli_run.h") || \
    __has_include("steps/tableau_text.h")
#error "a module beside or above the planner is visible to it"
#endif
// clang-format on
