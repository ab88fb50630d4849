// SPDX-License-Identifier: MIT
#include "window/cell_help.h"

#include <QFontMetrics>

// The tests run in order: row 1 is the profit, rows 2 and 3 share the shop wording, row 4 onwards
// is an assembly line. A row below 1 would get the shop text, so callers count from 1.
std::string RowMeaning(int grid_row) {
  if (grid_row == 1) return "Прибыль от одной единицы изделия, в денежных единицах.";
  if (grid_row <= 3) {
    return "Сколько единиц этого изделия цех сделал бы за период, если бы делал только его, "
           "шт.; 0 — изделие через цех не проходит.";
  }
  return "Сколько единиц этого изделия его сборочная линия сделала бы за период, шт.; 0 — "
         "у изделия нет сборочной линии.";
}

namespace {

// Measures with the cell's width and font at the time of the call; a later resize alone does not
// refresh the tooltip.
void UpdateTip(TEdit* cell, const QString& meaning) {
  // The room the text has: the cell less its frame and margins.
  const int room =
      cell->contentsRect().width() - cell->textMargins().left() - cell->textMargins().right() - 4;
  const bool wider = QFontMetrics(cell->font()).horizontalAdvance(cell->text()) > room;
  cell->setToolTip(wider ? meaning + QStringLiteral("\n") + cell->text() : meaning);
}

}  // namespace

void ExplainCell(TEdit* cell, int grid_row) {
  const QString meaning = QString::fromStdString(RowMeaning(grid_row));
  cell->setAccessibleDescription(meaning);
  UpdateTip(cell, meaning);
  // textChanged, unlike textEdited, also fires on setText, so pasted blocks and undo refresh the
  // tooltip too.
  QObject::connect(cell, &QLineEdit::textChanged, cell,
                   [cell, meaning] { UpdateTip(cell, meaning); });
}
