// SPDX-License-Identifier: MIT
#include "sheet/figure_text.h"

#include "solver/planning_state.h"

namespace sheet {

namespace {

// Normalises and classifies figure texts by scanning them character by character, with ASCII
// digits only. CellFigure removes group spaces first, because CommaGroupedWithPoint accepts no
// spaces, and converts full stops last.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The length of a group separator at the start of text, 0 for none.
std::size_t GroupSeparatorLength(std::string_view text) {
  // In UTF-8 these take one, two and three bytes, hence a length as the result.
  for (const std::string_view space : {" ", "\u00A0", "\u202F"}) {
    if (text.substr(0, space.size()) == space) return space.size();
  }
  return 0;
}

// -?\d{1,3}(,\d{3})+\.\d*
bool CommaGroupedWithPoint(std::string_view text) {
  std::size_t k = text.substr(0, 1) == "-" ? 1 : 0;
  std::size_t lead = 0;
  while (k < text.size() && IsDigit(text[k])) ++k, ++lead;
  // "1234,567.8" fails here: a grouped number starts with one to three digits.
  if (lead < 1 || lead > 3) return false;
  int groups = 0;
  while (k + 3 < text.size() && text[k] == ',' && IsDigit(text[k + 1]) && IsDigit(text[k + 2]) &&
         IsDigit(text[k + 3])) {
    k += 4;
    ++groups;
  }
  // The point is required, so "2,000" keeps its comma. In "12,345.6" the one group moves k from 2
  // to 6, where the point stands.
  if (groups == 0 || k >= text.size() || text[k] != '.') return false;
  for (++k; k < text.size(); ++k)
    if (!IsDigit(text[k])) return false;
  return true;
}

}  // namespace

std::string CellFigure(std::string_view copied, char separator) {
  std::string figure;
  figure.reserve(copied.size());
  for (std::size_t k = 0; k < copied.size();) {
    const std::size_t space = GroupSeparatorLength(copied.substr(k));
    // Both neighbours must be digits, so "5 kg" keeps its space, and so do two spaces in a row
    // between digits.
    if (space > 0 && !figure.empty() && IsDigit(figure.back()) && k + space < copied.size() &&
        IsDigit(copied[k + space])) {
      k += space;
      continue;
    }
    figure += copied[k++];
  }
  if (separator == '.' && CommaGroupedWithPoint(figure)) std::erase(figure, ',');
  for (char& c : figure)
    if (c == '.') c = separator;
  return figure;
}

bool LooksLikeNumber(std::string_view text) {
  std::size_t k = 0;
  if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
  std::size_t digits = 0;
  bool separator = false;
  for (; k < text.size(); ++k) {
    if (IsDigit(text[k])) {
      ++digits;
    } else if ((text[k] == '.' || text[k] == ',') && !separator) {
      separator = true;
    } else {
      break;
    }
  }
  // "5." and ".5" pass, while a lone sign or separator does not.
  if (digits == 0) return false;
  if (k < text.size() && (text[k] == 'e' || text[k] == 'E')) {
    ++k;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
    std::size_t exponent = 0;
    while (k < text.size() && IsDigit(text[k])) ++k, ++exponent;
    if (exponent == 0) return false;
  }
  return k == text.size();
}

bool MarksClosedCell(std::string_view text) {
  return text.empty() || text == "-" || text == solver::kClosedCellText;
}

}  // namespace sheet
