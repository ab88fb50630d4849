// SPDX-License-Identifier: MIT
#include "cli/failure_location.h"

#include "certified/shop_names.h"
#include "runtime/exceptions.h"
#include "runtime/extended_arithmetic.h"
#include "runtime/float_conversion.h"
#include "solver/planning_state.h"

namespace cli {

std::string FailureLocation(GridInput& grid) {
  GridInputCells cells(grid);
  // The same conversions, in the same order and arithmetic, as the solver's reading of the cells:
  // the first one that fails is the one the solve run met.
  const platform::ArithmeticScope float_run_arithmetic;
  for (int i = 1; i <= grid.products; ++i) {
    for (int j = 1; j <= grid.products + 3; ++j) {
      const std::string_view text = cells.CellText(i, j);
      if (text == solver::kClosedCellText) continue;
      try {
        platform::StoreDouble(platform::StrToFloat(text));
      } catch (const platform::Exception&) {
        const std::string row = j == 1 ? "Прибыль" : certified::ShopCaption(j - 1);
        return "строка " + std::to_string(j) + " (" + row + "), изделие " + std::to_string(i) +
               ": ";
      }
    }
  }
  return "";
}

}  // namespace cli
