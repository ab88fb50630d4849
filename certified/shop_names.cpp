// SPDX-License-Identifier: MIT
#include "certified/shop_names.h"

namespace certified {

// Derives each name from the row number alone, with two fixed rows and the rest counted from 1:
// row 5 gives "line_3".
std::string ShopId(int row) {
  if (row == 1) return "stamping";
  if (row == 2) return "finishing";
  return "line_" + std::to_string(row - 2);
}

std::string ShopCaption(int row) {
  if (row == 1) return "Штамповка";
  if (row == 2) return "Отделка";
  return "Сборка " + std::to_string(row - 2);
}

// Profit takes grid row 1, so shops sit one lower: grid row 4 is constraint row 3, "Сборка 1".
std::string GridRowCaption(int grid_row) {
  return grid_row == 1 ? "Прибыль" : ShopCaption(grid_row - 1);
}

std::string CellPlace(int product, int grid_row) {
  return "строка " + std::to_string(grid_row) + " (" + GridRowCaption(grid_row) + "), изделие " +
         std::to_string(product);
}

}  // namespace certified
