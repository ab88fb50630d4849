// SPDX-License-Identifier: MIT
// The best whole-unit plan against brute force on small grids, on hand-built ties, on an
// equal-ratio knapsack, and at the edges of its work budget.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "certified/solve_run.h"
#include "planner/best_whole_plan.h"
#include "planner/explanation_text.h"
#include "planner/plan_explanation.h"
#include "runtime/decimal_separator.h"
#include "support/certificate.h"
#include "support/grid_fractions.h"
#include "support/text_grid.h"
#include "support/tied_grid.h"

namespace {

using planner::WholePlanSearch;
using testing_support::ProductTexts;
using testing_support::RecordedMessages;
using testing_support::TextGrid;

struct Solved {
  exact::ExactProblem problem;
  WholePlanSearch search;
};

// A grid's solve run and its programme.
struct Ran {
  certified::SolveRunResult run;
  exact::ExactProblem problem;
};

Ran RunGrid(const std::vector<ProductTexts>& products) {
  platform::SetDecimalSeparator(',');
  TextGrid grid(products);
  RecordedMessages messages;
  certified::SolveRunResult run = certified::SolveRun(grid, messages);
  // Read apart from the run's model, so that the plain checks do not take the model's word.
  exact::ExactProblem problem = testing_support::FractionsOf(run.plan.figures);
  return {std::move(run), std::move(problem)};
}

Solved SearchGrid(const std::vector<ProductTexts>& products,
                  std::int64_t budget = planner::kWholePlanWorkBudget) {
  Ran ran = RunGrid(products);
  WholePlanSearch search =
      planner::BestWholePlan(ran.run.plan.Model(), ran.run.plan.exact, ran.run.quantities, budget);
  return {std::move(ran.problem), std::move(search)};
}

// Every whole plan within each product's smallest figure, the best profit first, then the most
// of product 1, of product 2, and so on.
std::vector<std::int64_t> BruteForce(const exact::ExactProblem& problem, int top) {
  const int n = problem.products;
  std::vector<std::int64_t> plan(n, 0), best;
  mpq_class best_profit;
  std::function<void(int)> visit = [&](int i) {
    if (i == n) {
      if (!testing_support::PlanFitsPlainly(problem, plan)) return;
      const mpq_class profit = testing_support::PlanProfitPlainly(problem, plan);
      if (best.empty() || profit > best_profit || (profit == best_profit && plan > best)) {
        best = plan;
        best_profit = profit;
      }
      return;
    }
    for (plan[i] = 0; plan[i] <= top; ++plan[i]) visit(i + 1);
    plan[i] = 0;
  };
  visit(0);
  return best;
}

TEST(BestWholePlan, MatchesBruteForceOnSmallGrids) {
  std::mt19937_64 random(20261218);
  const char* const figures[] = {"0", "2", "3", "4", "5", "6", "8", "10", "12", "2,5", "7,5"};
  const char* const profits[] = {"0", "1", "2", "3", "3", "5", "1,5", "2,25"};
  int checked = 0, improved = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const int n = 1 + static_cast<int>(random() % 3);
    std::vector<ProductTexts> products;
    for (int i = 0; i < n; ++i) {
      // Each product passes through its line, so that every quantity is bounded by 12.
      products.push_back({profits[random() % std::size(profits)],
                          figures[random() % std::size(figures)],
                          figures[random() % std::size(figures)],
                          figures[1 + random() % (std::size(figures) - 1)]});
    }
    const Solved solved = SearchGrid(products);
    ASSERT_EQ(solved.search.outcome, WholePlanSearch::Outcome::kFound) << "trial " << trial;
    EXPECT_TRUE(solved.search.proven());
    EXPECT_EQ(solved.search.plan, BruteForce(solved.problem, 12)) << "trial " << trial;
    EXPECT_EQ(solved.search.profit,
              testing_support::PlanProfitPlainly(solved.problem, solved.search.plan));
    ++checked;
    improved += solved.search.nodes > 1;
  }
  EXPECT_EQ(checked, 300);
  EXPECT_GT(improved, 30);  // searches that had to branch, not only read the root
}

