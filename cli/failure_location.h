// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "cli/grid_input.h"

namespace cli {

// Where a failure of a solve run lies in the grid: "строка 2 (Штамповка), изделие 3: " for the
// first cell, in the order the solver reads them, whose text does not convert to a number (a
// conversion error or an overflow); empty when every cell converts, so that the failure came
// later (tableau setup or pivoting).
std::string FailureLocation(GridInput& grid);

}  // namespace cli
