// SPDX-License-Identifier: MIT
#include "solver/planning_state.h"

namespace solver {

// Holds the one zero-initialised copy of the model's arrays, which reading, setup and pivoting
// change in place.
std::uint8_t ProductCount = 0;
double CellValues[kMaxProducts + 1][kMaxGridRows + 1] = {};
double Tableau[kMaxColumns][kMaxRows] = {};
std::uint8_t BasisColumn[kMaxRows] = {};

}  // namespace solver
