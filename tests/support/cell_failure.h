// SPDX-License-Identifier: MIT
#pragma once

#include "solver/failed_cell.h"

namespace testing_support {

// The cell that the error of type Error, raised by run, carries; {-1, -1} where none is raised.
template <class Error, class Run>
solver::CellPosition CellOfFailure(Run run) {
  try {
    run();
  } catch (const Error& e) {
    return solver::FailedCell(e);
  }
  return {-1, -1};
}

}  // namespace testing_support
