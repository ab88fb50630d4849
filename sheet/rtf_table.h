// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "sheet/html_table.h"

namespace sheet {

// The table as RTF: a table row per row, each cell's text as it stands. LibreOffice Calc takes
// RTF before HTML and pastes it without asking anything, reading each figure in the sheet's
// locale; an HTML table pasted from another program first opens its import options.
std::string RtfTable(const Table& table);

}  // namespace sheet
