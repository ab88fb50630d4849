// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>
#include <glpk.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "allocation_count.h"
#include "bench_grids.h"
#include "certified/solve_run.h"
#include "cli/plot_file.h"
#include "float_run_adapter.h"
#include "pair_report.h"
#include "planner/explanation_text.h"
#include "planner/plan_explanation.h"
#include "planner/plan_picture.h"
#include "runtime/decimal_separator.h"
#include "runtime/extended_arithmetic.h"
#include "solver/pivoting_run.h"
#include "solver/planning_state.h"
#include "solver/tableau_setup.h"
#include "steps/step_pages.h"
#include "support/random_grid.h"
#include "support/text_grid.h"
#include "support/tied_grid.h"

namespace {

using bench::NoMessages;
using bench::TenProductGrid;
using testing_support::TextGrid;

void BM_SolveFromTexts(benchmark::State& state) {
  platform::SetDecimalSeparator(',');
  TextGrid grid(TenProductGrid());
  NoMessages none;
  for (auto _ : state) {
    certified::SolveRun(grid, none);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SolveFromTexts);

#if PRODPLAN_HAS_PORTABLE_FLOAT_RUN
// The same with the float run's software arithmetic (GNU MPFR), which other processors use.
void BM_SolveFromNumbersPortable(benchmark::State& state) {
  std::vector<std::vector<std::string>> texts;
  TextGrid grid(TenProductGrid());
  for (int i = 1; i <= 10; ++i) {
    texts.emplace_back();
    for (int j = 1; j <= 13; ++j) texts.back().emplace_back(grid.CellText(i, j));
  }
  portable_float_run::ReadCells(texts, ',');
  double profit = 0;
  for (auto _ : state) {
    profit = portable_float_run::SolveFromNumbers();
    benchmark::DoNotOptimize(profit);
  }
  solver::S4itivanie(grid);
  solver::Na4alo();
  {
    const platform::ArithmeticScope float_run_arithmetic;
    solver::RunPivoting();
  }
  if (profit != -solver::Tableau[0][0]) state.SkipWithError("the backends differ");
}
BENCHMARK(BM_SolveFromNumbersPortable);
#endif

// Runs each item through fn once an iteration, timing each on its own; the last iteration's
// times, sorted, for counters such as the median grid's.
template <class Item, class Fn>
std::vector<double> SortedSecondsEach(benchmark::State& state, std::vector<Item>& items, Fn&& fn) {
  std::vector<double> seconds(items.size());
  for (auto _ : state) {
    for (std::size_t k = 0; k < items.size(); ++k) {
      const auto start = std::chrono::steady_clock::now();
      fn(items[k]);
      seconds[k] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
  }
  std::sort(seconds.begin(), seconds.end());
  return seconds;
}

// The path --format=json takes (the solve run, the explanation with the best whole-unit plan's
// search, the JSON text) over 200 seeded realistic ten-product grids; each iteration takes all of
// them, and median_us is the median grid's time.
template <class Solve>
void MedianOverGrids(benchmark::State& state, Solve&& solve) {
  platform::SetDecimalSeparator(',');
  std::vector<TextGrid> grids;
  for (const testing_support::RandomGrid& grid : bench::RealisticTenProductGrids())
    grids.push_back(testing_support::TextsOf(grid));
  const std::vector<double> seconds = SortedSecondsEach(state, grids, solve);
  state.counters["median_us"] = seconds[seconds.size() / 2] * 1e6;
}

void BM_JsonPathRealisticTen(benchmark::State& state) {
  MedianOverGrids(state, [](TextGrid& grid) {
    NoMessages none;
    const certified::SolveRunResult run = certified::SolveRun(grid, none);
    const std::string json = planner::ExplanationJson(
        planner::ExplainPlan(run.plan.Problem(), run.plan.exact, run.quantities));
    benchmark::DoNotOptimize(json.data());
  });
}
BENCHMARK(BM_JsonPathRealisticTen)->Unit(benchmark::kMillisecond);

// What the report box's details compute when first shown: the whole explanation, ranging and
// the best whole-unit plan's search included, as text.
void DetailsText(benchmark::State& state, const TextGrid& source) {
  platform::SetDecimalSeparator(',');
  TextGrid grid(source);
  NoMessages none;
  const certified::SolveRunResult run = certified::SolveRun(grid, none);
  std::string text;
  for (auto _ : state) {
    text = planner::ExplanationText(
        planner::ExplainPlan(run.plan.Problem(), run.plan.exact, run.quantities), ',');
    benchmark::DoNotOptimize(text.data());
  }
  if (text.find("Пределы") == std::string::npos) state.SkipWithError("no ranging in the details");
}
void BM_DetailsText(benchmark::State& state) {
  DetailsText(state, TextGrid(TenProductGrid()));
}
BENCHMARK(BM_DetailsText);
void BM_DetailsTextTied(benchmark::State& state) {
  DetailsText(state, TextGrid(testing_support::TiedRatioGrid()));
}
BENCHMARK(BM_DetailsTextTied);

// The pictures: their content from the decided plan (for two products the exact region and its
// whole-unit points), and the drawing of a PNG file as --plot writes it, layout included.
struct Pictured {
  certified::SolveRunResult run;
  planner::PlanExplanation explanation;
};

Pictured Decide(TextGrid grid) {
  platform::SetDecimalSeparator(',');
  NoMessages none;
  certified::SolveRunResult run = certified::SolveRun(grid, none);
  planner::PlanExplanation e =
      planner::ExplainPlan(run.plan.Problem(), run.plan.exact, run.quantities);
  return {std::move(run), std::move(e)};
}

TextGrid TwoProductExample() {
  return TextGrid({{"3", "25", "50", "40"}, {"5", "50", "20", "25"}});
}

void PictureContent(benchmark::State& state, TextGrid grid) {
  const Pictured d = Decide(std::move(grid));
  const exact::ExactProblem problem = d.run.plan.Problem();
  for (auto _ : state) {
    const planner::PlanPicture picture =
        planner::BuildPlanPicture(problem, d.run.plan.exact, d.explanation, ',');
    benchmark::DoNotOptimize(picture.description.data());
  }
}
void BM_PlanPictureTwoProducts(benchmark::State& state) {
  PictureContent(state, TwoProductExample());
}
BENCHMARK(BM_PlanPictureTwoProducts)->Unit(benchmark::kMicrosecond);
void BM_PlanPictureTenProducts(benchmark::State& state) {
  PictureContent(state, TextGrid(TenProductGrid()));
}
BENCHMARK(BM_PlanPictureTenProducts)->Unit(benchmark::kMicrosecond);

void DrawPng(benchmark::State& state, TextGrid grid) {
  if (!cli::PlotsAvailable()) {
    state.SkipWithError("built without cairo");
    return;
  }
  const Pictured d = Decide(std::move(grid));
  const planner::PlanPicture picture =
      planner::BuildPlanPicture(d.run.plan.Problem(), d.run.plan.exact, d.explanation, ',');
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = cli::PlotBytes(picture, cli::PlotFormat::kPng).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["png_bytes"] = static_cast<double>(bytes);
}
void BM_DrawPngTwoProducts(benchmark::State& state) {
  DrawPng(state, TwoProductExample());
}
BENCHMARK(BM_DrawPngTwoProducts)->Unit(benchmark::kMillisecond);
void BM_DrawPngTenProducts(benchmark::State& state) {
  DrawPng(state, TextGrid(TenProductGrid()));
}
BENCHMARK(BM_DrawPngTenProducts)->Unit(benchmark::kMillisecond);

// From the press to the report box's texts, as the window does it before the box shows: the
// solve run, the explanation with the best whole-unit plan's search, the plans side by side and
// the details.
std::size_t ReportBoxTexts(TextGrid& grid) {
  NoMessages none;
  const certified::SolveRunResult run = certified::SolveRun(grid, none);
  if (run.plan.exact.unbounded()) return 0;
  const planner::PlanExplanation e =
      planner::ExplainPlan(run.plan.Problem(), run.plan.exact, run.quantities);
  const std::optional<planner::PlanComparison> plans = planner::ComparePlans(e);
  return (plans ? planner::ComparisonText(*plans, ',').size() : 0) +
         planner::ExplanationText(e, ',').size();
}

void BM_ReportBoxText(benchmark::State& state) {
  platform::SetDecimalSeparator(',');
  TextGrid grid(TenProductGrid());
  for (auto _ : state) benchmark::DoNotOptimize(ReportBoxTexts(grid));
}
BENCHMARK(BM_ReportBoxText)->Unit(benchmark::kMicrosecond);

// The same over 200 seeded realistic grids of 1 to 10 products (a fixed seed): each iteration
// takes all of them; the counters give the median and the slowest grid.
void BM_ReportBoxTextRealistic(benchmark::State& state) {
  platform::SetDecimalSeparator(',');
  std::mt19937_64 random(20261221);
  std::vector<TextGrid> grids;
  for (int k = 0; k < 200; ++k) {
    grids.push_back(testing_support::TextsOf(
        testing_support::RealisticGrid(random, 1 + static_cast<int>(random() % 10))));
  }
  const std::vector<double> seconds = SortedSecondsEach(
      state, grids, [](TextGrid& grid) { benchmark::DoNotOptimize(ReportBoxTexts(grid)); });
  state.counters["median_ms"] = seconds[seconds.size() / 2] * 1e3;
  state.counters["slowest_ms"] = seconds.back() * 1e3;
}
BENCHMARK(BM_ReportBoxTextRealistic)->Unit(benchmark::kMillisecond);

// The steps of the ten-product grid as a face opens them: the account of the recorded run, its
// pages and the first page, in the run's numbers or in fractions (which replays every pivot in
// fractions first). Then each next page in turn, the first visit to every page, as the user turns
// them: a step's exact view is formed on the way.
struct RecordedTen {
  certified::SolveRunResult run;
  steps::FloatRunRecord record;
};

RecordedTen RecordTen() {
  platform::SetDecimalSeparator(',');
  TextGrid grid(TenProductGrid());
  NoMessages none;
  steps::FloatRunRecord record;
  certified::SolveRunResult run = certified::SolveRun(grid, none, solver::kPivotLimit, &record);
  return {std::move(run), std::move(record)};
}

void BM_StepsOpen(benchmark::State& state) {
  const auto numbers = static_cast<steps::StepNumbers>(state.range(0));
  const RecordedTen ten = RecordTen();
  std::size_t count = 0;
  for (auto _ : state) {
    steps::StepAccount account(ten.record, ten.run.plan);
    steps::StepPages pages(account, ',');
    count = pages.Count(numbers);
    benchmark::DoNotOptimize(pages.Page(numbers, 0).text.data());
  }
  if (count != ten.record.Steps().size() + 3 && numbers == steps::StepNumbers::kRun)
    state.SkipWithError("not a page a pivot");
}
BENCHMARK(BM_StepsOpen)->ArgName("fractions")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_StepsNextPage(benchmark::State& state) {
  const auto numbers = static_cast<steps::StepNumbers>(state.range(0));
  const RecordedTen ten = RecordTen();
  std::size_t turned = 0;
  for (auto _ : state) {
    state.PauseTiming();
    steps::StepAccount account(ten.record, ten.run.plan);
    steps::StepPages pages(account, ',');
    const std::size_t count = pages.Count(numbers);
    benchmark::DoNotOptimize(pages.Page(numbers, 0).text.data());
    state.ResumeTiming();
    for (std::size_t page = 1; page < count; ++page)
      benchmark::DoNotOptimize(pages.Page(numbers, page).text.data());
    turned = count - 1;
  }
  // Per page turned: the time of a whole walk over the pages, divided by its turns.
  state.counters["per_page"] =
      benchmark::Counter(static_cast<double>(state.iterations() * turned),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StepsNextPage)->ArgName("fractions")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The pairs' ratios follow the console's report, and a benchmark that stopped with an error (a
  // peer that answers otherwise, a check of ours that fails) makes the exit status 1; other
  // formats are left as they are. Asked before Initialize, which takes its flags out of argv.
  bool console = true;
  for (int k = 1; k < argc; ++k) {
    const std::string_view argument(argv[k]);
    if (argument == "--prodplan_pairs") {
      bench::PrintPairList(std::cout);
      return 0;
    }
    if (argument.rfind("--benchmark_format=", 0) == 0 && argument != "--benchmark_format=console")
      console = false;
  }
  bench::CountGmpAllocations();
  glp_term_out(GLP_OFF);
  benchmark::Initialize(&argc, argv);
  int status = 0;
  if (console) {
    bench::PairReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    status = reporter.AnyError() ? 1 : 0;
  } else {
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return status;
}
