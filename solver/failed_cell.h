// SPDX-License-Identifier: MIT
#pragma once

#include <exception>

#include "runtime/exceptions.h"

namespace solver {

// A cell of the grid: product 1..N, grid row 1..N + 3.
struct CellPosition {
  int product = 0;
  int grid_row = 0;
  bool operator==(const CellPosition&) const = default;
};

// What failed with a cell's figure: the figure as read, or its entry in the tableau (the profit
// itself, or 100 / figure), while the tableau was set up or pivoted.
enum class CellUse { kFigure, kEntry };

// What an error raised on a cell's figure carries besides itself: that cell.
class CellFailure {
 public:
  explicit CellFailure(CellPosition cell, CellUse use = CellUse::kFigure)
      : cell_(cell), use_(use) {}
  CellPosition Cell() const { return cell_; }
  CellUse Use() const { return use_; }

 private:
  CellPosition cell_;
  CellUse use_;
};

// The error as it was raised, with its cell: it is still caught as that error.
template <class Error>
class FailedInCell final : public Error, public CellFailure {
 public:
  FailedInCell(const Error& error, CellPosition cell, CellUse use = CellUse::kFigure)
      : Error(error), CellFailure(cell, use) {}
};

// The cell a failure names; none (product 0) where it did not come from a cell's figure.
inline CellPosition FailedCell(const std::exception& failure) {
  const auto* in_cell = dynamic_cast<const CellFailure*>(&failure);
  return in_cell == nullptr ? CellPosition{} : in_cell->Cell();
}

// How the failing cell's figure was used; kFigure where no cell is named.
inline CellUse FailedUse(const std::exception& failure) {
  const auto* in_cell = dynamic_cast<const CellFailure*>(&failure);
  return in_cell == nullptr ? CellUse::kFigure : in_cell->Use();
}

// Runs take, the work on one cell's figure; an error it raises leaves with the cell attached.
template <class Take>
void OnCell(CellPosition cell, Take take, CellUse use = CellUse::kFigure) {
  try {
    take();
  } catch (const platform::EConvertError& e) {
    throw FailedInCell<platform::EConvertError>(e, cell, use);
  } catch (const platform::EOverflow& e) {
    throw FailedInCell<platform::EOverflow>(e, cell, use);
  } catch (const platform::EInvalidOp& e) {
    throw FailedInCell<platform::EInvalidOp>(e, cell, use);
  } catch (const platform::EZeroDivide& e) {
    throw FailedInCell<platform::EZeroDivide>(e, cell, use);
  } catch (const platform::Exception& e) {
    throw FailedInCell<platform::Exception>(e, cell, use);
  }
}

}  // namespace solver
