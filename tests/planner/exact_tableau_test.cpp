// SPDX-License-Identifier: MIT
// The learner's exact tableau: a basis reached by pivots and the same basis reached directly.
#include <gtest/gtest.h>

#include "planner/exact_tableau.h"

namespace {

exact::ExactProblem ReadmeGrid() {
  exact::ExactProblem problem(2);
  problem.profit = {3, 5};
  problem.figure = {{25, 50, 40, 0}, {50, 20, 0, 25}};
  return problem;
}

TEST(ExactTableau, MovingToABasisMatchesPivotingIntoIt) {
  const exact::ExactProblem problem = ReadmeGrid();
  planner::ExactTableau pivoted(problem);
  pivoted.Pivot(2, 2);
  pivoted.Pivot(1, 1);
  EXPECT_EQ(pivoted.At(0, 0), mpq_class(-475, 4));
  EXPECT_EQ(pivoted.At(0, 1), mpq_class(75, 4));

  // The same basis with its first two rows the other way round: rows are exchanged on the way.
  planner::ExactTableau moved(problem);
  ASSERT_TRUE(moved.MoveTo({0, 2, 1, 5, 6}));
  for (int c = 0; c <= pivoted.LastColumn(); ++c) {
    EXPECT_EQ(moved.At(c, 0), pivoted.At(c, 0)) << "column " << c;
    EXPECT_EQ(moved.At(c, 1), pivoted.At(c, 2)) << "column " << c;
    EXPECT_EQ(moved.At(c, 2), pivoted.At(c, 1)) << "column " << c;
  }
  EXPECT_EQ(moved.BasisColumn(1), 2);

  // Without a line 1 figure, x1 has no entry in row 3 or 4 once the shops' slacks hold rows 1
  // and 2: that basis is singular.
  exact::ExactProblem no_line = ReadmeGrid();
  no_line.figure = {{25, 50, 0, 0}, {50, 20, 0, 25}};
  planner::ExactTableau singular(no_line);
  EXPECT_FALSE(singular.MoveTo({0, 3, 4, 1, 6}));
}

}  // namespace
