// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QObject>
#include <QString>
#include <utility>
#include <vector>

#include "qt/edit.h"
#include "qt/form.h"
#include "sheet/html_table.h"

// What one cell of the grid holds, in characters: far more than any figure needs, and few enough
// for the window to lay out at once. A longer text is refused whole with a box that names the
// cell and the bound; nothing is ever cut.
inline constexpr int kMostCellCharacters = 100000;

// Figures to and from the clipboard in the console front end's layout: a line per grid row, a
// tab between products, "-" for a closed cell, each open cell's text as it stands (with the
// locale's separator, which typing and pasting put there); beside it, the same as an HTML table
// that a spreadsheet pastes into its cells. A pasted block is read as a spreadsheet copies it
// (sheet::ReadPastedBlock). A pasted text with
// tabs or line breaks (LF, CR LF or CR alone) fills the grid from the cell it is pasted into; one
// without goes into that cell alone. A full stop in it becomes the decimal separator, as a typed
// one does. A text longer than the console's bound for a grid, or one with a value a cell cannot
// hold, is refused before any cell changes. Ctrl+Z right after a block, before any other edit,
// takes the whole block back.
class GridClipboard : public QObject {
  Q_OBJECT

 public:
  // The grid's cells are CellEdits; "Копировать таблицу" (Ctrl+Shift+C) becomes an action of
  // the form.
  explicit GridClipboard(TForm* form);

  // Gives the cell this clipboard's paste, undo and menu action.
  void Attach(TEdit* cell);

  void Paste(TEdit* cell, const QString& text);
  // True when it took back the last block.
  bool UndoBlock();
  // Every cell of the grid in the console front end's layout.
  static QString GridText();
  // The same with the rows' captions as a first column, numbers carrying their values: the
  // HTML table that "Копировать таблицу" puts beside the text.
  static sheet::Table GridTable();

 private:
  void CopyGrid();
  void Forget() { undo_.clear(); }

  QAction* copy_grid_;
  // The cells the last block changed, with their texts before it.
  std::vector<std::pair<TEdit*, QString>> undo_;
};
