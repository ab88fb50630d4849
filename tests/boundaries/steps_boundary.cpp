// SPDX-License-Identifier: MIT
// The steps reach the planner, the certified solve, the exact stage, the float run and the
// runtime, not either face or the Qt platform layer.
#include "certified/shop_names.h"
#include "exact/exact_run.h"
#include "planner/text_wrap.h"
#include "runtime/exceptions.h"
#include "steps/tableau_text.h"

// clang-format off
#if __has_include("qt/form.h") || \
    __has_include("window/Unit1.h") || \
    __has_include("cli/cli_run.h")
#error "a face or the Qt platform layer is visible to the steps"
#endif
// clang-format on
