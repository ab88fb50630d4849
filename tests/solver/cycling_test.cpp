// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "solver/bland_choice.h"
#include "solver/iteration.h"
#include "solver/pivoting_run.h"
#include "solver/planning_state.h"
#include "support/text_grid.h"

namespace {

using solver::BasisColumn;
using solver::Tableau;
using testing_support::RecordedMessages;

// Beale's example, which cycles under the largest-coefficient rule: maximise
// 0.75 x1 - 20 x2 + 0.5 x3 - 6 x4 under 0.25 x1 - 8 x2 - x3 + 9 x4 <= 0,
// 0.5 x1 - 12 x2 - 0.5 x3 + 3 x4 <= 0 and x3 <= 1; rows 4 to 6 hold only their slacks.
void PlaceBealesTableau() {
  solver::ProductCount = 4;
  std::memset(Tableau, 0, sizeof Tableau);
  const double objective[] = {0, 0.75, -20, 0.5, -6};
  const double rows[3][5] = {{0, 0.25, -8, -1, 9}, {0, 0.5, -12, -0.5, 3}, {1, 0, 0, 1, 0}};
  for (int c = 0; c <= 4; ++c) Tableau[c][0] = objective[c];
  for (int r = 1; r <= 3; ++r)
    for (int c = 0; c <= 4; ++c) Tableau[c][r] = rows[r - 1][c];
  for (int r = 4; r <= 6; ++r) Tableau[0][r] = 100;
  for (int r = 1; r <= 6; ++r) {
    Tableau[4 + r][r] = 1;
    BasisColumn[r] = static_cast<std::uint8_t>(4 + r);
  }
}

TEST(Cycling, LargestCoefficientRuleReturnsToTheFirstBasisAfterSixPivots) {
  PlaceBealesTableau();
  std::uint8_t first[solver::kMaxRows];
  std::memcpy(first, BasisColumn, sizeof first);
  RecordedMessages messages;
  for (int pivot = 1; pivot <= 6; ++pivot) {
    ASSERT_FALSE(solver::Itteracia(messages)) << "pivot " << pivot;
    EXPECT_EQ(std::memcmp(first, BasisColumn, sizeof first) == 0, pivot == 6) << "pivot " << pivot;
  }
}

TEST(Cycling, TheRunLeavesTheCycleAndReachesTheOptimum) {
  PlaceBealesTableau();
  EXPECT_EQ(solver::RunPivoting(), solver::FloatRunEnd::kOptimal);
  EXPECT_DOUBLE_EQ(-Tableau[0][0], 1.25);
  for (int c = 1; c <= 10; ++c) EXPECT_LE(Tableau[c][0], 0.0) << "column " << c;
}

TEST(Cycling, ThePivotBoundEndsTheFloatRun) {
  PlaceBealesTableau();
  EXPECT_EQ(solver::RunPivoting(3), solver::FloatRunEnd::kPivotBound);
}

// Bland's choice where rows tie at the smallest quotient: the row whose basic column is lowest
// leaves, not the first row. Column 1 reaches rows 1 and 2 at 2 units and row 3 at 4.
TEST(BlandChoice, TiedRowsGoToTheLowestBasicColumn) {
  solver::ProductCount = 1;
  std::memset(Tableau, 0, sizeof Tableau);
  Tableau[1][0] = 1;
  for (int r = 1; r <= 3; ++r) {
    Tableau[0][r] = r == 3 ? 8 : 4;
    Tableau[1][r] = 2;
  }
  struct Case {
    std::uint8_t basis[3];
    int row;
  };
  for (const Case& c : {Case{{2, 3, 4}, 1}, Case{{3, 2, 4}, 2}, Case{{4, 3, 2}, 2}}) {
    for (int r = 1; r <= 3; ++r) BasisColumn[r] = c.basis[r - 1];
    const solver::StepChoice choice = solver::BlandChoice();
    EXPECT_EQ(choice.column, 1);
    EXPECT_EQ(choice.row, c.row) << "basis " << int(c.basis[0]) << int(c.basis[1]);
    EXPECT_EQ(choice.quotient, 2.0);
  }
}

}  // namespace
