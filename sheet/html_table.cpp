// SPDX-License-Identifier: MIT
#include "sheet/html_table.h"

#include "sheet/figure_text.h"

namespace sheet {

namespace {

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace

TableCell FigureCell(std::string_view text, char separator) {
  TableCell cell{std::string(text), std::nullopt};
  // Only the separator in use: "12,5" under '.' is no number here, as it is none for the solve.
  for (const char c : text)
    if ((c == '.' || c == ',') && c != separator) return cell;
  if (!LooksLikeNumber(text)) return cell;
  std::string value(text);
  for (char& c : value)
    if (c == separator) c = '.';
  cell.value = std::move(value);
  return cell;
}

std::string HtmlTable(const Table& table) {
  std::string html =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n<table>\n";
  for (const auto& row : table) {
    html += "<tr>";
    for (const TableCell& cell : row) {
      html += "<td";
      // sdnum names the language sdval is written in: US English, whose decimal point is '.'.
      if (cell.value) html += " sdval=\"" + Escaped(*cell.value) + "\" sdnum=\"1033;\"";
      html += ">";
      html += cell.bold ? "<b>" + Escaped(cell.text) + "</b>" : Escaped(cell.text);
      html += "</td>";
    }
    html += "</tr>\n";
  }
  return html + "</table>\n</body></html>\n";
}

std::string TabbedText(const Table& table) {
  std::string text;
  for (const auto& row : table) {
    for (std::size_t c = 0; c < row.size(); ++c) text += (c == 0 ? "" : "\t") + row[c].text;
    text += '\n';
  }
  return text;
}

}  // namespace sheet
