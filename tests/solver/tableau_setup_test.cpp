// SPDX-License-Identifier: MIT
#include "solver/tableau_setup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "solver/cell_reading.h"
#include "solver/failed_cell.h"
#include "solver/planning_state.h"
#include "support/cell_failure.h"
#include "support/text_grid.h"

namespace {

using solver::BasisColumn;
using solver::Tableau;
using testing_support::TextGrid;

// Checks the starting tableau that S4itivanie and Na4alo build from a grid of texts. Both work on
// global state: the first reads the grid, the second fills Tableau and BasisColumn from what was
// read, so they have to run in that order. Tableau is indexed by column and then row, with the
// right-hand sides in column 0 and the profits in row 0. The tests cover the layout, the rounding
// and overflow of coefficients, and independence from an earlier run.
class TableauSetup : public testing::Test {
 protected:
  void SetUp() override { platform::SetDecimalSeparator(','); }
  static void ReadAndSetUp(TextGrid& grid) {
    solver::S4itivanie(grid);
    solver::Na4alo();
  }
};

TEST_F(TableauSetup, GridAsBuiltGivesSlackIdentityAndFullCapacity) {
  for (int n : {1, 2, 10}) {
    TextGrid grid(n);
    ReadAndSetUp(grid);
    // For n products there are n + 2 constraint rows, so the columns are 0 for the right-hand
    // side, 1 to n for products and n + 1 to 2n + 2 for slacks.
    for (int c = 0; c <= 2 * n + 2; ++c) {
      for (int r = 0; r <= n + 2; ++r) {
        double expected = 0.0;
        if (c == 0 && r > 0) expected = 100.0;
        // Row r has its slack in column n + r. With n = 2, row 3 has its 1 in column 5, and the
        // basis starts with exactly these columns.
        if (r > 0 && c == n + r) expected = 1.0;
        EXPECT_EQ(Tableau[c][r], expected) << "N=" << n << " column " << c << " row " << r;
      }
    }
    for (int r = 1; r <= n + 2; ++r) EXPECT_EQ(BasisColumn[r], n + r);
  }
}

TEST_F(TableauSetup, OneProductFillsItsColumnWithProfitAndHundredOverFigure) {
  TextGrid grid{{"3", "50", "0", "20"}};
  ReadAndSetUp(grid);
  // Listed by row: the profit 3, then 100 / 50 = 2, 0 for the zero figure, which must not be
  // divided by, and 100 / 20 = 5.
  const double product[] = {3, 2, 0, 5};
  const double rhs[] = {0, 100, 100, 100};
  for (int r = 0; r <= 3; ++r) {
    EXPECT_EQ(Tableau[1][r], product[r]) << r;
    EXPECT_EQ(Tableau[0][r], rhs[r]) << r;
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(Tableau[1 + s][r], r == s ? 1.0 : 0.0);
  }
  EXPECT_EQ(BasisColumn[1], 2);
  EXPECT_EQ(BasisColumn[2], 3);
  EXPECT_EQ(BasisColumn[3], 4);
}

TEST_F(TableauSetup, CoefficientIsTheQuotientRoundedOnce) {
  // Spaces around a number are accepted, and "-," reads as zero. 100 / 12.5 gives 8 and 100 / 0.5
  // gives 200.
  TextGrid grid{{"1", " 12,5 ", "3", "-50"}, {"1", "-0", "-,", "0,5"}};
  ReadAndSetUp(grid);
  EXPECT_EQ(Tableau[1][1], 8.0);
  EXPECT_EQ(Tableau[1][2], 33.333333333333336);
  EXPECT_EQ(Tableau[1][3], -2.0);
  EXPECT_EQ(Tableau[2][1], 0.0) << "-0 counts as 0";
  EXPECT_EQ(Tableau[2][2], 0.0);
  // Row 4, not 3: the third figure of product i belongs to that product's own row i + 2, while
  // rows 1 and 2 are shared.
  EXPECT_EQ(Tableau[2][4], 200.0);
}

TEST_F(TableauSetup, TinyFigureOverflowsTheCoefficient) {
  const std::string minus307 = "0," + std::string(306, '0') + "1";
  const std::string minus306 = "0," + std::string(305, '0') + "1";
  TextGrid grid{{"1", minus307, "0", "0"}};
  // Kept outside the checked lambda, so the overflow is shown to come from Na4alo and not from the
  // reading. 1e-307 is itself a valid double, but 100 / 1e-307 = 1e309 is not.
  solver::S4itivanie(grid);
  EXPECT_EQ(testing_support::CellOfFailure<platform::EOverflow>([] { solver::Na4alo(); }),
            (solver::CellPosition{1, 2}))
      << "the figure's own cell";
  // Ten times larger, the figure gives 100 / 1e-306 = 1e308, which still fits.
  grid.Set(1, 2, minus306);
  ReadAndSetUp(grid);
  EXPECT_EQ(Tableau[1][1], 1e308);
}

TEST_F(TableauSetup, ASecondRunOwesNothingToTheFirst) {
  TextGrid first{{"3", "50", "0", "20"}, {"5", "7", "9", "11"}};
  TextGrid second{{"-1", "0", "12,5", "0"}, {"2", "0", "0", "3"}};
  // The reference is taken first and copied, because the runs below overwrite the same global
  // arrays. The first grid has non-zero figures where the second has zeros, so any entry that is
  // not cleared would show.
  ReadAndSetUp(second);
  double fresh[solver::kMaxColumns][solver::kMaxRows];
  std::uint8_t fresh_basis[solver::kMaxRows];
  std::memcpy(fresh, Tableau, sizeof Tableau);
  std::memcpy(fresh_basis, BasisColumn, sizeof BasisColumn);

  ReadAndSetUp(first);
  Tableau[1][1] = -123.0;  // as if a run had pivoted
  BasisColumn[1] = 1;
  ReadAndSetUp(second);
  // Two products use columns 0 to 6 and rows 0 to 4, and the comparison is limited to that part.
  for (int c = 0; c <= 6; ++c)
    for (int r = 0; r <= 4; ++r) EXPECT_EQ(Tableau[c][r], fresh[c][r]) << c << "," << r;
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(BasisColumn[r], fresh_basis[r]) << r;
}

}  // namespace
