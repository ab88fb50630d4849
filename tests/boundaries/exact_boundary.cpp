// SPDX-License-Identifier: MIT
// The exact stage reaches the float run (whose rules it replays) and the runtime, nothing above.
#include "exact/exact_run.h"
#include "runtime/exceptions.h"
#include "solver/basis_history.h"

// clang-format off
#if __has_include("certified/solve_run.h") || \
    __has_include("planner/plan_explanation.h") || \
    __has_include("qt/form.h") || \
    __has_include("window/Unit1.h") || \
    __has_include("cli/cli_run.h")
#error "a module above the exact stage is visible to it"
#endif
// clang-format on
