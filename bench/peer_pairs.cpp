// SPDX-License-Identifier: MIT
// Our stages beside the peers that do the same work: each peer builds its model from the doubles
// that --write-lp writes (the lines as bounds) and solves it; our side starts where a press of
// the button would. Every benchmark has a form on the benchmark's grid and a `…Realistic` form
// whose iteration is one pass over 200 seeded realistic ten-product grids. pair_report.cpp
// reads them in pairs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "allocation_count.h"
#include "bench_grids.h"
#include "certified/exact_reading.h"
#include "certified/solve_run.h"
#include "exact/exact_run.h"
#include "exact/final_figures.h"
#include "exact/number_text.h"
#include "exact/whole_quantities.h"
#include "planner/best_whole_plan.h"
#include "runtime/decimal_separator.h"
#include "runtime/extended_arithmetic.h"
#include "solver/cell_reading.h"
#include "solver/pivoting_run.h"
#include "solver/planning_state.h"
#include "solver/tableau_setup.h"
#include "support/cbc_reference.h"
#include "support/clp_reference.h"
#include "support/glpk_doubles.h"
#include "support/lp_doubles.h"
#include "support/lpsolve_reference.h"
#include "support/tied_grid.h"

namespace bench {

namespace {

using testing_support::LpDoubles;
using testing_support::PeerOutcome;
using testing_support::TextGrid;

// The cells as the float run reads them: what a press of the button has once the texts are read.
struct CellNumbers {
  std::uint8_t products = 0;
  double values[solver::kMaxProducts + 1][solver::kMaxGridRows + 1] = {};
};

// One grid, with everything each side starts from and the answers each must give.
struct Case {
  TextGrid grid;
  CellNumbers numbers;
  certified::SolveRunResult run;
  LpDoubles lp;
  planner::WholePlanSearch search;
  double lp_profit = 0;  // the decided optimum, nearest double; none where unbounded
  // GLPK's relaxation solved once, outside the timing, as our search's basis is decided.
  std::unique_ptr<testing_support::GlpkSolvedRelaxation> glpk_relaxation;
};

Case Prepare(TextGrid grid) {
  NoMessages none;
  CellNumbers numbers;
  numbers.products = solver::ProductCount;
  solver::S4itivanie(grid);
  std::memcpy(numbers.values, solver::CellValues, sizeof numbers.values);
  certified::SolveRunResult run = certified::SolveRun(grid, none);
  LpDoubles lp = testing_support::LpDoublesOf(run.plan.Problem());
  planner::WholePlanSearch search = planner::BestWholePlan(run.plan.exact, run.quantities);
  const double lp_profit = run.plan.exact.unbounded()
                               ? 0
                               : exact::NearestDouble(exact::FiguresOf(run.plan.exact).profit);
  auto relaxation = std::make_unique<testing_support::GlpkSolvedRelaxation>(lp);
  return {std::move(grid),   numbers,   std::move(run),       std::move(lp),
          std::move(search), lp_profit, std::move(relaxation)};
}

enum class Form { kTen, kRealistic, kTied };

std::vector<Case>& Cases(Form form) {
  static std::vector<Case> ten, realistic, tied;
  platform::SetDecimalSeparator(',');
  if (form == Form::kTen && ten.empty()) ten.push_back(Prepare(TextGrid(TenProductGrid())));
  if (form == Form::kTied && tied.empty())
    tied.push_back(Prepare(TextGrid(testing_support::TiedRatioGrid())));
  if (form == Form::kRealistic && realistic.empty()) {
    for (const testing_support::RandomGrid& grid : RealisticTenProductGrids())
      realistic.push_back(Prepare(testing_support::TextsOf(grid)));
  }
  return form == Form::kTen ? ten : form == Form::kTied ? tied : realistic;
}

// --- Our side ---

void LoadNumbers(const CellNumbers& numbers) {
  solver::ProductCount = numbers.products;
  std::memcpy(solver::CellValues, numbers.values, sizeof numbers.values);
}

// The float run from the numbers: the tableau set up and pivoted.
void FloatRun(Case& c) {
  LoadNumbers(c.numbers);
  const platform::ArithmeticScope float_run_arithmetic;
  solver::Na4alo();
  benchmark::DoNotOptimize(solver::RunPivoting());
}

// The float run from the numbers, then the exact stage from the cells' texts and the float run's
// basis, to the whole quantities.
void CertifiedSolve(Case& c) {
  LoadNumbers(c.numbers);
  std::optional<exact::TableauBasis> float_basis;
  {
    const platform::ArithmeticScope float_run_arithmetic;
    solver::Na4alo();
    if (solver::RunPivoting() != solver::FloatRunEnd::kPivotBound) {
      float_basis.emplace(solver::BasisColumn,
                          solver::BasisColumn + solver::ConstraintRowCount() + 1);
    }
  }
  const exact::ExactOutcome outcome =
      exact::RunExactStage(certified::ReadDecimalGrid(c.grid), float_basis);
  benchmark::DoNotOptimize(exact::WholeQuantities(outcome).data());
}

// From the cells' texts: the solve run, its programme and the search.
void BestWholePlanFromTexts(Case& c) {
  NoMessages none;
  solver::ProductCount = c.numbers.products;
  const certified::SolveRunResult run = certified::SolveRun(c.grid, none);
  const planner::WholePlanSearch search = planner::BestWholePlan(run.plan.exact, run.quantities);
  benchmark::DoNotOptimize(search.plan.data());
}

// The search alone, from the decided basis and the report's plan.
void BestWholePlanSearchOnly(Case& c) {
  const planner::WholePlanSearch search =
      planner::BestWholePlan(c.run.plan.exact, c.run.quantities);
  benchmark::DoNotOptimize(search.plan.data());
}

void Ours(benchmark::State& state, Form form, void (*stage)(Case&)) {
  std::vector<Case>& cases = Cases(form);
  for (auto _ : state) {
    for (Case& c : cases) stage(c);
  }
  const std::uint64_t before = AllocationsSoFar();
  for (Case& c : cases) stage(c);
  state.counters["allocs_per_grid"] =
      static_cast<double>(AllocationsSoFar() - before) / static_cast<double>(cases.size());
}

// --- The peers ---

enum class Question { kLp, kWholeUnits };

bool Agrees(const PeerOutcome& outcome, const Case& c, Question question) {
  const bool unbounded = question == Question::kLp
                             ? c.run.plan.exact.unbounded()
                             : c.search.outcome == planner::WholePlanSearch::Outcome::kUnbounded;
  // Not every peer names an unbounded programme so: Clp's dual simplex and CBC may only fail to
  // find an optimum, and lp_solve reports one at its "infinite" bound of 1e30. Each agrees where
  // it gives no finite optimum.
  if (unbounded) return outcome.unbounded || !outcome.optimal || std::fabs(outcome.profit) >= 1e30;
  const double expected = question == Question::kLp ? c.lp_profit : c.search.profit.get_d();
  return outcome.optimal &&
         std::fabs(outcome.profit - expected) <= 1e-9 * std::fmax(1.0, std::fabs(expected));
}

void Peer(benchmark::State& state, Form form, Question question,
          const std::function<PeerOutcome(Case&)>& peer) {
  std::vector<Case>& cases = Cases(form);
  for (auto _ : state) {
    for (Case& c : cases) benchmark::DoNotOptimize(peer(c));
  }
  int differ = 0;
  for (Case& c : cases) {
    const PeerOutcome o = peer(c);
    if (!Agrees(o, c, question)) ++differ;
  }
  if (differ > 0) {
    state.SkipWithError(
        (std::to_string(differ) + " of the grids' answers differ from ours").c_str());
  }
}

PeerOutcome GlpkFromBasis(Case& c) {
  return c.glpk_relaxation->BestWholePlan();
}

void Register(const std::string& name, Form form, std::function<void(benchmark::State&, Form)> fn) {
  benchmark::TimeUnit unit =
      form == Form::kRealistic ? benchmark::kMillisecond : benchmark::kMicrosecond;
  const std::string full = name + (form == Form::kRealistic ? "Realistic"
                                   : form == Form::kTied    ? "Tied"
                                                            : "");
  benchmark::RegisterBenchmark(full.c_str(), [fn, form](benchmark::State& state) {
    fn(state, form);
  })->Unit(unit);
}

[[maybe_unused]] const bool registered = [] {
  using testing_support::ClpMethod;
  for (const Form form : {Form::kTen, Form::kRealistic}) {
    const auto ours = [&](const char* name, void (*stage)(Case&)) {
      Register(name, form, [stage](benchmark::State& s, Form f) { Ours(s, f, stage); });
    };
    const auto peer = [&](const char* name, Question question,
                          std::function<PeerOutcome(Case&)> solve) {
      Register(name, form,
               [question, solve](benchmark::State& s, Form f) { Peer(s, f, question, solve); });
    };
    ours("BM_SolveFromNumbers", FloatRun);
    peer("BM_GlpkSimplexBounds", Question::kLp,
         [](Case& c) { return testing_support::SolveWithGlpkSimplex(c.lp); });
    peer("BM_ClpDual", Question::kLp,
         [](Case& c) { return testing_support::SolveWithClp(c.lp, ClpMethod::kDual); });
    peer("BM_ClpPrimal", Question::kLp,
         [](Case& c) { return testing_support::SolveWithClp(c.lp, ClpMethod::kPrimal); });
    peer("BM_LpSolveLp", Question::kLp,
         [](Case& c) { return testing_support::SolveWithLpSolve(c.lp, false); });
    ours("BM_CertifiedSolve", CertifiedSolve);
    peer("BM_GlpkSimplexThenExact", Question::kLp,
         [](Case& c) { return testing_support::SolveWithGlpkSimplexThenExact(c.lp); });
    peer("BM_GlpkExactCold", Question::kLp,
         [](Case& c) { return testing_support::SolveWithGlpkExactCold(c.lp); });
    ours("BM_BestWholePlanFromTexts", BestWholePlanFromTexts);
    peer("BM_GlpkIntoptDoubles", Question::kWholeUnits,
         [](Case& c) { return testing_support::SolveIntegerWithGlpkDoubles(c.lp); });
    peer("BM_CbcBranchAndBound", Question::kWholeUnits, [](Case& c) {
      const testing_support::CbcIntegerOutcome cbc = testing_support::SolveIntegerWithCbc(c.lp);
      return PeerOutcome{cbc.optimal, cbc.unbounded, cbc.profit};
    });
    peer("BM_LpSolveMip", Question::kWholeUnits,
         [](Case& c) { return testing_support::SolveWithLpSolve(c.lp, true); });
    Register("BM_BestWholePlanSearchOnly", form, [](benchmark::State& s, Form f) {
      Ours(s, f, BestWholePlanSearchOnly);
      // The work units a search spends, per grid: what the work budget is counted in.
      double work = 0;
      for (const Case& c : Cases(f)) work += static_cast<double>(c.search.work);
      s.counters["work_per_grid"] = work / static_cast<double>(Cases(f).size());
    });
    peer("BM_GlpkIntoptFromBasis", Question::kWholeUnits, GlpkFromBasis);
  }
  // The tied grid: many plans earn the best profit, and the search proves which comes first.
  Register("BM_BestWholePlanFromTexts", Form::kTied,
           [](benchmark::State& s, Form f) { Ours(s, f, BestWholePlanFromTexts); });
  Register("BM_GlpkIntoptDoubles", Form::kTied, [](benchmark::State& s, Form f) {
    Peer(s, f, Question::kWholeUnits,
         [](Case& c) { return testing_support::SolveIntegerWithGlpkDoubles(c.lp); });
  });
  return true;
}();

}  // namespace

}  // namespace bench
