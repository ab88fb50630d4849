#pragma once

#include "runtime/exceptions.h"
#include "solver/message_operation.h"

namespace solver {

// Pivots that a run may make; a terminating run needs a few dozen at most.
inline constexpr int kPivotLimit = 10000;

// Raised when a run reaches kPivotLimit pivots without finishing.
class ENoPlanFound : public platform::Exception {
 public:
  ENoPlanFound();
};

// Pivots the tableau until a step reports the run finished. Steps follow Itteracia until a pivot
// brings back a basis the run has had before; from then on they follow BlandStep, so the run
// cannot cycle. Raises ENoPlanFound past pivot_limit pivots.
void RunPivoting(MessageOperation& show, int pivot_limit = kPivotLimit);

}  // namespace solver
