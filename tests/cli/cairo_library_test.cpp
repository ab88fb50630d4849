// SPDX-License-Identifier: MIT
// cairo is loaded when --plot draws: every function found, or nothing.
#include <gtest/gtest.h>

#include "cli/cairo_library.h"

namespace {

TEST(CairoLibrary, LoadsEveryFunctionOrNothing) {
  const cli::CairoLibrary* cairo = cli::Cairo();
  ASSERT_NE(cairo, nullptr);
  EXPECT_EQ(cairo, cli::Cairo()) << "loaded once";
#define PRODPLAN_CAIRO_FOUND(name) EXPECT_NE(cairo->name, nullptr) << #name;
  PRODPLAN_CAIRO_FUNCTIONS(PRODPLAN_CAIRO_FOUND)
#undef PRODPLAN_CAIRO_FOUND
  // A library that is not there, and one that is but holds none of cairo's functions.
  EXPECT_EQ(cli::LoadCairo("libprodplan-no-such-cairo.so.2"), nullptr);
  EXPECT_EQ(cli::LoadCairo("libm.so.6"), nullptr);
}

}  // namespace
