// SPDX-License-Identifier: MIT
#include "float_run_adapter.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "runtime/extended_arithmetic.h"
#include "solver/cell_reading.h"
#include "solver/pivoting_run.h"
#include "solver/planning_state.h"
#include "solver/tableau_setup.h"

namespace FLOAT_RUN_ADAPTER {

namespace {

// Keeps a reference to the caller's texts, which must outlive it. Closed cells are answered before
// the 1-based product and row are turned into indices.
class Texts final : public solver::CellTextSource {
 public:
  explicit Texts(const std::vector<std::vector<std::string>>& texts) : texts_(texts) {}
  std::string_view CellText(int product, int grid_row) override {
    if (!solver::IsOpenCell(product, grid_row)) return solver::kClosedCellText;
    return texts_[product - 1][grid_row - 1];
  }

 private:
  const std::vector<std::vector<std::string>>& texts_;
};

class Pivots final : public solver::PivotObserver {
 public:
  void Started() override {}
  void Pivoted(int column, int row) override {
    text += " " + std::to_string(column) + "/" + std::to_string(row);
  }
  std::string text;
};

}  // namespace

// Leaves its result in the solver's global state, where SolveFromNumbers picks it up. The product
// count is stored in 8 bits, so texts may hold at most 255 products.
void ReadCells(const std::vector<std::vector<std::string>>& texts, char separator) {
  platform::SetDecimalSeparator(separator);
  solver::ProductCount = static_cast<std::uint8_t>(texts.size());
  Texts cells(texts);
  const platform::ArithmeticScope float_run_arithmetic;
  solver::S4itivanie(cells);
}

// Needs ReadCells first. Na4alo must precede the pivoting, which works on the tableau it sets up.
// The corner entry holds the profit with its sign turned, hence the minus.
double SolveFromNumbers() {
  const platform::ArithmeticScope float_run_arithmetic;
  solver::Na4alo();
  solver::RunPivoting();
  return -solver::Tableau[0][0];
}

std::string FloatRunDigest(const std::vector<std::vector<std::string>>& texts, char separator) {
  platform::SetDecimalSeparator(separator);
  // Declared outside the try block so that pivots made before an error still reach the digest.
  Pivots pivots;
  std::string digest;
  try {
    solver::ProductCount = static_cast<std::uint8_t>(texts.size());
    Texts cells(texts);
    // Ends with the try block, also when an exception leaves it, so the digest below is formatted
    // outside the scope.
    const platform::ArithmeticScope float_run_arithmetic;
    solver::S4itivanie(cells);
    solver::Na4alo();
    const solver::FloatRunEnd end = solver::RunPivoting(solver::kPivotLimit, &pivots);
    digest = end == solver::FloatRunEnd::kOptimal     ? "optimal"
             : end == solver::FloatRunEnd::kUnbounded ? "unbounded"
                                                      : "bound";
  } catch (const platform::Exception& e) {
    digest = "error " + e.Message();
  }
  digest += pivots.text;
  char bits[24];
  // Runs after an error too, so the state a failed run leaves behind is also part of the
  // comparison.
  for (int c = 0; c <= solver::LastColumn(); ++c) {
    for (int r = 0; r <= solver::ConstraintRowCount(); ++r) {
      std::uint64_t word;
      static_assert(sizeof word == sizeof(double));
      // Copying the bits keeps apart values that compare equal, such as 0.0 and -0.0; 1.0 is
      // written as 3ff0000000000000.
      std::memcpy(&word, &solver::Tableau[c][r], sizeof word);
      std::snprintf(bits, sizeof bits, " %016llx", static_cast<unsigned long long>(word));
      digest += bits;
    }
  }
  // Starts at 1 because row 0 is the objective row and has no basic variable.
  for (int r = 1; r <= solver::ConstraintRowCount(); ++r) {
    digest += " " + std::to_string(solver::BasisColumn[r]);
  }
  return digest;
}

}  // namespace FLOAT_RUN_ADAPTER
