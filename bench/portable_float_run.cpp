// SPDX-License-Identifier: MIT
// Compiled with the solver's and the platform's namespaces renamed (see bench/CMakeLists.txt).
#include "portable_float_run.h"

#include "runtime/decimal_separator.h"
#include "solver/cell_reading.h"
#include "solver/pivoting_run.h"
#include "solver/planning_state.h"
#include "solver/tableau_setup.h"

namespace portable_float_run {

namespace {

// Serves the caller's nested texts as a cell source. It keeps only a reference, so the vector must
// outlive it, as it does within ReadCells.
class Texts final : public solver::CellTextSource {
 public:
  explicit Texts(const std::vector<std::vector<std::string>>& texts) : texts_(texts) {}
  std::string_view CellText(int product, int grid_row) override {
    // Closed cells are answered before any indexing. Both arguments count from 1, so CellText(1,
    // 1) reads texts_[0][0].
    if (!solver::IsOpenCell(product, grid_row)) return solver::kClosedCellText;
    return texts_[product - 1][grid_row - 1];
  }

 private:
  const std::vector<std::vector<std::string>>& texts_;
};

}  // namespace

void ReadCells(const std::vector<std::vector<std::string>>& texts) {
  platform::SetDecimalSeparator(',');
  solver::ProductCount = static_cast<std::uint8_t>(texts.size());
  Texts cells(texts);
  solver::S4itivanie(cells);
}

double SolveFromNumbers() {
  // Pivoting changes the tableau, so each call sets it up again.
  solver::Na4alo();
  solver::RunPivoting();
  return -solver::Tableau[0][0];
}

}  // namespace portable_float_run
