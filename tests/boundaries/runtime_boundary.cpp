// SPDX-License-Identifier: MIT
// The runtime reaches nothing above it.
#include "runtime/exceptions.h"

// clang-format off
#if __has_include("solver/pivoting_run.h") || \
    __has_include("exact/exact_run.h") || \
    __has_include("certified/solve_run.h") || \
    __has_include("planner/plan_explanation.h") || \
    __has_include("qt/form.h") || \
    __has_include("window/Unit1.h") || \
    __has_include("cli/cli_run.h")
#error "a module above the runtime is visible to it"
#endif
// clang-format on
