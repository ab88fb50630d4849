// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "certified/certified_plan.h"
#include "certified/solve_run.h"
#include "runtime/decimal_separator.h"
#include "solver/planning_state.h"
#include "support/glpk_reference.h"
#include "support/test_size.h"
#include "support/text_grid.h"

namespace {

using testing_support::ProductTexts;
using testing_support::RecordedMessages;
using testing_support::TextGrid;

// A non-negative figure as a user would type it: often 0, else a whole or decimal number.
std::string RandomFigure(std::mt19937_64& random, double zero_chance, double top) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  if (unit(random) < zero_chance) return "0";
  char text[64];
  const double value = unit(random) * top;
  if (unit(random) < 0.5) {
    // The lower limit of 1 stops a small draw from rounding to 0, so zeros come from zero_chance
    // alone. The decimal branch does the same with 0.001: a draw of 0.0004 is written as 0,001.
    std::snprintf(text, sizeof text, "%.0f", std::max(1.0, std::round(value)));
  } else {
    std::snprintf(text, sizeof text, "%.3f", std::max(0.001, value));
    // The test sets the comma as separator, so a full stop left by snprintf would make the figure
    // unreadable.
    std::replace(text, text + std::strlen(text), '.', ',');
  }
  return text;
}

TEST(GlpkDifferential, RandomGridsAgreeOnTheOptimumAndOnUnboundedness) {
  platform::SetDecimalSeparator(',');
  std::mt19937_64 random(20261215);
  const int trials = testing_support::SweepSize(3000, 30000);
  int compared = 0;
  int unbounded = 0;
  for (int trial = 0; trial < trials; ++trial) {
    const int n = 1 + static_cast<int>(random() % solver::kMaxProducts);
    std::vector<ProductTexts> products;
    for (int i = 0; i < n; ++i) {
      // Braces fix the order of the four calls from left to right. As plain function arguments
      // they could draw from the generator in another order and give different grids for the same
      // seed.
      products.push_back({RandomFigure(random, 0.1, 100), RandomFigure(random, 0.3, 500),
                          RandomFigure(random, 0.3, 500), RandomFigure(random, 0.2, 500)});
    }
    TextGrid grid(products);
    RecordedMessages messages;
    certified::SolveRun(grid, messages);
    // An unbounded grid shows "2" and then one more message; other grids show exactly one. Any
    // other count stops the test at that trial.
    const bool showed_two = messages.shown.size() == 2 && messages.shown[0] == "2";
    ASSERT_TRUE(showed_two || messages.shown.size() == 1) << "trial " << trial;
    const bool float_optimal =
        certified::PlanFromCells(grid).float_end == solver::FloatRunEnd::kOptimal;

    // The call takes no grid: it works on the cell values held in shared state, so it must follow
    // the run that read this trial's grid.
    const testing_support::PeerOutcome glpk = testing_support::SolveCellValuesWithGlpk();
    ASSERT_TRUE(glpk.optimal || glpk.unbounded) << "trial " << trial;
    EXPECT_EQ(showed_two, glpk.unbounded) << "trial " << trial;
    if (glpk.unbounded) ++unbounded;
    // If the float run ended without an optimum, its tableau holds no final profit to compare, so
    // such a trial is checked for unboundedness alone.
    if (glpk.optimal && float_optimal) {
      ++compared;
      // The objective row's right-hand side holds the profit with its sign reversed. The tolerance
      // below is relative: a profit of 1000 may differ by 1e-6.
      const double profit = -solver::Tableau[0][0];
      EXPECT_LE(std::fabs(profit - glpk.profit),
                1e-9 * std::max({std::fabs(profit), std::fabs(glpk.profit), 1e-300}))
          << "trial " << trial << ": " << profit << " against GLPK's " << glpk.profit;
    }
  }
  // The generator must exercise both endings.
  EXPECT_GT(compared, trials * 2 / 3);
  // At 3000 trials this asks for at least 51 unbounded grids, and the line above for at least 2001
  // compared ones.
  EXPECT_GT(unbounded, trials / 60);
}

}  // namespace
