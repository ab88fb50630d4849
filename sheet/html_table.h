// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheet {

// One cell of a table for a spreadsheet: its text as shown, and for a number its value in C form
// ("2000.5"), which LibreOffice reads from the sdval attribute, in the language its sdnum names,
// whatever the sheet's locale.
struct TableCell {
  std::string text;
  std::optional<std::string> value;
  bool bold = false;
};
using Table = std::vector<std::vector<TableCell>>;

// A cell for a figure as the grid holds it: with its value where the text is a number written
// with the separator in use.
TableCell FigureCell(std::string_view text, char separator);

// The table as an HTML document that a spreadsheet pastes into its cells, a cell each, with no
// import dialog. Texts are escaped.
std::string HtmlTable(const Table& table);

// The table as plain text: a tab between cells, a line feed after each row.
std::string TabbedText(const Table& table);

}  // namespace sheet
