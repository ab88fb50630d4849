// SPDX-License-Identifier: MIT
#include "planner/explanation_text.h"

#include <nlohmann/json.hpp>

#include "planner/number_text.h"

namespace planner {

namespace {

std::string PlanList(const std::vector<std::int64_t>& plan) {
  std::string text;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    text += (i == 0 ? "" : ", ") + std::to_string(plan[i]);
  }
  return text;
}

// "от a до b", an open end left out; "любая" with both open.
std::string RangeText(const Range& range, const std::string& unit, char separator) {
  if (!range.low && !range.high) return "любая";
  std::string text;
  if (range.low) text += "от " + FixedText(*range.low, 2, separator) + unit;
  if (range.high)
    text += (range.low ? " до " : "до ") + FixedText(*range.high, 2, separator) + unit;
  return text;
}

nlohmann::ordered_json RangeJson(const Range& range) {
  using json = nlohmann::ordered_json;
  return json::array({range.low ? json(NearestDouble(*range.low)) : json(nullptr),
                      range.high ? json(NearestDouble(*range.high)) : json(nullptr)});
}

}  // namespace

std::string GrowthText(const std::vector<int>& growing_products) {
  std::string text = "План может расти без ограничения";
  for (std::size_t k = 0; k < growing_products.size(); ++k) {
    text += (k == 0 ? ": изделие " : ", изделие ") + std::to_string(growing_products[k]);
  }
  return text + (growing_products.empty() ? ".\n" : " можно выпускать сколько угодно.\n");
}

std::string ExplanationText(const PlanExplanation& e, char separator) {
  const auto money = [separator](const auto& v) { return FixedText(v, 2, separator); };
  std::string text = "Прибыль плана: " + money(e.plan_profit) + "\n";
  if (e.unbounded) {
    text += GrowthText(e.growing_products);
  } else {
    text += "Наибольшая прибыль при дробных количествах: " + money(*e.lp_optimum) + "\n";
  }
  text += "Цеха (загрузка и резерв мощности при этом плане";
  text += e.unbounded ? "):\n" : ", теневая цена одного процента мощности):\n";
  for (const ShopFigures& shop : e.shops) {
    text += "  " + shop.caption + ": загрузка " + FixedText(shop.load_percent, 2, separator) +
            " %, резерв " + FixedText(shop.spare_percent, 2, separator) + " %";
    if (shop.shadow_price) text += ", теневая цена " + money(*shop.shadow_price);
    if (shop.Limits()) text += " - ограничивает план";
    text += "\n";
  }
  if (!e.unbounded) {
    // One figure moved, every other held: the fractional optimum keeps its basis, and with it
    // the shadow prices, within these bounds.
    text += "Пределы, в которых базис дробного оптимума не меняется (прочие данные те же):\n";
    for (std::size_t i = 0; i < e.profit_ranges.size(); ++i) {
      text += "  прибыль изделия " + std::to_string(i + 1) + ": " +
              RangeText(e.profit_ranges[i], "", separator) + "\n";
    }
    for (const ShopFigures& shop : e.shops) {
      text += "  мощность, " + shop.caption + ": " +
              RangeText(*shop.capacity_range, " %", separator) + "\n";
    }
  }
  switch (e.best_whole.outcome) {
    case WholePlanSearch::Outcome::kFound:
      if (e.best_whole.profit > e.plan_profit) {
        text += "Лучший план в целых единицах: " + PlanList(e.best_whole.plan) + " (прибыль " +
                money(e.best_whole.profit) + ", на " + money(e.best_whole.profit - e.plan_profit) +
                " больше)\n";
      }
      break;
    case WholePlanSearch::Outcome::kNodeLimit:
      if (e.best_whole.profit > e.plan_profit) {
        text += "Лучший найденный план в целых единицах: " + PlanList(e.best_whole.plan) +
                " (прибыль " + money(e.best_whole.profit) + ", на " +
                money(e.best_whole.profit - e.plan_profit) +
                " больше); поиск остановлен на пределе работы, и не доказано, что лучше нет.\n";
      } else {
        text +=
            "Плана в целых единицах выгоднее этого поиск не нашёл, но он остановлен на пределе "
            "работы, и не доказано, что такого нет.\n";
      }
      break;
    case WholePlanSearch::Outcome::kUnbounded:
      break;
  }
  // At the best profit some quantities are not bounded by what they earn: the plan keeps the
  // value the profit search found for them.
  for (int product : e.best_whole.unbounded_products) {
    text += "При наибольшей прибыли изделие " + std::to_string(product) +
            " можно выпускать сколько угодно без потери прибыли.\n";
  }
  for (int product : e.best_whole.beyond_int64_products) {
    text += "При наибольшей прибыли изделий " + std::to_string(product) +
            " можно выпускать больше 9223372036854775807 шт. без потери прибыли.\n";
  }
  return text;
}

std::string ExplanationJson(const PlanExplanation& e) {
  // Keys in the order a reader expects them, not sorted.
  using json = nlohmann::ordered_json;
  json shops = json::array();
  for (const ShopFigures& shop : e.shops) {
    shops.push_back({{"name", shop.id},
                     {"load_percent", NearestDouble(shop.load_percent)},
                     {"spare_percent", NearestDouble(shop.spare_percent)},
                     {"shadow_price",
                      shop.shadow_price ? json(NearestDouble(*shop.shadow_price)) : json(nullptr)},
                     {"capacity_range",
                      shop.capacity_range ? RangeJson(*shop.capacity_range) : json(nullptr)}});
  }
  json profit_ranges = json::array();
  for (const Range& range : e.profit_ranges) profit_ranges.push_back(RangeJson(range));
  // A plan is known unless whole-unit plans earn without bound: the best, or the best found
  // before the search ran out of work.
  const bool known = e.best_whole.outcome != WholePlanSearch::Outcome::kUnbounded;
  const char* search = e.best_whole.outcome == WholePlanSearch::Outcome::kFound ? "found"
                       : e.best_whole.outcome == WholePlanSearch::Outcome::kUnbounded
                           ? "unbounded"
                           : "node_limit";
  const json document = {
      {"unbounded", e.unbounded},
      {"unbounded_products", e.growing_products},
      {"plan", e.plan},
      {"plan_profit", NearestDouble(e.plan_profit)},
      {"lp_optimum", e.lp_optimum ? json(NearestDouble(*e.lp_optimum)) : json(nullptr)},
      {"shops", shops},
      {"profit_ranges", e.unbounded ? json(nullptr) : profit_ranges},
      {"best_whole_plan", known ? json(e.best_whole.plan) : json(nullptr)},
      {"best_whole_profit", known ? json(NearestDouble(e.best_whole.profit)) : json(nullptr)},
      {"best_whole_search", search},
      {"best_whole_proven", e.best_whole.proven},
      {"best_whole_unbounded_products", e.best_whole.unbounded_products},
      {"best_whole_beyond_int64_products", e.best_whole.beyond_int64_products},
      {"best_whole_nodes", e.best_whole.nodes},
  };
  return document.dump(2) + "\n";
}

}  // namespace planner
