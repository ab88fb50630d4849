// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace sheet {

// A figure as a spreadsheet copies it, made the figure a cell holds: the digit groups' spaces
// (U+0020, U+00A0, U+202F between two digits) go; where the separator in use is '.', a text that
// is wholly a number grouped by commas ("2,000.00", "-12,345.") loses its commas; a full stop
// becomes the separator, as a typed one does. Any other character stays as it stands.
std::string CellFigure(std::string_view copied, char separator);

// True for a text of the number form a spreadsheet writes, with either '.' or ',' as the
// decimal separator: a sign, digits with at most one separator, an exponent. Used to tell
// captions from figures, whatever the separator in use.
bool LooksLikeNumber(std::string_view text);

// The closed cell's marks that the grid's own copy writes: "", "-" and the closed cell's text.
bool MarksClosedCell(std::string_view text);

}  // namespace sheet
