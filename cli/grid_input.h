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
// line N + 3. N is the number of cells on the first line. A line ends with LF, CR LF or CR alone
// (as old spreadsheets write it); the last line end and empty lines at the very end are
// optional. The text is UTF-8, with or without a byte order mark, or UTF-16 (little or big
// endian) after its byte order mark, as a spreadsheet's "Unicode text"; any other encoding is
// refused with a message that names it as far as it can be told (UTF-32, UTF-16 without a byte
// order mark, a single-byte code page such as Windows-1251).
class GridReader {
 public:
  void Feed(std::string_view data);
  GridInput Finish();

 private:
  enum class Encoding { kUnknown, kUtf8, kUtf16Little, kUtf16Big };
  void Decide(bool at_end);
  void AddByte(unsigned char byte);
  void AddUtf16Unit(char16_t unit);
  void AddUtf8(char32_t code_point);
  void AddCharacter(char c);
  void AddToLine(char c);
  void EndLine();
  void StartCell();
  [[noreturn]] void NotUtf8(unsigned char byte) const;
  std::size_t LineNumber() const { return grid_.rows.size() + trailing_empty_lines_ + 1; }

  GridInput grid_;
  std::vector<std::string> line_;  // the cells of the line being read
  bool line_started_ = false;
  bool after_carriage_return_ = false;    // a CR ended a line; an LF right after it is its part
  std::size_t trailing_empty_lines_ = 0;  // empty lines after the grid's last one
  Encoding encoding_ = Encoding::kUnknown;
  std::string head_;             // the first bytes, while they may be a byte order mark
  std::string pending_;          // bytes of a character not yet whole
  char16_t high_surrogate_ = 0;  // the first half of a UTF-16 surrogate pair
  int utf8_continuations_ = 0;   // UTF-8 continuation bytes still to come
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
