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

// The line below the report: a better plan, proven or only found; the plan that fits where the
// report's does not, even at a loss; nothing when nothing better was found or after "2".
TEST(PlanToAct, NamesThePlanToMakeExactlyWhenItShould) {
  const std::string nbsp = "\u00A0";
  planner::PlanExplanation proven = StoppedSearch(117);
  proven.best_whole.outcome = planner::WholePlanSearch::Outcome::kFound;
  EXPECT_EQ(planner::PlanToAct(proven, ','), "Выгоднее выпускать: №" + nbsp + "1 — 19" + nbsp +
                                                 "шт., №" + nbsp + "2 — 12" + nbsp +
                                                 "шт.; прибыль 117,00, на 3,00 больше.");
  EXPECT_THAT(planner::PlanToAct(StoppedSearch(117), ','),
              testing::EndsWith("на 3,00 больше. Это лучший из найденных планов: поиск "
                                "остановлен на пределе работы, и не доказано, что лучше нет."));
  EXPECT_EQ(planner::PlanToAct(StoppedSearch(114), ','), "");
  proven.best_whole.profit = 114;
  EXPECT_EQ(planner::PlanToAct(proven, ','), "");
  proven.plan_fits = false;
  proven.best_whole.profit = 100;
  EXPECT_THAT(planner::PlanToAct(proven, ','),
              testing::AllOf(testing::StartsWith("План выше перегружает цеха. Умещается в их "
                                                 "мощности: №"),
                             testing::EndsWith("прибыль 100,00, на 14,00 меньше.")));
  proven.lp_optimum.reset();
  EXPECT_EQ(planner::PlanToAct(proven, ','), "");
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
