#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/decimal_separator.h"
#include "runtime/extended_arithmetic.h"
#include "solver/cell_reading.h"
#include "solver/iteration.h"
#include "solver/pivoting_run.h"
#include "solver/planning_state.h"
#include "solver/solve_run.h"
#include "solver/tableau_setup.h"
#include "support/glpk_reference.h"
#include "support/text_grid.h"

namespace {

using testing_support::ProductTexts;
using testing_support::TextGrid;

class NoMessages final : public solver::MessageOperation {
 public:
  void Show(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
};

// Ten products, each passing through both shops and its own line; the run pivots ten times.
std::vector<ProductTexts> TenProductGrid() {
  std::vector<ProductTexts> products;
  for (int k = 1; k <= 10; ++k) {
    products.push_back({std::to_string(10 + 3 * k), std::to_string(300 + 41 * k),
                        std::to_string(400 - 17 * k), std::to_string(20 + 2 * k)});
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
    solver::SolveRun(grid, none);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SolveFromTexts);

void BM_SolveFromNumbers(benchmark::State& state) {
  platform::SetDecimalSeparator(',');
  TextGrid grid(TenProductGrid());
  solver::S4itivanie(grid);
  const std::uint16_t caller = platform::CurrentX87ControlWord();
  platform::ScopedX87ControlWord extended(platform::ExtendedNearestControlWord(caller));
  NoMessages none;
  for (auto _ : state) {
    solver::Na4alo();
    solver::RunPivoting(none);
    benchmark::ClobberMemory();
  }
  state.counters["pivots"] = CountPivots();
  const double profit = -solver::Tableau[0][0];
  const double glpk = testing_support::SolveCellValuesWithGlpk().profit;
  if (std::fabs(profit - glpk) > 1e-9 * std::fabs(glpk))
    state.SkipWithError("optimum differs from GLPK's");
}
BENCHMARK(BM_SolveFromNumbers);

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

BENCHMARK_MAIN();
