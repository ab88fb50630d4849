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

}  // namespace

FloatRunEnd RunPivoting(int pivot_limit) {
  if (pivot_limit > kPivotLimit) pivot_limit = kPivotLimit;
  UnboundedRecorder recorder;
  int seen_count = 0;
  g_bases_seen[seen_count++] = CurrentBasis();
  bool cycling = false;
  for (int pivots = 0;;) {
    if (cycling ? BlandStep(recorder) : Itteracia(recorder)) {
      return recorder.unbounded ? FloatRunEnd::kUnbounded : FloatRunEnd::kOptimal;
    }
    if (++pivots >= pivot_limit) return FloatRunEnd::kPivotBound;
    if (cycling) continue;
    const std::uint32_t basis = CurrentBasis();
    if (std::find(g_bases_seen, g_bases_seen + seen_count, basis) != g_bases_seen + seen_count) {
      cycling = true;
    } else {
      g_bases_seen[seen_count++] = basis;
    }
  }
}

}  // namespace solver
