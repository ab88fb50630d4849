// SPDX-License-Identifier: MIT
#include "window/plan_comparison_table.h"

#include <QHeaderView>
#include <QScrollBar>

#include "exact/number_text.h"

namespace {

QString Units(std::int64_t quantity) {
  return QString::fromStdString(exact::GroupedText(quantity) + exact::kNoBreakSpace + "шт.");
}

}  // namespace

PlanComparisonTable::PlanComparisonTable(const planner::PlanComparison& c, char separator,
                                         QWidget* parent)
    : QTableWidget(static_cast<int>(c.above.size()) + 1, 2, parent) {
  setHorizontalHeaderLabels({QStringLiteral("План выше"), QString::fromUtf8(c.OtherCaption())});
  setAccessibleName(QStringLiteral("План к исполнению рядом с планом выше"));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setTabKeyNavigation(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont bold = font();
  bold.setBold(true);
  const auto set = [this](int row, int column, const QString& text, bool differs) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (differs) {
      QFont font = item->font();
      font.setBold(true);
      item->setFont(font);
    }
    setItem(row, column, item);
  };
  QStringList rows;
  for (std::size_t i = 0; i < c.above.size(); ++i) {
    const int row = static_cast<int>(i);
    const bool differs = c.above[i] != c.other[i];
    rows << QStringLiteral("№\u00A0%1").arg(row + 1);
    set(row, 0, Units(c.above[i]), differs);
    set(row, 1, Units(c.other[i]) + (differs ? QStringLiteral(" ◀") : QString()), differs);
  }
  const int profit = static_cast<int>(c.above.size());
  rows << QStringLiteral("Прибыль");
  set(profit, 0, QString::fromStdString(exact::GroupedText(c.profit_above, 2, separator)), false);
  set(profit, 1, QString::fromStdString(exact::GroupedText(c.profit_other, 2, separator)), false);
  setVerticalHeaderLabels(rows);
  resizeColumnsToContents();
  resizeRowsToContents();
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QSize PlanComparisonTable::sizeHint() const {
  int width = 2 * frameWidth() + verticalHeader()->width();
  for (int column = 0; column < columnCount(); ++column) width += columnWidth(column);
  int height = 2 * frameWidth() + horizontalHeader()->height();
  for (int row = 0; row < rowCount(); ++row) height += rowHeight(row);
  return {width, height};
}
