// SPDX-License-Identifier: MIT
// The window's steps of the ten-product benchmark grid, widgets included, on Qt's offscreen
// platform: opening the dialog, and turning to the next page, in the run's numbers and in
// fractions. One dialog is opened and closed first, so that Qt's one-time set-up of a process
// (fonts, style) is not counted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>
#include <vector>

#include "bench_grids.h"
#include "runtime/decimal_separator.h"
#include "steps/step_pages.h"
#include "support/recorded_steps.h"
#include "window/steps_dialog.h"

namespace {

using bench::TenProductGrid;

// The dialog shown on its first page in the given numbers; the steps' account is built anew for
// each, as a press of "Шаги решения…" builds it.
void BM_StepsDialogOpen(benchmark::State& state) {
  const auto numbers = static_cast<steps::StepNumbers>(state.range(0));
  platform::SetDecimalSeparator(',');
  const auto recorded = testing_support::RecordSteps(TenProductGrid());
  for (auto _ : state) {
    steps::StepAccount account(recorded->account.Run(), recorded->account.Plan());
    steps::StepPages pages(account, ',');
    StepsDialog dialog(pages);
    dialog.SetNumbers(numbers);
    dialog.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(dialog.Position().size());
  }
}
BENCHMARK(BM_StepsDialogOpen)->ArgName("fractions")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Each next page in turn, from the first to the last; after the last, back to the first
// (untimed). Later rounds find each tableau's exact view already formed: its first forming is
// what BM_StepsNextPage of the account times, under 0.1 ms a page.
void BM_StepsDialogNextPage(benchmark::State& state) {
  const auto numbers = static_cast<steps::StepNumbers>(state.range(0));
  platform::SetDecimalSeparator(',');
  const auto recorded = testing_support::RecordSteps(TenProductGrid());
  steps::StepAccount account(recorded->account.Run(), recorded->account.Plan());
  steps::StepPages pages(account, ',');
  StepsDialog dialog(pages);
  dialog.SetNumbers(numbers);
  dialog.show();
  QApplication::processEvents();
  for (auto _ : state) {
    // Back to the start when the last page is reached: a page seen before costs no exact view.
    if (dialog.Index() + 1 == dialog.Count()) {
      state.PauseTiming();
      dialog.GoTo(0);
      QApplication::processEvents();
      state.ResumeTiming();
    }
    dialog.GoTo(dialog.Index() + 1);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_StepsDialogNextPage)
    ->ArgName("fractions")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  {
    // Qt's set-up of a first dialog, outside the timing.
    const auto recorded = testing_support::RecordSteps(TenProductGrid());
    steps::StepPages pages(recorded->account, ',');
    StepsDialog dialog(pages);
    dialog.show();
    QApplication::processEvents();
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
