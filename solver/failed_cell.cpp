// SPDX-License-Identifier: MIT
#include "solver/failed_cell.h"

namespace solver {

CellPosition CellInHand;

}  // namespace solver
