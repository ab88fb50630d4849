// SPDX-License-Identifier: MIT
#include "support/text_grid.h"

#include "solver/planning_state.h"

namespace testing_support {

// Holds a grid's cell texts for reading and spells out report texts. The first constructor fills
// products + 3 rows for each product; the second delegates to it, then overwrites four cells per
// product, so the other cells keep their text.
TextGrid::TextGrid(int products) {
  solver::ProductCount = static_cast<std::uint8_t>(products);
  texts_.resize(products);
  for (int i = 1; i <= products; ++i) {
    for (int j = 1; j <= products + 3; ++j) {
      texts_[i - 1].push_back(solver::IsOpenCell(i, j) ? "0"
                                                       : std::string(solver::kClosedCellText));
    }
  }
}

TextGrid::TextGrid(const std::vector<ProductTexts>& products)
    : TextGrid(static_cast<int>(products.size())) {
  int i = 1;
  for (const ProductTexts& p : products) {
    Set(i, 1, p.profit);
    Set(i, 2, p.stamping);
    Set(i, 3, p.finishing);
    // A product's own assembly line comes after the three common rows: product 2 goes to row 5.
    Set(i, 3 + i, p.assembly);
    ++i;
  }
}

void TextGrid::Set(int product, int grid_row, std::string text) {
  texts_[product - 1][grid_row - 1] = std::move(text);
}

// The view points into the stored string, so a later Set on the same cell invalidates it.
std::string_view TextGrid::CellText(int product, int grid_row) {
  return texts_[product - 1][grid_row - 1];
}

std::string ReportLine(int product, long long quantity) {
  return "Изделий №" + std::to_string(product) + " : " + std::to_string(quantity) + " шт.\r\n";
}

std::string Report(const std::vector<long long>& quantities) {
  std::string text;
  for (std::size_t i = 0; i < quantities.size(); ++i) {
    text += ReportLine(static_cast<int>(i) + 1, quantities[i]);
  }
  return text;
}

}  // namespace testing_support
