#include "cli/grid_input.h"

#include "solver/planning_state.h"

namespace cli {

namespace {

std::vector<std::string_view> SplitLines(std::string_view data) {
  std::vector<std::string_view> lines;
  while (!data.empty()) {
    const std::size_t end = data.find('\n');
    std::string_view line = data.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    data.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string> SplitCells(std::string_view line) {
  std::vector<std::string> cells;
  for (;;) {
    const std::size_t tab = line.find('\t');
    cells.emplace_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return cells;
    line.remove_prefix(tab + 1);
  }
}

[[noreturn]] void Fail(std::size_t line, const std::string& what) {
  throw GridShapeError("строка " + std::to_string(line) + ": " + what);
}

}  // namespace

GridInput ReadGridInput(std::string_view data) {
  const std::vector<std::string_view> lines = SplitLines(data);
  if (lines.empty()) {
    Fail(1, "ввод пуст, ожидалась строка прибыли: от 1 до " + std::to_string(solver::kMaxProducts) +
                " ячеек через табуляцию");
  }
  GridInput grid;
  grid.products = static_cast<int>(SplitCells(lines[0]).size());
  if (grid.products > solver::kMaxProducts) {
    Fail(1, "ячеек " + std::to_string(grid.products) + ", а изделий может быть от 1 до " +
                std::to_string(solver::kMaxProducts));
  }
  const std::size_t expected_lines = static_cast<std::size_t>(grid.products) + 3;
  for (std::size_t j = 0; j < lines.size(); ++j) {
    if (j == expected_lines) {
      Fail(j + 1, "лишняя строка: при " + std::to_string(grid.products) + " изделиях строк " +
                      std::to_string(expected_lines));
    }
    grid.rows.push_back(SplitCells(lines[j]));
    if (grid.rows.back().size() != static_cast<std::size_t>(grid.products)) {
      Fail(j + 1, "ячеек " + std::to_string(grid.rows.back().size()) + ", ожидалось " +
                      std::to_string(grid.products));
    }
  }
  if (lines.size() < expected_lines) {
    Fail(lines.size() + 1, "строки нет: при " + std::to_string(grid.products) +
                               " изделиях ожидалось строк " + std::to_string(expected_lines));
  }
  return grid;
}

std::string_view GridInputCells::CellText(int product, int grid_row) {
  if (!solver::IsOpenCell(product, grid_row)) return solver::kClosedCellText;
  return grid_.rows[grid_row - 1][product - 1];
}

}  // namespace cli
