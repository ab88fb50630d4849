#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "solver/cell_reading.h"

namespace cli {

// A grid as text: N + 3 lines of N tab-separated cells, line j being grid row j and cell i
// product i.
struct GridInput {
  int products = 0;
  std::vector<std::vector<std::string>> rows;  // [grid row - 1][product - 1]
};

// Input that is not such a grid; the message names the line and what was expected.
class GridShapeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// N is the number of cells on the first line. A CR before each line feed and the last line feed
// are optional.
GridInput ReadGridInput(std::string_view data);

// The grid's cells as the solver reads them; closed cells read as the closed-cell text whatever
// the input holds there.
class GridInputCells final : public solver::CellTextSource {
 public:
  explicit GridInputCells(const GridInput& grid) : grid_(grid) {}
  std::string_view CellText(int product, int grid_row) override;

 private:
  const GridInput& grid_;
};

}  // namespace cli
