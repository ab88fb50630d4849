// SPDX-License-Identifier: MIT
#include "runtime/error_box_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorBoxText, AppendsAFullStopAfterCharactersThatSortAfterIt) {
  EXPECT_EQ(platform::ErrorBoxText("'' is not a valid floating point value"),
            "'' is not a valid floating point value.");
  EXPECT_EQ(platform::ErrorBoxText("ends in 7"), "ends in 7.");
  EXPECT_EQ(platform::ErrorBoxText("Сообщение"), "Сообщение.");
  // The full stop itself and what sorts before it get nothing.
  EXPECT_EQ(platform::ErrorBoxText("done."), "done.");
  EXPECT_EQ(platform::ErrorBoxText("'x'"), "'x'");
  EXPECT_EQ(platform::ErrorBoxText("what!"), "what!");
  EXPECT_EQ(platform::ErrorBoxText("a-"), "a-");
  EXPECT_EQ(platform::ErrorBoxText(""), "");
}

}  // namespace
