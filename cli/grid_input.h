// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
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

// Reads a grid piece by piece and refuses it as soon as its shape is known to be wrong: an
// eleventh cell on the first line, a cell too many on a later one, or a non-empty line after
// line N + 3. N is the number of cells on the first line. A UTF-8 byte order mark at the start,
// a CR before each line feed, the last line feed and empty lines at the very end are optional.
class GridReader {
 public:
  void Feed(std::string_view data);
  GridInput Finish();

 private:
  void AddCharacter(char c);
  void EndLine();
  void StartCell();
  std::size_t LineNumber() const { return grid_.rows.size() + trailing_empty_lines_ + 1; }

  GridInput grid_;
  std::vector<std::string> line_;  // the cells of the line being read
  bool line_started_ = false;
  std::size_t trailing_empty_lines_ = 0;  // empty lines after the grid's last one
  std::size_t bytes_seen_ = 0;
  std::string bom_;  // the first bytes, while they may be a byte order mark
};

// Reads a whole grid at once.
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
