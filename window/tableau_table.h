// SPDX-License-Identifier: MIT
#pragma once

#include <QTableWidget>

#include "steps/tableau_text.h"

// A simplex tableau as a table: the basic variables name the rows, b, x1 … and s1 … the columns,
// and a last column the ratios where a pivot is shown. The pivot element is framed and in bold,
// its column and row shaded, and their headers say "входит" and "выходит" to a screen reader, so
// that nothing rests on colour alone. A rounding residue reads "≈0" with its float value in the
// tooltip and the accessible description. A screen reader names each cell by row and column.
class TableauTable final : public QTableWidget {
  Q_OBJECT

 public:
  explicit TableauTable(QWidget* parent = nullptr);

  void Show(const steps::TableauView& view);
  // The pivot's cell, or (-1, -1).
  int PivotRow() const { return pivot_row_; }
  int PivotColumn() const { return pivot_column_; }
  // The role under which a cell says it holds the pivot element.
  static constexpr int kPivotRole = Qt::UserRole + 1;

 private:
  int pivot_row_ = -1;
  int pivot_column_ = -1;
};
