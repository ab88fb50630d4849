// SPDX-License-Identifier: MIT
#include "solver/pivoting_run.h"

#include <cstdint>

#include "solver/basis_history.h"
#include "solver/bland_choice.h"
#include "solver/iteration.h"
#include "solver/largest_entry.h"
#include "solver/planning_state.h"

namespace solver {

namespace {

// Drives the float pivoting on the shared tableau and reports how it ended. Each round chooses a
// step, lets TakeStep pivot or finish, tells the observer, counts the pivot and looks the new
// basis up in the history. CurrentBasis makes the lookup key, which ignores row order: basic
// columns 4 and 5 give 0x30 whichever rows hold them. Ten products reach bit 22, so 32 bits are
// enough.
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

FloatRunEnd Finish(FloatRunEnd end, const StepChoice& last, PivotObserver* observer) {
  if (observer != nullptr) observer->Finished(end, last);
  return end;
}

// The whole loop, unlike the two-index Pivot that TakeStep calls for a single pivot.
FloatRunEnd Pivot(int pivot_limit, PivotObserver* observer) {
  if (observer != nullptr) observer->Started();
  UnboundedRecorder recorder;
  BasisHistory history;
  // The starting basis is recorded too, so a return to it counts as a repeat.
  history.Repeats(CurrentBasis());
  bool cycling = false;
  for (int pivots = 0;;) {
    const StepChoice choice = cycling ? BlandChoice() : ItteraciaChoice();
    // True covers both endings; only the recorder tells unbounded from optimal.
    if (TakeStep(choice, recorder)) {
      return Finish(recorder.unbounded ? FloatRunEnd::kUnbounded : FloatRunEnd::kOptimal, choice,
                    observer);
    }
    if (observer != nullptr) observer->Pivoted(choice.column, choice.row);
    // The limit is tested before another choice is made, so a run whose last allowed pivot reached
    // the optimum still ends as kPivotBound.
    if (++pivots >= pivot_limit) return Finish(FloatRunEnd::kPivotBound, {}, observer);
    // The switch to Bland's rule is one-way, so later bases need no recording.
    if (cycling) continue;
    if (history.Repeats(CurrentBasis())) {
      cycling = true;
      if (observer != nullptr) observer->BlandRuleFromHere();
    }
  }
}

}  // namespace

FloatRunEnd RunPivoting(int pivot_limit, PivotObserver* observer) {
  if (pivot_limit > kPivotLimit) pivot_limit = kPivotLimit;
  try {
    return Pivot(pivot_limit, observer);
  } catch (const platform::EOverflow& e) {
    // No one cell overflowed; the largest entry is the figure to look at first.
    if (FailedCell(e).product != 0) throw;
    throw FailedInCell<platform::EOverflow>(e, LargestEntryCell(), CellUse::kEntry);
  }
}

}  // namespace solver
