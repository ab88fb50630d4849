// SPDX-License-Identifier: MIT
#include "solver/pivoting_run.h"

#include <algorithm>
#include <cstdint>

#include "solver/bland_step.h"
#include "solver/iteration.h"
#include "solver/planning_state.h"

namespace solver {

namespace {

// The bases a run has had, each as the set of its basic columns (bits 1..22).
std::uint32_t g_bases_seen[kPivotLimit + 1];

std::uint32_t CurrentBasis() {
  std::uint32_t basis = 0;
  for (int r = 1; r <= ConstraintRowCount(); ++r) basis |= std::uint32_t{1} << BasisColumn[r];
  return basis;
}

// Notes the "2" of a step instead of showing it.
class UnboundedRecorder final : public MessageOperation {
 public:
  void Show(std::string_view text) override { unbounded = unbounded || text == kUnboundedMessage; }
  bool unbounded = false;
};

// The pivot the last step made: the one row whose basic column changed.
int ChangedRow(const std::uint8_t (&before)[kMaxRows]) {
  for (int r = 1; r <= ConstraintRowCount(); ++r) {
    if (BasisColumn[r] != before[r]) return r;
  }
  return 0;
}

FloatRunEnd Finish(FloatRunEnd end, PivotObserver* observer) {
  if (observer != nullptr) observer->Finished(end);
  return end;
}

}  // namespace

FloatRunEnd RunPivoting(int pivot_limit, PivotObserver* observer) {
  if (pivot_limit > kPivotLimit) pivot_limit = kPivotLimit;
  if (observer != nullptr) observer->Started();
  UnboundedRecorder recorder;
  std::uint8_t before[kMaxRows];
  int seen_count = 0;
  g_bases_seen[seen_count++] = CurrentBasis();
  bool cycling = false;
  for (int pivots = 0;;) {
    std::copy(BasisColumn, BasisColumn + kMaxRows, before);
    if (cycling ? BlandStep(recorder) : Itteracia(recorder)) {
      return Finish(recorder.unbounded ? FloatRunEnd::kUnbounded : FloatRunEnd::kOptimal, observer);
    }
    if (observer != nullptr) {
      const int row = ChangedRow(before);
      observer->Pivoted(BasisColumn[row], row);
    }
    if (++pivots >= pivot_limit) return Finish(FloatRunEnd::kPivotBound, observer);
    if (cycling) continue;
    const std::uint32_t basis = CurrentBasis();
    if (std::find(g_bases_seen, g_bases_seen + seen_count, basis) != g_bases_seen + seen_count) {
      cycling = true;
      if (observer != nullptr) observer->BlandRuleFromHere();
    } else {
      g_bases_seen[seen_count++] = basis;
    }
  }
}

}  // namespace solver