struct TieCase {
  const char* name;
  std::vector<ProductTexts> products;
  std::vector<std::int64_t> report;
  std::vector<std::int64_t> best;
};

void PrintTo(const TieCase& c, std::ostream* os) {
  *os << c.name;
}

class BestWholePlanTies : public testing::TestWithParam<TieCase> {};

TEST_P(BestWholePlanTies, TheLexicographicallyLargestOfTheBestPlansIsChosen) {
  platform::SetDecimalSeparator(',');
  TextGrid grid(GetParam().products);
  RecordedMessages messages;
  EXPECT_EQ(certified::SolveRun(grid, messages).quantities, GetParam().report);
  const Solved solved = SearchGrid(GetParam().products);
  ASSERT_EQ(solved.search.outcome, WholePlanSearch::Outcome::kFound);
  EXPECT_EQ(solved.search.plan, GetParam().best);
}

INSTANTIATE_TEST_SUITE_P(
    Ties, BestWholePlanTies,
    testing::Values(
        // Any split of ten units earns 10: the report's float run entered product 2, and the
        // best whole-unit plan gives product 1 all of them.
        TieCase{.name = "EqualProductsShareAShop",
                .products = {{"1", "10", "0", "0"}, {"1", "10", "0", "0"}},
                .report = {0, 10},
                .best = {10, 0}},
        // The fractional optimum is 18.75 and 12.5; the report truncates it to 18 and 12 (profit
        // 114), and 19 and 12 still fit both shops and earn 117.
        TieCase{.name = "TruncationLosesAUnit",
                .products = {{"3", "25", "50", "40"}, {"5", "50", "20", "25"}},
                .report = {18, 12},
                .best = {19, 12}},
        TieCase{.name = "LaterProductEarnsMore",
                .products = {{"2", "10", "0", "0"}, {"3", "10", "0", "0"}},
                .report = {0, 10},
                .best = {0, 10}},
        // Three products earn 1 per per cent of stamping; product 1 takes all it can (its line
        // holds it at 40), product 2 the rest.
        TieCase{.name = "EqualRatiosFillInProductOrder",
                .products = {{"1", "100", "0", "40"}, {"2", "50", "0", "0"}, {"4", "25", "0", "0"}},
                .report = {0, 0, 25},
                .best = {40, 30, 0}},
        // The report truncates 8/3 of each to 2 and 2 (profit 8); 3 and 2 and also 2 and 3 fit
        // both shops and earn 10.
        TieCase{.name = "MixesOfEqualProfit",
                .products = {{"2", "4", "8", "0"}, {"2", "8", "4", "0"}},
                .report = {2, 2},
                .best = {3, 2}},
        // A product that earns nothing gets what room is left at the best profit.
        TieCase{.name = "ZeroProfitTakesTheRest",
                .products = {{"3", "10", "0", "0"}, {"0", "0", "20", "0"}},
                .report = {10, 0},
                .best = {10, 20}},
        // The fractional optimum lies between whole plans of equal profit on either side.
        TieCase{.name = "FractionalOptimumBetweenTies",
                .products = {{"1", "2,5", "0", "0"}, {"1", "0", "2,5", "0"}},
                .report = {2, 2},
                .best = {2, 2}}),
    [](const testing::TestParamInfo<TieCase>& info) { return info.param.name; });

