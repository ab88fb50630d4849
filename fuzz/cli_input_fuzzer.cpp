// SPDX-License-Identifier: MIT
// The console front end's reader of a grid. Input it refuses must raise GridShapeError naming a
// line; input it takes must be a grid of one to ten products with N + 3 rows of N cells whose
// texts, joined again with tabs and line feeds, give back the input less a leading byte order
// mark and the carriage returns before line ends, up to line feeds alone at the end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/grid_input.h"
#include "fuzz_check.h"
#include "solver/planning_state.h"

namespace {

std::string WithoutLineEndCarriageReturns(std::string_view data) {
  if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);
  std::string plain;
  for (std::size_t i = 0; i < data.size(); ++i) {
    const bool line_end = i + 1 == data.size() || data[i + 1] == '\n';
    if (data[i] == '\r' && line_end) continue;
    plain += data[i];
  }
  return plain;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  cli::GridInput grid;
  try {
    grid = cli::ReadGridInput(input);
  } catch (const cli::GridShapeError& e) {
    FUZZ_CHECK(std::string_view(e.what()).starts_with("строка "));
    return 0;
  }
  FUZZ_CHECK(grid.products >= 1 && grid.products <= solver::kMaxProducts);
  FUZZ_CHECK(grid.rows.size() == static_cast<std::size_t>(grid.products) + 3);
  std::string joined;
  for (const auto& row : grid.rows) {
    FUZZ_CHECK(row.size() == static_cast<std::size_t>(grid.products));
    if (&row != &grid.rows.front()) joined += '\n';
    for (std::size_t i = 0; i < row.size(); ++i) joined += (i == 0 ? "" : "\t") + row[i];
  }
  const std::string plain = WithoutLineEndCarriageReturns(input);
  FUZZ_CHECK(plain.starts_with(joined));
  FUZZ_CHECK(plain.find_first_not_of('\n', joined.size()) == std::string::npos);

  // The cells as the solver reads them: closed cells hold the closed-cell text.
  solver::ProductCount = static_cast<std::uint8_t>(grid.products);
  cli::GridInputCells cells(grid);
  for (int i = 1; i <= grid.products; ++i) {
    for (int j = 1; j <= grid.products + 3; ++j) {
      const std::string_view text = cells.CellText(i, j);
      FUZZ_CHECK(solver::IsOpenCell(i, j) ? text == grid.rows[j - 1][i - 1]
                                          : text == solver::kClosedCellText);
    }
  }
  return 0;
}
