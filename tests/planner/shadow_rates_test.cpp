// SPDX-License-Identifier: MIT
// The greatest profit's rates just above and just below 100 % of each shop's capacity, against
// an exact simplex by the book on the capacity moved by 10^-6, on degenerate and realistic grids.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "certified/solve_run.h"
#include "planner/explanation_text.h"
#include "planner/plan_explanation.h"
#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "support/dense_tableau.h"
#include "support/test_size.h"
#include "support/text_grid.h"

namespace {

using testing_support::ProductTexts;

// Solves small planning grids and holds the reported up and down rates of each shop to differences
// of independently computed optima. Explain turns product texts into a problem with its
// explanation; RatesMatchTheMovedCapacity then has GreatestProfit solve that problem again with
// one row's capacity nudged each way. The comparisons are exact because everything stays in
// rationals. Two fixed grids pin known figures and the printed wording, and a seeded sweep covers
// a degenerate and a realistic family.
struct Explained {
  exact::ExactProblem problem;
  planner::PlanExplanation explanation;
};

std::optional<Explained> Explain(const std::vector<ProductTexts>& products) {
  platform::SetDecimalSeparator(',');
  testing_support::TextGrid grid(products);
  testing_support::RecordedMessages messages;
  try {
    const certified::SolveRunResult run = certified::SolveRun(grid, messages);
    exact::ExactProblem problem = run.plan.Problem();
    planner::PlanExplanation e = planner::ExplainPlan(problem, run.plan.exact, run.quantities);
    // The problem is moved out only here, after ExplainPlan has read it.
    return Explained{std::move(problem), std::move(e)};
  } catch (const platform::Exception&) {
    // A grid refused with a platform exception gives no result: the sweep skips it, while the
    // fixed grids assert that there is one.
    return std::nullopt;
  }
}

// The greatest profit with the capacity of one row at `capacity` per cent, by Bland's rule on
// the whole tableau in fractions; nullopt when unbounded.
std::optional<mpq_class> GreatestProfit(const exact::ExactProblem& problem, int row,
                                        const mpq_class& capacity) {
  // A row of capacity C per cent is the row of figures V C / 100 at 100 per cent.
  std::vector<std::vector<mpq_class>> figure = problem.figure;
  // At capacity 99 a figure of 50 becomes 49.5. A zero figure stays zero, so a product that does
  // not use the row still does not.
  for (auto& figures : figure) figures[row - 1] *= capacity / 100;
  testing_support::DenseTableau t(exact::ExactProblem(problem.profit, figure));
  for (int pivot = 0; pivot < 10000; ++pivot) {
    int column = 0;
    // The lowest-numbered column with a positive reduced profit enters, not the largest one.
    // Together with the tie-break on the leaving row this keeps the simplex from cycling at
    // degenerate vertices.
    for (int c = 1; c <= t.LastColumn() && column == 0; ++c) {
      if (t.At(c, 0) > 0) column = c;
    }
    // No column can raise the profit, so the basis is optimal; the corner cell holds the profit
    // with its sign reversed.
    if (column == 0) return -t.At(0, 0);
    int leaving = 0;
    mpq_class best;
    for (int r = 1; r <= t.Rows(); ++r) {
      if (t.At(column, r) <= 0) continue;
      const mpq_class ratio = t.At(0, r) / t.At(column, r);
      if (leaving == 0 || ratio < best ||
          (ratio == best && t.BasisColumn(r) < t.BasisColumn(leaving))) {
        leaving = r;
        best = ratio;
      }
    }
    // Nothing in the entering column limits its growth, so the profit is unbounded.
    if (leaving == 0) return std::nullopt;
    t.Pivot(column, leaving);
  }
  ADD_FAILURE() << "Bland's rule did not end";
  return std::nullopt;
}

// Checks every shop's two rates against the profit at 100 +- 10^-6; false when unbounded.
bool RatesMatchTheMovedCapacity(const Explained& d, const std::string& where) {
  const planner::PlanExplanation& e = d.explanation;
  if (e.Unbounded()) return false;
  // The quotients below equal the one-sided rates only while the optimum is linear over the whole
  // step, so the step must be too short to reach the next change of basis.
  const mpq_class step(1, 1000000);
  const mpq_class at = e.lp_optimum->ToMpq();
  for (int r = 1; r <= d.problem.ConstraintRows(); ++r) {
    const planner::ShopFigures& shop = e.shops[r - 1];
    const std::optional<mpq_class> above = GreatestProfit(d.problem, r, 100 + step);
    const std::optional<mpq_class> below = GreatestProfit(d.problem, r, 100 - step);
    // A missing value is recorded as a failure and the remaining rows are still checked.
    if (!above || !below || !shop.rates) {
      ADD_FAILURE() << where << " row " << r << ": no rates";
      continue;
    }
    // Both rates are written as non-negative numbers: up is the gain per added per cent, down the
    // loss per per cent removed.
    EXPECT_EQ(shop.rates->up.ToMpq(), (*above - at) / step) << where << " row " << r;
    EXPECT_EQ(shop.rates->down.ToMpq(), (at - *below) / step) << where << " row " << r;
    // The final basis's dual lies between them, and the marks follow the up rate.
    const mpq_class dual = shop.shadow_price->ToMpq();
    // The optimum is concave in the capacity, so a gain above is never steeper than the loss
    // below.
    EXPECT_TRUE(shop.rates->up.ToMpq() <= dual && dual <= shop.rates->down.ToMpq())
        << where << " row " << r;
    EXPECT_EQ(shop.Limits(), sgn(shop.rates->up.ToMpq()) > 0) << where;
  }
  return true;
}

// Grid draws an index modulo 9, the length of this list, so the two must change together.
const char* const kRound[] = {"10", "20", "25", "50", "75", "100", "150", "300", "0"};

// Realistic figures; in the degenerate family finishing often repeats stamping (two rows through
// every vertex of one) and a line often repeats a product's stamping figure.
std::vector<ProductTexts> Grid(std::mt19937_64& random, bool degenerate) {
  const int n = 1 + static_cast<int>(random() % 10);
  const auto round = [&] { return std::string(kRound[random() % 9]); };
  const bool same_rows = degenerate && random() % 2 == 0;
  std::vector<ProductTexts> products;
  for (int i = 0; i < n; ++i) {
    // Braces evaluate the draws from left to right, which keeps a seeded grid the same everywhere;
    // as arguments of a function call they could come in another order.
    ProductTexts p{std::to_string(1 + random() % 100), round(), round(), round()};
    // With equal figures both rows state the same limit, so raising just one of them gains
    // nothing.
    if (same_rows) p.finishing = p.stamping;
    if (degenerate && random() % 3 == 0) p.assembly = p.stamping;
    products.push_back(p);
  }
  return products;
}

// All three limits meet at 50 units and a profit of 150. Raising one leaves the other two holding,
// hence 0 above; taking one per cent off any of them costs half a unit, 3 * 50 / 100 = 1.5.
TEST(ShadowRates, OneProductAtADegenerateOptimumGainsNothingAboveAndLosesBelow) {
  const std::optional<Explained> d = Explain({{"3", "50", "50", "50"}});
  ASSERT_TRUE(d);
  for (const planner::ShopFigures& shop : d->explanation.shops) {
    ASSERT_TRUE(shop.rates) << shop.caption;
    EXPECT_EQ(shop.rates->up.ToMpq(), 0) << shop.caption;
    EXPECT_EQ(shop.rates->down.ToMpq(), mpq_class(3, 2)) << shop.caption;
    EXPECT_FALSE(shop.Limits()) << shop.caption;
    EXPECT_TRUE(shop.FullyLoaded()) << shop.caption;
  }
  EXPECT_TRUE(RatesMatchTheMovedCapacity(*d, "one product"));
  const std::string text = planner::ExplanationText(d->explanation, ',');
  EXPECT_NE(text.find("0,00 / 1,50"), std::string::npos) << text;
  EXPECT_NE(text.find("загружен полностью"), std::string::npos) << text;
  EXPECT_EQ(text.find("ограничивает план"), std::string::npos) << text;
  const std::string json = planner::ExplanationJson(d->explanation);
  // The JSON keeps the decimal point although the text above was asked for a comma.
  EXPECT_NE(json.find("\"shadow_price\": 1.5,\n      \"shadow_price_up\": 0.0,\n      "
                      "\"shadow_price_down\": 1.5"),
            std::string::npos)
      << json;
}

// The optimum is 18.75 and 12.5 units, where stamping and finishing are both full and the assembly
// limits of 40 and 25 are slack. Just as many limits meet as there are products, so a small move
// either way keeps the basis.
TEST(ShadowRates, WithoutDegeneracyBothRatesAreTheDualAndTheTextIsUnchanged) {
  const std::optional<Explained> d = Explain({{"3", "25", "50", "40"}, {"5", "50", "20", "25"}});
  ASSERT_TRUE(d);
  for (const planner::ShopFigures& shop : d->explanation.shops) {
    EXPECT_FALSE(shop.RatesDiffer()) << shop.caption;
    EXPECT_EQ(shop.rates->up.ToMpq(), shop.shadow_price->ToMpq()) << shop.caption;
  }
  const std::string text = planner::ExplanationText(d->explanation, ',');
  // The slash separates two differing rates, so its absence shows that each price was printed
  // once.
  EXPECT_EQ(text.find(" / "), std::string::npos) << text;
  EXPECT_NE(text.find("пока мощность в своих, те же теневые цены."), std::string::npos) << text;
}

// Both families draw from one generator, so changing the draws of the first also changes the grids
// of the second.
TEST(ShadowRates, EqualTheProfitsOneMillionthAboveAndBelowOnSeededGrids) {
  std::mt19937_64 random(36);
  const int grids = testing_support::SweepSize(500, 2000);
  for (const bool degenerate : {true, false}) {
    int checked = 0, differing = 0;
    for (int trial = 0; trial < grids; ++trial) {
      const std::optional<Explained> d = Explain(Grid(random, degenerate));
      if (!d) continue;
      const std::string where =
          std::string(degenerate ? "degenerate" : "realistic") + " trial " + std::to_string(trial);
      if (!RatesMatchTheMovedCapacity(*d, where)) continue;
      ++checked;
      for (const planner::ShopFigures& shop : d->explanation.shops) {
        differing += shop.RatesDiffer();
      }
    }
    // Refused and unbounded grids are not counted, so this keeps the sweep from passing with
    // little checked.
    EXPECT_GT(checked, grids / 2);
    if (degenerate) {
      EXPECT_GT(differing, 0);
    }
    std::printf("%s: %d bounded grids of %d, %d shops with two rates\n",
                degenerate ? "degenerate" : "realistic", checked, grids, differing);
  }
}

}  // namespace
