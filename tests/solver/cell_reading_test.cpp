// SPDX-License-Identifier: MIT
#include "solver/cell_reading.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "solver/failed_cell.h"
#include "solver/planning_state.h"
#include "support/cell_failure.h"
#include "support/text_grid.h"

namespace {

using solver::CellValues;
using testing_support::TextGrid;

// CellValues is shared by the whole program, so each test starts by overwriting what an earlier
// one left there.
class CellReading : public testing::Test {
 protected:
  void SetUp() override {
    platform::SetDecimalSeparator(',');
    // 99 appears in none of the grids, so a cell that still holds it was not written by the
    // reading.
    for (auto& product : CellValues)
      for (double& value : product) value = 99.0;
  }
};

TEST_F(CellReading, GridAsBuiltReadsAsZeros) {
  TextGrid grid(3);
  solver::S4itivanie(grid);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(CellValues[i][j], 0.0) << i << "," << j;
}

// A cell of exactly ten hyphens stands for zero, in any column. With nine it is ordinary text and
// fails to convert.
TEST_F(CellReading, ExactlyTheClosedCellTextReadsAsZeroInAnyCell) {
  TextGrid grid{{"----------", "12,5", " 3 ", "-0"}};
  solver::S4itivanie(grid);
  EXPECT_EQ(CellValues[1][1], 0.0);
  EXPECT_EQ(CellValues[1][2], 12.5);
  EXPECT_EQ(CellValues[1][3], 3.0);
  // An equality check would accept a plain zero; the sign bit shows that the minus was kept.
  EXPECT_TRUE(std::signbit(CellValues[1][4]));

  grid.Set(1, 1, "---------");
  EXPECT_THAT([&] { solver::S4itivanie(grid); },
              testing::ThrowsMessage<platform::EConvertError>(
                  testing::StrEq("'---------' is not a valid floating point value")));
}

// Reading goes through a product's figures before moving to the next product. The empty cell of
// the second product is bad as well, but the reading has ended at "5-3" by then, so it is neither
// reported nor reached.
TEST_F(CellReading, StopsAtTheFirstBadCellInReadingOrder) {
  TextGrid grid{{"1", "5-3", "2", "3"}, {"4", "", "5", "6"}};
  EXPECT_THAT([&] { solver::S4itivanie(grid); },
              testing::ThrowsMessage<platform::EConvertError>(
                  testing::StrEq("'5-3' is not a valid floating point value")));
  EXPECT_EQ(CellValues[1][1], 1.0) << "read before the bad cell";
  EXPECT_EQ(CellValues[1][2], 99.0) << "the bad cell keeps its value";
  EXPECT_EQ(CellValues[1][3], 99.0);
  EXPECT_EQ(CellValues[2][1], 99.0);
  // The position counts from 1 and gives the product first, then the figure.
  EXPECT_EQ(
      testing_support::CellOfFailure<platform::EConvertError>([&] { solver::S4itivanie(grid); }),
      (solver::CellPosition{1, 2}));
}

TEST_F(CellReading, TheErrorCarriesTheFailingCellForEitherFailure) {
  TextGrid grid{{"1", "2", "3", "4"}, {"5", "6", "7", "8"}};
  // 1e400 fits the extended format but not a double, so this failure comes from storing the value
  // and not from converting the text. It must carry the cell just as a conversion failure does.
  grid.Set(2, 4, "1e400");
  EXPECT_EQ(testing_support::CellOfFailure<platform::EOverflow>([&] { solver::S4itivanie(grid); }),
            (solver::CellPosition{2, 4}));
  grid.Set(2, 4, "x");
  EXPECT_EQ(
      testing_support::CellOfFailure<platform::EConvertError>([&] { solver::S4itivanie(grid); }),
      (solver::CellPosition{2, 4}));
  grid.Set(2, 4, "8");
  solver::S4itivanie(grid);
  // An error that no cell raised names none.
  EXPECT_EQ(solver::FailedCell(platform::EOverflow()), solver::CellPosition{});
}

// The emptied cell is an error and not a zero, unlike the cell of hyphens.
TEST_F(CellReading, AnEmptiedCellIsNamedWithNothingBetweenTheQuotes) {
  TextGrid grid{{"1", "", "2", "3"}};
  EXPECT_THAT([&] { solver::S4itivanie(grid); },
              testing::ThrowsMessage<platform::EConvertError>(
                  testing::StrEq("'' is not a valid floating point value")));
}

TEST_F(CellReading, ValueBeyondTheDoubleRangeOverflowsAndTinyOnesBecomeZero) {
  // A 1 with 309 zeros is 1e309, past the largest double of about 1.8e308. At the other end 1e-400
  // becomes zero without an exception.
  TextGrid grid{{"1" + std::string(309, '0'), "0", "0", "0"}};
  EXPECT_THAT([&] { solver::S4itivanie(grid); }, testing::ThrowsMessage<platform::EOverflow>(
                                                     testing::StrEq("Floating point overflow")));
  grid.Set(1, 1, "1e-400");
  solver::S4itivanie(grid);
  EXPECT_EQ(CellValues[1][1], 0.0);
}

}  // namespace
