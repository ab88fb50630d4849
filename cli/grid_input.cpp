// SPDX-License-Identifier: MIT
#include "cli/grid_input.h"

#include "solver/planning_state.h"

namespace cli {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void Fail(std::size_t line, const std::string& what) {
  throw GridShapeError("строка " + std::to_string(line) + ": " + what);
}

std::string Count(std::size_t n) {
  return std::to_string(n);
}

}  // namespace

void GridReader::Feed(std::string_view data) {
  for (char c : data) {
    if (bytes_seen_ < kByteOrderMark.size()) {
      ++bytes_seen_;
      bom_ += c;
      if (kByteOrderMark.starts_with(bom_)) {
        if (bom_.size() == kByteOrderMark.size()) bom_.clear();
        continue;
      }
      bytes_seen_ = kByteOrderMark.size();
      const std::string held = std::move(bom_);
      bom_.clear();
      for (char h : held) AddCharacter(h);
      continue;
    }
    AddCharacter(c);
  }
}

void GridReader::AddCharacter(char c) {
  const std::size_t expected_lines = static_cast<std::size_t>(grid_.products) + 3;
  const bool grid_complete = grid_.products > 0 && grid_.rows.size() == expected_lines;
  if (!line_started_) {
    line_started_ = true;
    line_.assign(1, std::string());
  }
  if (c == '\n') {
    EndLine();
    return;
  }
  // After the grid's last line only empty lines may follow ("\r" before their line feed).
  if (grid_complete && (c != '\r' || !line_.back().empty())) {
    Fail(LineNumber(), "лишняя строка: при " + Count(grid_.products) + " изделиях строк " +
                           Count(expected_lines));
  }
  if (c == '\t') {
    StartCell();
  } else {
    line_.back() += c;
  }
}

void GridReader::StartCell() {
  line_.emplace_back();
  if (grid_.rows.empty()) {
    if (line_.size() > static_cast<std::size_t>(solver::kMaxProducts)) {
      Fail(1, "ячеек больше " + Count(solver::kMaxProducts) + ", а изделий может быть от 1 до " +
                  Count(solver::kMaxProducts));
    }
  } else if (line_.size() > static_cast<std::size_t>(grid_.products)) {
    Fail(LineNumber(), "лишняя ячейка: ожидалось ячеек " + Count(grid_.products));
  }
}

void GridReader::EndLine() {
  line_started_ = false;
  std::string& last = line_.back();
  if (!last.empty() && last.back() == '\r') last.pop_back();
  const std::size_t expected_lines = static_cast<std::size_t>(grid_.products) + 3;
  if (grid_.products > 0 && grid_.rows.size() == expected_lines) {
    ++trailing_empty_lines_;  // AddCharacter let nothing else through
    return;
  }
  if (grid_.rows.empty()) {
    // An empty first line is no grid of one product with an empty profit: it is out of place.
    if (line_.size() == 1 && line_[0].empty()) {
      Fail(1, "строка пуста, ожидалась строка прибыли: от 1 до " + Count(solver::kMaxProducts) +
                  " ячеек через табуляцию");
    }
    grid_.products = static_cast<int>(line_.size());
  }
  if (line_.size() != static_cast<std::size_t>(grid_.products)) {
    Fail(LineNumber(), "ячеек " + Count(line_.size()) + ", ожидалось " + Count(grid_.products));
  }
  grid_.rows.push_back(std::move(line_));
  line_.clear();
}

GridInput GridReader::Finish() {
  if (!bom_.empty()) {
    const std::string held = std::move(bom_);
    bom_.clear();
    for (char h : held) AddCharacter(h);
  }
  if (line_started_) EndLine();
  if (grid_.rows.empty()) {
    Fail(1, "ввод пуст, ожидалась строка прибыли: от 1 до " + Count(solver::kMaxProducts) +
                " ячеек через табуляцию");
  }
  const std::size_t expected_lines = static_cast<std::size_t>(grid_.products) + 3;
  if (grid_.rows.size() < expected_lines) {
    Fail(grid_.rows.size() + 1, "строки нет: при " + Count(grid_.products) +
                                    " изделиях ожидалось строк " + Count(expected_lines));
  }
  return std::move(grid_);
}

GridInput ReadGridInput(std::string_view data) {
  GridReader reader;
  reader.Feed(data);
  return reader.Finish();
}

std::string_view GridInputCells::CellText(int product, int grid_row) {
  if (!solver::IsOpenCell(product, grid_row)) return solver::kClosedCellText;
  return grid_.rows[grid_row - 1][product - 1];
}

}  // namespace cli
