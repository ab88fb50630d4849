// SPDX-License-Identifier: MIT
#include "solver/iteration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "runtime/extended_arithmetic.h"
#include "solver/cell_reading.h"
#include "solver/planning_state.h"
#include "solver/tableau_setup.h"
#include "support/text_grid.h"

namespace {

using solver::BasisColumn;
using solver::Tableau;
using testing_support::ProductTexts;
using testing_support::RecordedMessages;
using testing_support::TextGrid;

// A right-hand side that a case does not check.
constexpr double kAny = std::numeric_limits<double>::quiet_NaN();

// Columns are numbered products first, then one slack per row: with two products, column 3 is the
// slack of row 1. Pivots and the final basis both use these numbers.
struct IterationCase {
  const char* name;
  std::vector<ProductTexts> products;
  std::vector<std::pair<int, int>> pivots;  // (column, row), in order
  bool shows_two;
  std::vector<double> final_rhs;  // rows 0..M; empty or kAny: not checked
  std::vector<int> final_basis;   // rows 1..M; empty: not checked
};

void PrintTo(const IterationCase& c, std::ostream* os) {
  *os << c.name;
}

class Iteration : public testing::TestWithParam<IterationCase> {
 protected:
  // The separator is process-wide state that other tests change, so it is set again before each
  // case; S4itivanie needs it to read decimal figures.
  void SetUp() override { platform::SetDecimalSeparator(','); }
};

TEST_P(Iteration, PivotsAndFinishesAsTheRulesSay) {
  const IterationCase& c = GetParam();
  TextGrid grid(c.products);
  // The order matters: S4itivanie takes the figures from the grid into shared state, Na4alo builds
  // the starting tableau from them, and the row count is asked for once the number of products is
  // known.
  solver::S4itivanie(grid);
  solver::Na4alo();
  const int m = solver::ConstraintRowCount();
  RecordedMessages messages;
  std::vector<std::pair<int, int>> pivots;
  // The limit turns a cycle into a failed comparison of the pivot lists instead of a test that
  // hangs.
  for (int calls = 0; calls < 50; ++calls) {
    std::uint8_t before[solver::kMaxRows];
    std::memcpy(before, BasisColumn, sizeof before);
    // True means that no further pivot follows, whether the tableau is optimal or "2" was shown,
    // so there is nothing to record.
    if (solver::Itteracia(messages)) break;
    for (int r = 1; r <= m; ++r) {
      // Itteracia does not report its choice. A pivot replaces the basic column of one row, so the
      // row that changed is the leaving row and its new entry is the entering column.
      if (BasisColumn[r] != before[r]) pivots.emplace_back(BasisColumn[r], r);
    }
  }
  EXPECT_EQ(pivots, c.pivots);
  // Checked before the extra call further down, which is given the same recorder and could add to
  // it.
  EXPECT_EQ(messages.shown,
            c.shows_two ? std::vector<std::string>{"2"} : std::vector<std::string>{});
  for (std::size_t r = 0; r < c.final_rhs.size(); ++r) {
    if (std::isnan(c.final_rhs[r])) continue;
    // The comparison is exact, with no tolerance: the cases fix the rounding as well as the
    // arithmetic, down to a residue of -2^-47.
    EXPECT_EQ(Tableau[0][r], c.final_rhs[r]) << "right-hand side of row " << r;
  }
  for (std::size_t k = 0; k < c.final_basis.size(); ++k) {
    EXPECT_EQ(BasisColumn[k + 1], c.final_basis[k]) << "basis of row " << k + 1;
  }

  // A finished tableau stays finished: another call changes nothing.
  double finished[solver::kMaxColumns][solver::kMaxRows];
  std::memcpy(finished, Tableau, sizeof finished);
  EXPECT_TRUE(solver::Itteracia(messages));
  // The bytes of the whole array are compared, so a changed sign of zero or a write outside the
  // rows in use would be noticed too.
  EXPECT_EQ(std::memcmp(finished, Tableau, sizeof finished), 0);
}

// A figure f becomes the coefficient 100/f, and 0 becomes 0. In the first case 50 and 20 give 2
// and 5: row 3 limits product 1 to 100/5 = 20, row 1 keeps 100 - 2*20 = 60, and the profit is 3*20
// = 60. In SlackReentersAndProductLeaves product 2 enters at quotient 0, so the profit stays at
// 150; the slack in column 3 then enters at 100 with a gain of 0.5 a unit, which brings it to 200.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Iteration,
    testing::Values(
        IterationCase{"AssemblyLimitsOneProduct",
                      {{"3", "50", "0", "20"}},
                      {{1, 3}},
                      false,
                      {-60, 60, 100, 20},
                      {2, 3, 1}},
        IterationCase{"TwoProducts",
                      {{"3", "25", "50", "40"}, {"5", "50", "20", "25"}},
                      {{2, 2}, {1, 1}},
                      false,
                      {-118.75, 18.75, 12.5, 53.125, 50},
                      {1, 2, 5, 6}},
        IterationCase{"EqualProfitsLaterProductEntersLowerRowLeaves",
                      {{"4", "50", "50", "0"}, {"4", "50", "50", "0"}},
                      {{2, 1}},
                      false,
                      {-200, 50, 0, 100, 100},
                      {2, 4, 5, 6}},
        IterationCase{"ExactTieLowestRow5050", {{"1", "50", "50", "0"}}, {{1, 1}}, false, {}, {}},
        IterationCase{"ExactTieLowestRow33", {{"1", "3", "3", "0"}}, {{1, 1}}, false, {}, {}},
        IterationCase{
            "RoundedDownTieHighestRow99", {{"1", "9", "9", "0"}}, {{1, 2}}, false, {}, {}},
        IterationCase{"NegativeResidueShowsTwo",
                      {{"2", "3", "3", "0"}, {"1", "0", "5", "0"}},
                      {{1, 1}},
                      true,
                      {kAny, kAny, -0x1p-47, 100, 100},
                      {1, 4, 5, 6}},
        IterationCase{"SlackReentersAndProductLeaves",
                      {{"3", "50", "50", "100"}, {"2", "0", "100", "100"}},
                      {{1, 1}, {2, 2}, {3, 1}},
                      false,
                      {-200, 100, 100, 100, 0},
                      {3, 2, 5, 6}},
        IterationCase{"NoLimitingRowShowsTwo",
                      {{"5", "0", "0", "0"}},
                      {},
                      true,
                      {0, 100, 100, 100},
                      {2, 3, 4}},
        IterationCase{"NoPositiveProfitFinishesAtOnce",
                      {{"-1", "50", "0", "20"}, {"0", "10", "10", "10"}},
                      {},
                      false,
                      {0, 100, 100, 100, 100},
                      {3, 4, 5, 6}},
        IterationCase{"NegativeCoefficientNeverEligible",
                      {{"1", "-50", "0", "20"}},
                      {{1, 3}},
                      false,
                      {-20, 140, 100, 20},
                      {2, 3, 1}}),
    [](const testing::TestParamInfo<IterationCase>& info) { return info.param.name; });

