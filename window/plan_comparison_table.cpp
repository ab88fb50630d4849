// SPDX-License-Identifier: MIT
#include "window/plan_comparison_table.h"

#include <QHeaderView>
#include <QScrollBar>

PlanComparisonTable::PlanComparisonTable(const planner::PlanComparison& c, char separator,
                                         QWidget* parent)
    : QTableWidget(parent) {
  // Row 0 holds the column headings and must have at least three cells; its first cell is not
  // used.
  const std::vector<std::vector<std::string>> rows = planner::ComparisonRows(c, separator);
  const auto text = [](const std::string& cell) { return QString::fromStdString(cell); };
  // The heading row is not a table row: 6 rows here give 5 in the table, with rows[1] at table row
  // 0.
  setRowCount(static_cast<int>(rows.size()) - 1);
  setColumnCount(2);
  setHorizontalHeaderLabels({text(rows[0][1]), text(rows[0][2])});
  setAccessibleName(QStringLiteral("План к исполнению рядом с планом выше"));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab then leaves the table for the next control instead of stepping through the cells.
  setTabKeyNavigation(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QStringList captions;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const std::vector<std::string>& cells = rows[r];
    // A fourth cell, "◀", marks a product whose quantity differs.
    const bool differs = cells.size() > 3;
    captions << text(cells[0]);
    for (int column = 0; column < 2; ++column) {
      QString shown = text(cells[static_cast<std::size_t>(column) + 1]);
      // The mark goes beside the second figure only, while the bold below covers both columns.
      if (differs && column == 1) shown += " " + text(cells[3]);
      auto* item = new QTableWidgetItem(shown);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      QFont font = item->font();
      font.setBold(differs);
      item->setFont(font);
      setItem(static_cast<int>(r) - 1, column, item);
    }
  }
  setVerticalHeaderLabels(captions);
  // Sizes are taken once the texts and bold fonts are in place, since both affect the width
  // needed; sizeHint adds up the results.
  resizeColumnsToContents();
  resizeRowsToContents();
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

// Asks for room for every row and column, as the scroll bars are off and cells outside the widget
// would have none to reach them by. With a frame of 1, a row header of 80 and columns of 60 and
// 70, the width is 2 + 80 + 130 = 212.
QSize PlanComparisonTable::sizeHint() const {
  int width = 2 * frameWidth() + verticalHeader()->width();
  for (int column = 0; column < columnCount(); ++column) width += columnWidth(column);
  int height = 2 * frameWidth() + horizontalHeader()->height();
  for (int row = 0; row < rowCount(); ++row) height += rowHeight(row);
  return {width, height};
}
