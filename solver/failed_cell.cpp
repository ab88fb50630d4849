// SPDX-License-Identifier: MIT
#include "solver/failed_cell.h"

namespace solver {

namespace {

CellPosition g_cell_in_hand;

}  // namespace

CellPosition FailedCell() {
  return g_cell_in_hand;
}

void NoteCellInHand(CellPosition cell) {
  g_cell_in_hand = cell;
}

void ForgetCellInHand() {
  g_cell_in_hand = {};
}

}  // namespace solver