TEST(IterationOverflow, StoringTheObjectiveRightHandSideOverflows) {
  platform::SetDecimalSeparator(',');
  // The line allows 20 units, so the objective would become -2e308, past the largest double of
  // about 1.8e308. The profit itself still fits, so reading and setup succeed and the pivot is
  // what raises.
  TextGrid grid{{"1e307", "50", "0", "20"}};
  solver::S4itivanie(grid);
  solver::Na4alo();
  RecordedMessages messages;
  EXPECT_THROW(solver::Itteracia(messages), platform::EOverflow);
  EXPECT_TRUE(messages.shown.empty());
}

// Every eligible row's quotient is stored, so one beyond the double range raises even where
// another row's is the smallest and where that row lies below or above it.
TEST(IterationOverflow, StoringAnyEligibleQuotientOverflows) {
  // The other two rows have the quotient 1 and would win the choice. Row 1 puts the huge quotient
  // before them and row 3 after them, so neither order of the scan may skip storing it.
  for (const int huge_row : {1, 3}) {
    solver::ProductCount = 1;
    // The tableau is filled by hand, without S4itivanie and Na4alo, so leftovers from an earlier
    // test or from the previous round must be cleared first.
    std::memset(Tableau, 0, sizeof Tableau);
    Tableau[1][0] = 1.0;  // product 1 enters
    for (int r = 1; r <= 3; ++r) {
      Tableau[0][r] = 1.0;
      Tableau[1][r] = 1.0;
    }
    Tableau[0][huge_row] = 1e300;
    Tableau[1][huge_row] = 1e-300;  // 1e600: an extended value, beyond any double
    const platform::ArithmeticScope float_run_arithmetic;
    RecordedMessages messages;
    EXPECT_THROW(solver::Itteracia(messages), platform::EOverflow) << "row " << huge_row;
    EXPECT_TRUE(messages.shown.empty());
  }
}

}  // namespace
