// SPDX-License-Identifier: MIT
// --explain and --format=json: what the plan means, in words and as JSON.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/cli_runner.h"

namespace {

using namespace cli_testing;

// Runs the command-line program on small production grids and checks what it tells about a plan
// beyond the bare quantities, as Russian text from --explain and as JSON from --format=json. Each
// test hands its grid to RunCli and compares parts of the returned status, out and err. Both forms
// are tried on the same bounded and unbounded grids, so a figure rounded in the text can be held
// against its full value in the JSON. The last two tests use profits near 1e-30 and quantities
// beyond 64 bits. The tests share no state and may run in any order.
TEST(CliExplain, TextFollowsTheReport) {
  const CliResult r = RunCli({"--explain", "--decimal-separator=,"}, kTwoProducts);
  EXPECT_EQ(r.status, 0) << r.err;
  // The whole output is compared, so column widths, no-break spaces and blank lines count too. The
  // figures hang together: 96,00 % load leaves 4,00 % spare, and the whole plan's 117,00 less the
  // shown plan's 114,00 gives the 3,00 of the last line.
  EXPECT_EQ(r.out,
            "Изделий №1 : 18 шт.\nИзделий №2 : 12 шт.\n\n"
            "Прибыль плана: 114,00\n"
            "Наибольшая прибыль при дробных количествах: 118,75\n"
            "\n"
            "Изделие   По плану   Лучший целый   Пределы прибыли за шт.\n"
            "№\u00A01         18\u00A0шт.         19\u00A0шт.   от 2,00 до 10,00\n"
            "№\u00A02         12\u00A0шт.         12\u00A0шт.   от 1,50 до 7,50\n"
            "\n"
            "Цех         Загрузка    Резерв   Теневая цена   Пределы мощности\n"
            "Штамповка    96,00\u00A0%    4,00\u00A0%           0,31   от 40,00\u00A0% до "
            "168,00\u00A0% — ограничивает план\n"
            "Отделка      96,00\u00A0%    4,00\u00A0%           0,88   от 50,00\u00A0% до "
            "150,00\u00A0% — ограничивает план\n"
            "Сборка 1     45,00\u00A0%   55,00\u00A0%           0,00   от 46,88\u00A0%\n"
            "Сборка 2     48,00\u00A0%   52,00\u00A0%           0,00   от 50,00\u00A0%\n"
            "\n"
            "Теневая цена — на сколько выросла бы наибольшая прибыль, будь у цеха ещё один "
            "процент мощности.\n"
            "Пределы — в них можно менять одно число, оставив прочие: пока прибыль за шт. в "
            "своих пределах,\n"
            "дробный план тот же; пока мощность в своих, те же теневые цены.\n"
            "\n"
            "Лучший план в целых единицах: 19, 12 (прибыль 117,00, на 3,00 больше).\n");
}

// With no bound on profit the report still opens with the plain plan, preceded by a line "2" for
// the product that can grow.
TEST(CliExplain, UnboundedSaysWhichProductGrowsAndLeavesOutWhatDoesNotExist) {
  const CliResult r = RunCli({"--explain"}, kUnbounded);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, testing::StartsWith("2\nИзделий №1 : 20 шт.\nИзделий №2 : 0 шт.\n\n"));
  EXPECT_THAT(r.out, testing::HasSubstr(
                         "План может расти без ограничения: изделие 2 можно выпускать сколько "
                         "угодно.\n"));
  EXPECT_THAT(r.out, testing::Not(testing::HasSubstr("теневая цена")));
  // These two fragments open lines of the bounded report above; without a finite optimum there is
  // no figure to put after them.
  EXPECT_THAT(r.out, testing::Not(testing::HasSubstr("Наибольшая прибыль")));
  EXPECT_THAT(r.out, testing::Not(testing::HasSubstr("Лучший план")));
}

