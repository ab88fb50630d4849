// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace certified {

// The names of constraint row r (1 stamping, 2 finishing, 2 + k assembly line k): the one that
// files and JSON use, and the caption the window and the texts show.
std::string ShopId(int row);
std::string ShopCaption(int row);
// The caption of grid row j: "Прибыль", then the shops' captions.
std::string GridRowCaption(int grid_row);
// Where a cell stands, for a message: "строка 2 (Штамповка), изделие 3".
std::string CellPlace(int product, int grid_row);

}  // namespace certified
