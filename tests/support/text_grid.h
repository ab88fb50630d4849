// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "certified/solve_run.h"
#include "solver/cell_reading.h"

namespace testing_support {

// One product's figures as typed: profit, stamping, finishing, its own assembly line.
struct ProductTexts {
  std::string profit, stamping, finishing, assembly;
};

// A grid of cell texts, as the window's cells would hold them. Constructing it sets
// solver::ProductCount.
class TextGrid final : public solver::CellTextSource {
 public:
  // As the grid build leaves it: open cells "0", closed cells "----------".
  explicit TextGrid(int products);
  explicit TextGrid(const std::vector<ProductTexts>& products);
  TextGrid(std::initializer_list<ProductTexts> products)
      : TextGrid(std::vector<ProductTexts>(products)) {}

  void Set(int product, int grid_row, std::string text);
  std::string_view CellText(int product, int grid_row) override;

 private:
  std::vector<std::vector<std::string>> texts_;  // [product - 1][grid row - 1]
};

// Keeps every text shown, in order.
class RecordedMessages final : public certified::ReportOperation {
 public:
  void Show(std::string_view text) override { shown.emplace_back(text); }
  std::vector<std::string> shown;
};

// The report line for one product, CR LF included.
std::string ReportLine(int product, long long quantity);
// The whole report for quantities of products 1, 2, ...
std::string Report(const std::vector<long long>& quantities);

}  // namespace testing_support
