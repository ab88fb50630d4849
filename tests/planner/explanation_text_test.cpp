// SPDX-License-Identifier: MIT
// How the explanation words a search that ran out of work, in text and in JSON.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "planner/explanation_text.h"

namespace {

planner::PlanExplanation StoppedSearch(mpq_class best_profit) {
  planner::PlanExplanation e;
  e.plan = {18, 12};
  e.plan_profit = 114;
  e.lp_optimum = exact::Fraction<mpz_class>{475, 4};
  e.best_whole.outcome = planner::WholePlanSearch::Outcome::kBudgetSpent;
  e.best_whole.plan = {19, 12};
  e.best_whole.profit = best_profit;
  return e;
}

TEST(ExplanationOfAStoppedSearch, TextGivesTheBestPlanFoundAndSaysItIsNotProven) {
  EXPECT_THAT(planner::ExplanationText(StoppedSearch(117), ','),
              testing::EndsWith("Лучший найденный план в целых единицах: 19, 12 (прибыль 117,00, "
                                "на 3,00 больше); поиск остановлен на\nпределе работы, и не "
                                "доказано, что лучше нет.\n"));
  EXPECT_THAT(planner::ExplanationText(StoppedSearch(114), ','),
              testing::EndsWith("Плана в целых единицах выгоднее этого поиск не нашёл, но он "
                                "остановлен на пределе работы, и не\nдоказано, что такого нет.\n"));
}

// The plans side by side below the report: a better plan, proven or only found; the plan that
// fits where the report's does not, even at a loss; none when nothing better was found or after
// "2", where there is no plan to act on either.
TEST(PlansSideBySide, StandExactlyWhenThePlanAboveIsNotTheOneToActOn) {
  planner::PlanExplanation proven = StoppedSearch(117);
  proven.best_whole.outcome = planner::WholePlanSearch::Outcome::kFound;
  const std::optional<planner::PlanComparison> better = planner::ComparePlans(proven);
  ASSERT_TRUE(better.has_value());
  std::string table =
      "Изделие   План выше   Выгоднее\n"
      "№_1          18_шт.     19_шт.   ◀\n"
      "№_2          12_шт.     12_шт.\n"
      "Прибыль      114,00     117,00\n";
  for (std::size_t at; (at = table.find('_')) != std::string::npos;) table.replace(at, 1, "\u00A0");
  EXPECT_EQ(planner::ComparisonText(*better, ','), table);
  EXPECT_EQ(planner::PlanToActOn(proven)->quantities, (std::vector<std::int64_t>{19, 12}));
  EXPECT_EQ(planner::PlanToActOn(proven)->profit, 117);

  const std::optional<planner::PlanComparison> found = planner::ComparePlans(StoppedSearch(117));
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->note,
            "Это лучший из найденных планов: поиск остановлен на пределе работы, и не доказано, "
            "что лучше нет.");
  EXPECT_THAT(planner::ComparisonText(*found, ','), testing::EndsWith("что лучше нет.\n"));

  EXPECT_FALSE(planner::ComparePlans(StoppedSearch(114)).has_value());
  proven.best_whole.profit = 114;
  EXPECT_FALSE(planner::ComparePlans(proven).has_value());
  EXPECT_EQ(planner::PlanToActOn(proven)->quantities, (std::vector<std::int64_t>{18, 12}));
  EXPECT_EQ(planner::PlanToActOn(proven)->profit, 114);

  proven.plan_fits = false;
  proven.best_whole.profit = 100;
  const std::optional<planner::PlanComparison> fitting = planner::ComparePlans(proven);
  ASSERT_TRUE(fitting.has_value());
  EXPECT_STREQ(fitting->OtherCaption(), "Умещается в мощности");
  EXPECT_THAT(planner::ComparisonText(*fitting, ','),
              testing::EndsWith("Прибыль      114,00                 100,00\n"));

  proven.lp_optimum.reset();
  proven.growing_products = {2};
  EXPECT_FALSE(planner::ComparePlans(proven).has_value());
  EXPECT_FALSE(planner::PlanToActOn(proven).has_value());
  EXPECT_EQ(planner::UnboundedLine(proven),
            "План может расти без ограничения: №\u00A02; количества выше — лишь точка, где "
            "расчёт остановился.");
}

TEST(ExplanationOfAStoppedSearch, JsonHoldsThePlanFoundAndIsNotProven) {
  const nlohmann::json j = nlohmann::json::parse(planner::ExplanationJson(StoppedSearch(117)));
  EXPECT_EQ(j["best_whole_search"], "node_limit");
  EXPECT_EQ(j["best_whole_proven"], false);
  EXPECT_EQ(j["best_whole_plan"], nlohmann::json({19, 12}));
  EXPECT_EQ(j["best_whole_profit"], 117.0);
}

// No input reaches it through the console front end (the float run's overflow trap fires first),
// but a figure beyond the largest double is null, not an infinity JSON cannot hold.
TEST(ExplanationJson, AFigureBeyondTheLargestDoubleIsNull) {
  planner::PlanExplanation e = StoppedSearch(117);
  mpz_class huge = 1;
  huge <<= 1024;
  e.lp_optimum = exact::Fraction<mpz_class>{huge, 1};
  const nlohmann::json j = nlohmann::json::parse(planner::ExplanationJson(e));
  EXPECT_TRUE(j["lp_optimum"].is_null());
}

}  // namespace
