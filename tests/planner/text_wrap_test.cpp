// SPDX-License-Identifier: MIT
#include "planner/text_wrap.h"

#include <gtest/gtest.h>

namespace {

// Runs the text wrapper over a table of inputs, each with a width and the exact text expected
// back.
struct WrapCase {
  const char* name;
  const char* text;
  // The most characters a line may hold, unless a single word is longer: ten letters at width 4
  // stay on one line.
  std::size_t width;
  const char* wrapped;
};

class Wrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksAtSpacesWithinTheWidth) {
  EXPECT_EQ(planner::Wrapped(GetParam().text, GetParam().width), GetParam().wrapped);
}

// In the hanging item "- aa bb" takes 7 of 8 characters, so "cc" moves down, indented by two.
// Names become test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wrapping,
    testing::Values(WrapCase{"ShortLinesStay", "один два\nтри\n", 8, "один два\nтри\n"},
                    // Width counts characters, not bytes: Cyrillic letters take two bytes each.
                    WrapCase{"CharactersNotBytes", "один два три", 9, "один два\nтри"},
                    WrapCase{"IndentIsKept", "  aa bb cc dd", 8, "  aa bb\n  cc dd"},
                    WrapCase{"ListItemHangs", "- aa bb cc dd", 8, "- aa bb\n  cc dd"},
                    WrapCase{"NoBreakBeforeADashOrAroundEquals", "s — резерв, x1 = 3", 6,
                             "s —\nрезерв,\nx1 = 3"},
                    WrapCase{"ALongWordStaysWhole", "a bbbbbbbbbb c", 4, "a\nbbbbbbbbbb\nc"}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

}  // namespace
