// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "qt/edit.h"

// What the figure of a grid row means, in one sentence with its unit: the tooltip of the row's
// caption and of its open cells, and the cells' accessible description.
std::string RowMeaning(int grid_row);

// Gives an open cell its meaning as tooltip and description; a text wider than the cell adds
// itself to the tooltip on a second line, as the text changes.
void ExplainCell(TEdit* cell, int grid_row);