TEST(BestWholePlan, ProvesTheEqualRatioKnapsackWithinASmallPartOfItsBudget) {
  const Solved solved = SearchGrid(testing_support::TiedRatioGrid());
  ASSERT_EQ(solved.search.outcome, WholePlanSearch::Outcome::kFound);
  EXPECT_TRUE(solved.search.proven());
  EXPECT_EQ(solved.search.profit, 104728);
  EXPECT_THAT(solved.search.plan, testing::ElementsAre(52364, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_LT(solved.search.work, planner::kWholePlanWorkBudget / 100);
}

TEST(BestWholePlan, TheSearchIsTheSameEveryTime) {
  const Solved first = SearchGrid(testing_support::TiedRatioGrid(), 5000);
  const Solved second = SearchGrid(testing_support::TiedRatioGrid(), 5000);
  EXPECT_EQ(first.search.plan, second.search.plan);
  EXPECT_EQ(first.search.work, second.search.work);
  EXPECT_EQ(first.search.nodes, second.search.nodes);
}

TEST(BestWholePlan, TheSearchStopsAtItsBudgetWithTheBestPlanFoundSoFar) {
  const auto [run, problem] = RunGrid({{"3", "25", "50", "40"}, {"5", "50", "20", "25"}});
  const planner::WholePlanSearch search =
      planner::BestWholePlan(run.plan.Model(), run.plan.exact, run.quantities, /*work_budget=*/1);
  EXPECT_EQ(search.outcome, planner::WholePlanSearch::Outcome::kBudgetSpent);
  EXPECT_FALSE(search.proven());
  EXPECT_GT(search.work, 1);
  ASSERT_TRUE(testing_support::PlanFitsPlainly(problem, search.plan));
  EXPECT_EQ(search.profit, testing_support::PlanProfitPlainly(problem, search.plan));
  EXPECT_GE(search.profit, testing_support::PlanProfitPlainly(problem, run.quantities));
}

// A budget already spent starts no search: the start plan stands where it fits, else nothing.
TEST(BestWholePlan, ABudgetAlreadySpentKeepsTheStartPlanWhereItFits) {
  const auto [run, problem] = RunGrid({{"3", "25", "50", "40"}, {"5", "50", "20", "25"}});
  const std::vector<std::vector<std::int64_t>> starts = {run.quantities, {1000, 1000}};
  for (const std::vector<std::int64_t>& start : starts) {
    for (const std::int64_t budget : {std::int64_t{0}, std::int64_t{-5'000'000'000}}) {
      const WholePlanSearch search =
          planner::BestWholePlan(run.plan.Model(), run.plan.exact, start, budget);
      const bool fits = testing_support::PlanFitsPlainly(problem, start);
      EXPECT_EQ(search.outcome, WholePlanSearch::Outcome::kBudgetSpent);
      EXPECT_FALSE(search.proven());
      EXPECT_EQ(search.nodes, 0);
      EXPECT_EQ(search.work, 0);
      EXPECT_EQ(search.plan, fits ? start : std::vector<std::int64_t>(2, 0));
      EXPECT_EQ(search.profit, testing_support::PlanProfitPlainly(problem, search.plan));
    }
  }
}

// Explaining a plan spends one budget: the exact stage's and the ranging's work come first, and
// the search gets what they left.
TEST(BestWholePlan, TheExplanationCountsTheWorkBeforeTheSearch) {
  const auto [run, problem] = RunGrid(testing_support::TiedRatioGrid());
  const WholePlanSearch alone =
      planner::BestWholePlan(run.plan.Model(), run.plan.exact, run.quantities);
  ASSERT_TRUE(alone.proven());
  EXPECT_GT(run.plan.exact.work, 0);

  const planner::PlanExplanation ample =
      planner::ExplainPlan(problem, run.plan.exact, run.quantities);
  EXPECT_TRUE(ample.best_whole.proven());
  EXPECT_EQ(ample.best_whole.work, alone.work);
  EXPECT_EQ(ample.best_whole.nodes, alone.nodes);
  // What the search alone needs no longer suffices.
  const planner::PlanExplanation tight =
      planner::ExplainPlan(problem, run.plan.exact, run.quantities, alone.work);
  EXPECT_EQ(tight.best_whole.outcome, WholePlanSearch::Outcome::kBudgetSpent);
  EXPECT_FALSE(tight.best_whole.proven());
  EXPECT_EQ(tight.best_whole.profit,
            testing_support::PlanProfitPlainly(problem, tight.best_whole.plan));
}

// Ten products of 16 000-digit figures: the exact stage and the ranging cost more than the budget,
// so the explanation ends without a search, holding the report's plan.
TEST(BestWholePlan, LongFiguresLeaveTheSearchNoBudget) {
  std::mt19937 random(20261217);
  const auto figure = [&random](int whole) {
    std::string text = std::to_string(whole) + ",";
    for (int k = 0; k < 16000; ++k) text += static_cast<char>('0' + random() % 10);
    return text;
  };
  std::vector<ProductTexts> products;
  for (int i = 0; i < 10; ++i) {
    products.push_back({figure(5 + i), figure(40 + i), figure(60 - i), figure(500 + 10 * i)});
  }
  const auto [run, problem] = RunGrid(products);
  const planner::PlanExplanation e = planner::ExplainPlan(problem, run.plan.exact, run.quantities);
  EXPECT_EQ(e.best_whole.outcome, WholePlanSearch::Outcome::kBudgetSpent);
  EXPECT_EQ(e.best_whole.nodes, 0);
  EXPECT_EQ(e.best_whole.plan, run.quantities);
  EXPECT_EQ(e.best_whole.profit, e.plan_profit);
  ASSERT_EQ(e.profit_ranges.size(), 10u);  // the rest of the explanation is whole
}

TEST(BestWholePlan, UnboundedProgrammeHasNoBestPlan) {
  platform::SetDecimalSeparator(',');
  TextGrid grid{{"3", "0", "0", "0"}};
  RecordedMessages messages;
  const certified::SolveRunResult run = certified::SolveRun(grid, messages);
  EXPECT_EQ(planner::BestWholePlan(run.plan.Model(), run.plan.exact, run.quantities).outcome,
            planner::WholePlanSearch::Outcome::kUnbounded);
}

}  // namespace

namespace {

// Product 1 earns 10^-30 a unit and stamping could make 10^22 of it: the rounded plan's fill-up
// passes 2^63 - 1. The search fills up to that bound and goes on; it finds 0, 7, 3's products
// beside it and says that plans beyond 64 bits were not searched.
TEST(BestWholePlan, QuantitiesBeyondSixtyFourBitsAreCutOffAndSaidSo) {
  const std::vector<ProductTexts> grid = {
      {"1e-30", "1e22", "0", "0"}, {"52", "7,5", "8", "20"}, {"43", "50", "0", "3,5"}};
  const Solved beyond = SearchGrid(grid);
  EXPECT_EQ(beyond.search.outcome, WholePlanSearch::Outcome::kBeyondInt64);
  EXPECT_FALSE(beyond.search.proven());
  EXPECT_TRUE(testing_support::PlanFitsPlainly(beyond.problem, beyond.search.plan));
  EXPECT_EQ(beyond.search.profit,
            testing_support::PlanProfitPlainly(beyond.problem, beyond.search.plan));
  EXPECT_GE(beyond.search.profit, 493);
  EXPECT_EQ(beyond.search.plan[1], 7);
  EXPECT_EQ(beyond.search.plan[2], 3);

  std::vector<ProductTexts> earning_nothing = grid;
  earning_nothing[0].profit = "0";
  const Solved found = SearchGrid(earning_nothing);
  EXPECT_EQ(found.search.outcome, WholePlanSearch::Outcome::kFound);
  EXPECT_EQ(found.search.plan, (std::vector<std::int64_t>{0, 7, 3}));

  const auto [run, problem] = RunGrid(grid);
  const planner::PlanExplanation e = planner::ExplainPlan(problem, run.plan.exact, run.quantities);
  const std::string sentence =
      "Планы, где количество больше "
      "9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0807\u00A0шт., "
      "не рассматривались.";
  ASSERT_TRUE(planner::ComparePlans(e).has_value());
  EXPECT_THAT(planner::ComparePlans(e)->note, testing::HasSubstr(sentence));
  EXPECT_THAT(planner::ComparePlans(e)->note, testing::Not(testing::HasSubstr("пределе работы")));
  EXPECT_THAT(planner::ExplanationText(e, ','), testing::HasSubstr("Планы, где количество"));
  EXPECT_THAT(planner::ExplanationJson(e),
              testing::HasSubstr("\"best_whole_search\": \"beyond_int64\""));
}

}  // namespace