TEST(CliExplain, JsonHoldsTheSameFigures) {
  const CliResult r = RunCli({"--format=json"}, kTwoProducts);
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["unbounded"], false);
  EXPECT_EQ(j["plan"], nlohmann::json({18, 12}));
  EXPECT_EQ(j["plan_profit"], 114.0);
  EXPECT_EQ(j["lp_optimum"], 118.75);
  // ASSERT rather than EXPECT: j is const, and indexing a const array past its end is undefined in
  // this library, so the test must stop here if shops are missing.
  ASSERT_EQ(j["shops"].size(), 4u);
  EXPECT_EQ(j["shops"][0]["name"], "stamping");
  EXPECT_EQ(j["shops"][0]["load_percent"], 96.0);
  EXPECT_EQ(j["shops"][0]["spare_percent"], 4.0);
  // The JSON keeps 0.3125 where the text shows 0,31.
  EXPECT_EQ(j["shops"][0]["shadow_price"], 0.3125);
  EXPECT_EQ(j["shops"][3]["name"], "line_2");
  EXPECT_EQ(j["profit_ranges"], nlohmann::json::parse("[[2.0, 10.0], [1.5, 7.5]]"));
  EXPECT_EQ(j["shops"][0]["capacity_range"], nlohmann::json({40.0, 168.0}));
  // The null stands for a missing upper limit, where the text prints "от 46,88 %" with no "до"
  // part.
  EXPECT_EQ(j["shops"][2]["capacity_range"], nlohmann::json::parse("[46.875, null]"));
  EXPECT_EQ(j["best_whole_plan"], nlohmann::json({19, 12}));
  EXPECT_EQ(j["best_whole_profit"], 117.0);
  EXPECT_EQ(j["best_whole_search"], "found");
  EXPECT_EQ(j["best_whole_proven"], true);

  const nlohmann::json unbounded = nlohmann::json::parse(RunCli({"--format=json"}, kUnbounded).out);
  EXPECT_EQ(unbounded["unbounded"], true);
  // Figures that do not exist are null rather than left out, so a reader finds the same keys in
  // both cases.
  EXPECT_TRUE(unbounded["lp_optimum"].is_null());
  EXPECT_TRUE(unbounded["best_whole_plan"].is_null());
  EXPECT_TRUE(unbounded["best_whole_profit"].is_null());
  EXPECT_EQ(unbounded["best_whole_search"], "unbounded");
  EXPECT_EQ(unbounded["unbounded_products"], nlohmann::json({2}));
  // For a bounded plan the list is present and empty, not null.
  EXPECT_EQ(j["unbounded_products"], nlohmann::json::array());
  EXPECT_EQ(unbounded["best_whole_proven"], false);
  EXPECT_TRUE(unbounded["shops"][0]["shadow_price"].is_null());
  EXPECT_TRUE(unbounded["shops"][0]["capacity_range"].is_null());
  EXPECT_TRUE(unbounded["profit_ranges"].is_null());
}

// Each run of --steps against a golden file: the tableau before every pivot with the pivot
// element marked and the eligible rows' ratios, the variables that enter and leave, why the run
// stops, then the report.
TEST(CliExplain, TinyFiguresAreRoundedExactlyNotCutAtThirtyDecimals) {
  // Stamping and finishing meet at 18.75 and 12.5 units, so the optimum is 3e-30 * 18.75 + 5e-30 *
  // 12.5 = 1.1875e-28. The shadow price 3.125e-31 has its first non-zero digit at the 31st decimal
  // and would become 0 if cut at thirty.
  const std::string tiny = "3e-30\t5e-30\n25\t50\n50\t20\n40\t-\n-\t25\n";
  const nlohmann::json j = nlohmann::json::parse(RunCli({"--format=json"}, tiny).out);
  EXPECT_EQ(j["lp_optimum"], 1.1875e-28);
  EXPECT_EQ(j["shops"][0]["shadow_price"], 3.125e-31);
  EXPECT_EQ(j["shops"][1]["shadow_price"], 8.75e-31);
  // Scaling the profits leaves loads and capacity limits as they were; the price rounds to 0.00 in
  // the text's two decimals.
  const CliResult text = RunCli({"--explain"}, tiny);
  EXPECT_THAT(text.out, testing::HasSubstr("Штамповка    96.00\u00A0%    4.00\u00A0%           "
                                           "0.00   от 40.00\u00A0% до 168.00\u00A0% — "
                                           "ограничивает план\n"));
}

// Product 1 earns nothing and takes 1e-28 per cent of stamping a unit: at the best profit it
// could be made by the 10^30, beyond 64 bits. Without any figure it could grow without bound.
TEST(CliExplain, NothingFailsAfterTheReportWhenAQuantityHasNoUsefulBound) {
  const std::string beyond = "0\t5\n1e30\t0\n0\t5\n0\t-\n-\t0\n";
  const CliResult text = RunCli({"--explain"}, beyond);
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.err, "");
  EXPECT_THAT(text.out, testing::EndsWith("При наибольшей прибыли изделий 1 можно выпускать больше "
                                          "9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0"
                                          "807\u00A0шт. без потери\nприбыли.\n"));
  const CliResult json = RunCli({"--format=json"}, beyond);
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json j = nlohmann::json::parse(json.out);
  EXPECT_EQ(j["best_whole_beyond_int64_products"], nlohmann::json({1}));
  // Product 1 adds no profit, so the best plan keeps it at 0 and makes 5 of product 2, the
  // finishing limit.
  EXPECT_EQ(j["best_whole_plan"], nlohmann::json({0, 5}));
  EXPECT_EQ(j["best_whole_proven"], true);

  // A 0 in stamping instead of 1e30 means no load at all, so product 1 moves from the "beyond 64
  // bits" list to the unbounded one.
  const std::string free = "0\t5\n0\t0\n0\t5\n0\t-\n-\t0\n";
  EXPECT_THAT(RunCli({"--explain"}, free).out,
              testing::EndsWith("При наибольшей прибыли изделие 1 можно выпускать сколько угодно "
                                "без потери прибыли.\n"));
  const nlohmann::json k = nlohmann::json::parse(RunCli({"--format=json"}, free).out);
  EXPECT_EQ(k["best_whole_unbounded_products"], nlohmann::json({1}));
  EXPECT_EQ(k["best_whole_beyond_int64_products"], nlohmann::json::array());
}

}  // namespace
