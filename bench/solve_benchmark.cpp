// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "certified/exact_reading.h"
#include "certified/solve_run.h"
#include "cli/plot_file.h"
#include "exact/exact_run.h"
#include "exact/final_figures.h"
#include "exact/number_text.h"
#include "exact/whole_quantities.h"
#include "float_run_adapter.h"
#include "planner/best_whole_plan.h"
#include "planner/explanation_text.h"
#include "planner/plan_explanation.h"
#include "planner/plan_picture.h"
#include "runtime/decimal_separator.h"
#include "runtime/extended_arithmetic.h"
#include "solver/cell_reading.h"
#include "solver/iteration.h"
#include "solver/pivoting_run.h"
#include "solver/planning_state.h"
#include "solver/tableau_setup.h"
#include "steps/step_pages.h"
#include "support/cbc_reference.h"
#include "support/certificate.h"
#include "support/glpk_exact_reference.h"
#include "support/glpk_reference.h"
#include "support/grid_fractions.h"
#include "support/random_grid.h"
#include "support/text_grid.h"
#include "support/tied_grid.h"

namespace {

using testing_support::ProductTexts;
using testing_support::TextGrid;

class NoMessages final : public certified::ReportOperation {
 public:
  void Show(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
};

// Ten products, each passing through both shops and its own line; the float run pivots 11 times.
// The shops' figures share small factors, so that GLPK can take the programme in whole numbers.
std::vector<ProductTexts> TenProductGrid() {
  const int stamping[] = {300, 400, 600, 240, 200, 150, 120, 360, 480, 720};
  const int finishing[] = {240, 360, 200, 300, 600, 400, 720, 150, 180, 450};
  std::vector<ProductTexts> products;
  for (int k = 1; k <= 10; ++k) {
    products.push_back({std::to_string(10 + 3 * k), std::to_string(stamping[k - 1]),
                        std::to_string(finishing[k - 1]), std::to_string(20 + 2 * k)});
  }
  return products;
}

int CountPivots() {
  solver::Na4alo();
  NoMessages none;
  int pivots = 0;
  while (!solver::Itteracia(none)) ++pivots;
  return pivots;
}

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

void BM_SolveFromNumbers(benchmark::State& state) {
  platform::SetDecimalSeparator(',');
  TextGrid grid(TenProductGrid());
  solver::S4itivanie(grid);
  const platform::ArithmeticScope float_run_arithmetic;
  for (auto _ : state) {
    solver::Na4alo();
    benchmark::DoNotOptimize(solver::RunPivoting());
    benchmark::ClobberMemory();
  }
  state.counters["pivots"] = CountPivots();
  const double profit = -solver::Tableau[0][0];
  const double glpk = testing_support::SolveCellValuesWithGlpk().profit;
  if (std::fabs(profit - glpk) > 1e-9 * std::fabs(glpk))
    state.SkipWithError("optimum differs from GLPK's");
}
BENCHMARK(BM_SolveFromNumbers);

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

// The float run from the numbers, then the exact stage from the cells' texts and the float run's
// basis, to the whole quantities.
void BM_CertifiedSolve(benchmark::State& state) {
  platform::SetDecimalSeparator(',');
  TextGrid grid(TenProductGrid());
  solver::S4itivanie(grid);
  exact::ExactOutcome outcome;
  for (auto _ : state) {
    std::optional<exact::TableauBasis> float_basis;
    {
      const platform::ArithmeticScope float_run_arithmetic;
      solver::Na4alo();
      if (solver::RunPivoting() != solver::FloatRunEnd::kPivotBound) {
        float_basis.emplace(solver::BasisColumn,
                            solver::BasisColumn + solver::ConstraintRowCount() + 1);
      }
    }
    outcome = exact::RunExactStage(certified::ReadDecimalGrid(grid), float_basis);
    benchmark::DoNotOptimize(exact::WholeQuantities(outcome).data());
  }
  const exact::ExactProblem problem =
      testing_support::FractionsOf(certified::ReadDecimalGrid(grid));
  const std::optional<testing_support::GlpkExactOutcome> glpk =
      testing_support::SolveExactlyWithGlpk(problem);
  if (!outcome.machine_integers) state.SkipWithError("the exact stage needed GMP");
  if (!glpk || glpk->profit != exact::FiguresOf(outcome).profit)
    state.SkipWithError("optimum differs from glp_exact's");
}
BENCHMARK(BM_CertifiedSolve);

// GLPK building the same programme (in whole numbers, so that doubles hold it) and solving it
// with its rational simplex.
void BM_GlpkExact(benchmark::State& state) {
  platform::SetDecimalSeparator(',');
  TextGrid grid(TenProductGrid());
  solver::S4itivanie(grid);
  const exact::ExactProblem problem =
      testing_support::FractionsOf(certified::ReadDecimalGrid(grid));
  for (auto _ : state) {
    benchmark::DoNotOptimize(testing_support::SolveExactlyWithGlpk(problem, false));
  }
}
BENCHMARK(BM_GlpkExact);

// The best whole-unit plan by the planner's branch and bound, from the report's plan.
void BM_BestWholePlan(benchmark::State& state) {
  platform::SetDecimalSeparator(',');
  TextGrid grid(TenProductGrid());
  NoMessages none;
  const certified::SolveRunResult run = certified::SolveRun(grid, none);
  planner::WholePlanSearch search;
  for (auto _ : state) {
    // The model is built in the loop, as the peers build theirs from the programme in theirs.
    search = planner::BestWholePlan(exact::BuildShopModel<mpz_class>(run.plan.figures),
                                    run.plan.exact, run.quantities);
    benchmark::DoNotOptimize(search.plan.data());
  }
  state.counters["nodes"] = search.nodes;
  const std::optional<testing_support::GlpkIntegerOutcome> glpk =
      testing_support::SolveIntegerWithGlpk(run.plan.Problem());
  if (!glpk || !glpk->optimal || glpk->profit != search.profit)
    state.SkipWithError("best whole-unit profit differs from glp_intopt's");
}
BENCHMARK(BM_BestWholePlan);

// GLPK's branch and cut on the same programme, built in whole numbers.
void BM_GlpkIntopt(benchmark::State& state) {
  platform::SetDecimalSeparator(',');
  TextGrid grid(TenProductGrid());
  solver::S4itivanie(grid);
  const exact::ExactProblem problem =
      testing_support::FractionsOf(certified::ReadDecimalGrid(grid));
  for (auto _ : state) {
    benchmark::DoNotOptimize(testing_support::SolveIntegerWithGlpk(problem));
  }
}
BENCHMARK(BM_GlpkIntopt);

// CBC's branch and cut, the second peer, at its default settings with its output silenced.
using testing_support::SolveIntegerWithCbc;

void BM_CbcBranchAndBound(benchmark::State& state) {
  platform::SetDecimalSeparator(',');
  TextGrid grid(TenProductGrid());
  NoMessages none;
  const certified::SolveRunResult run = certified::SolveRun(grid, none);
  const exact::ExactProblem problem = run.plan.Problem();
  testing_support::CbcIntegerOutcome cbc;
  for (auto _ : state) {
    cbc = SolveIntegerWithCbc(problem);
    benchmark::DoNotOptimize(cbc.plan.data());
  }
  const planner::WholePlanSearch search =
      planner::BestWholePlan(run.plan.Model(), run.plan.exact, run.quantities);
  if (!cbc.optimal || !testing_support::PlanFitsPlainly(problem, cbc.plan) ||
      testing_support::PlanProfitPlainly(problem, cbc.plan) != search.profit) {
    state.SkipWithError("CBC's plan does not fit or earns other than the best whole-unit plan");
  }
}
BENCHMARK(BM_CbcBranchAndBound);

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
// search, the JSON text) over 200 seeded realistic ten-product grids, against glp_intopt and
// CBC solving the same programmes; each iteration takes all of them, and median_us is the median
// grid's time.
std::vector<TextGrid> RealisticTenProductGrids() {
  std::mt19937_64 random(20261227);
  std::vector<TextGrid> grids;
  for (int k = 0; k < 200; ++k) {
    grids.push_back(testing_support::TextsOf(testing_support::RealisticGrid(random, 10)));
  }
  return grids;
}

template <class Solve>
void MedianOverGrids(benchmark::State& state, Solve&& solve) {
  platform::SetDecimalSeparator(',');
  std::vector<TextGrid> grids = RealisticTenProductGrids();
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

// The peers get the programme ready made: their time is the solve alone.
template <class Peer>
void PeerOverGrids(benchmark::State& state, Peer&& peer) {
  platform::SetDecimalSeparator(',');
  std::vector<exact::ExactProblem> problems;
  for (TextGrid& grid : RealisticTenProductGrids()) {
    solver::S4itivanie(grid);
    problems.push_back(testing_support::FractionsOf(certified::ReadDecimalGrid(grid)));
  }
  const std::vector<double> seconds = SortedSecondsEach(state, problems, peer);
  state.counters["median_us"] = seconds[seconds.size() / 2] * 1e6;
}

void BM_GlpkIntoptRealisticTen(benchmark::State& state) {
  PeerOverGrids(state, [](const exact::ExactProblem& problem) {
    benchmark::DoNotOptimize(testing_support::SolveIntegerWithGlpk(problem));
  });
}
BENCHMARK(BM_GlpkIntoptRealisticTen)->Unit(benchmark::kMillisecond);

void BM_CbcRealisticTen(benchmark::State& state) {
  PeerOverGrids(state, [](const exact::ExactProblem& problem) {
    benchmark::DoNotOptimize(SolveIntegerWithCbc(problem).plan.data());
  });
}
BENCHMARK(BM_CbcRealisticTen)->Unit(benchmark::kMillisecond);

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

void BM_BestWholePlanTied(benchmark::State& state) {
  platform::SetDecimalSeparator(',');
  TextGrid grid(testing_support::TiedRatioGrid());
  NoMessages none;
  const certified::SolveRunResult run = certified::SolveRun(grid, none);
  const exact::ExactProblem problem = run.plan.Problem();
  planner::WholePlanSearch search;
  for (auto _ : state) {
    // The model is built in the loop, as the peers build theirs from the programme in theirs.
    search = planner::BestWholePlan(exact::BuildShopModel<mpz_class>(run.plan.figures),
                                    run.plan.exact, run.quantities);
    benchmark::DoNotOptimize(search.plan.data());
  }
  state.counters["nodes"] = search.nodes;
  const std::optional<testing_support::GlpkIntegerOutcome> glpk =
      testing_support::SolveIntegerWithGlpk(problem, 1e9);
  if (!search.proven() || !glpk || !glpk->optimal || glpk->profit != search.profit)
    state.SkipWithError("best whole-unit profit differs from glp_intopt's");
}
BENCHMARK(BM_BestWholePlanTied);

// GLPK's branch and cut on the tied programme.
void BM_GlpkIntoptTied(benchmark::State& state) {
  platform::SetDecimalSeparator(',');
  TextGrid grid(testing_support::TiedRatioGrid());
  solver::S4itivanie(grid);
  const exact::ExactProblem problem =
      testing_support::FractionsOf(certified::ReadDecimalGrid(grid));
  for (auto _ : state) {
    benchmark::DoNotOptimize(testing_support::SolveIntegerWithGlpk(problem, 1e9));
  }
}
BENCHMARK(BM_GlpkIntoptTied);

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

void BM_GlpkSimplex(benchmark::State& state) {
  platform::SetDecimalSeparator(',');
  TextGrid grid(TenProductGrid());
  solver::S4itivanie(grid);
  for (auto _ : state) {
    benchmark::DoNotOptimize(testing_support::SolveCellValuesWithGlpk());
  }
}
BENCHMARK(BM_GlpkSimplex);

}  // namespace

int main(int argc, char** argv) {
  glp_term_out(GLP_OFF);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
