// SPDX-License-Identifier: MIT
#include "window/tableau_table.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "exact/number_text.h"
#include "runtime/decimal_separator.h"

namespace {

// Frames the pivot element's cell.
class PivotFrame final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The base class paints the background and text first, so the frame drawn afterwards lies on
    // top of them.
    QStyledItemDelegate::paint(painter, option, index);
    // A cell that never had the role set returns an invalid variant, which reads as false, so
    // ordinary cells stop here.
    if (!index.data(TableauTable::kPivotRole).toBool()) return;
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::Text), 2));
    painter->setBrush(Qt::NoBrush);
    // A pen 2 wide straddles the outline, so the rectangle is inset to keep the stroke inside the
    // cell: a 60 by 20 cell at (0, 0) gives a 57 by 17 rectangle at (1, 1), whose stroke spans 0
    // to 59 across.
    painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    painter->restore();
  }
};

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

TableauTable::TableauTable(QWidget* parent) : QTableWidget(parent) {
  // The view does not take ownership of a delegate; the parent given here deletes it.
  setItemDelegate(new PivotFrame(this));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab then moves the focus out of the table instead of from cell to cell.
  setTabKeyNavigation(false);
  setWordWrap(false);
  // Sized to the entries once a tableau is filled (ResizeToContents would measure on every item).
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  setAccessibleName(QStringLiteral("Симплекс-таблица"));
}

// Rebuilds the whole table from the view. A pivot column of 0 or more must come with a valid pivot
// row, since both header items are dereferenced; each row of cells needs an entry for every named
// column.
void TableauTable::Show(const steps::TableauView& view) {
  const bool with_ratios = view.pivot_column >= 0;
  // Six column names with a pivot give seven columns, the ratios at index 6.
  const int columns = static_cast<int>(view.column_names.size()) + (with_ratios ? 1 : 0);
  const int rows = static_cast<int>(view.cells.size());
  setUpdatesEnabled(false);
  // Drops the old items and headers, and with them the previous tableau's shading, tooltips and
  // roles.
  clear();
  setRowCount(rows);
  setColumnCount(columns);
  pivot_row_ = view.pivot_row;
  pivot_column_ = view.pivot_column;
  QStringList column_names;
  for (const std::string& name : view.column_names) column_names << Q(name);
  if (with_ratios) column_names << QStringLiteral("отношение");
  QStringList row_names;
  for (const std::string& name : view.row_names) row_names << Q(name);
  // Setting the labels creates the header items that the pivot's tooltips are attached to below.
  setHorizontalHeaderLabels(column_names);
  setVerticalHeaderLabels(row_names);
  if (with_ratios) {
    horizontalHeaderItem(view.pivot_column)->setToolTip(QStringLiteral("входит"));
    horizontalHeaderItem(view.pivot_column)
        ->setData(Qt::AccessibleDescriptionRole, QStringLiteral("входит"));
    verticalHeaderItem(view.pivot_row)->setToolTip(QStringLiteral("выходит"));
    verticalHeaderItem(view.pivot_row)
        ->setData(Qt::AccessibleDescriptionRole, QStringLiteral("выходит"));
  }
  QColor shade = palette().color(QPalette::Highlight);
  shade.setAlpha(48);
  QFont bold = font();
  bold.setBold(true);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const bool ratio = with_ratios && c == columns - 1;
      // A row beyond the end of the ratios gets a blank cell.
      const std::string text =
          ratio
              ? (static_cast<std::size_t>(r) < view.ratios.size() ? view.ratios[r] : std::string())
              : view.cells[r][c];
      auto* cell = new QTableWidgetItem(Q(text));
      cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      cell->setData(
          Qt::AccessibleTextRole,
          QStringLiteral("строка %1, столбец %2: %3").arg(row_names[r], column_names[c], Q(text)));
      if (with_ratios && (r == view.pivot_row || c == view.pivot_column))
        cell->setBackground(shade);
      if (r == view.pivot_row && c == view.pivot_column) {
        cell->setData(kPivotRole, true);
        cell->setFont(bold);
        cell->setData(Qt::AccessibleDescriptionRole, QStringLiteral("ведущий элемент"));
      }
      setItem(r, c, cell);
    }
  }
  // Runs after the fill because it looks up the items placed above; a residue's row and column
  // must lie within the grid.
  for (const steps::RoundingResidue& residue : view.residues) {
    QTableWidgetItem* cell = item(residue.row, residue.column);
    const QString value = Q(exact::DoubleText(residue.value, std::chars_format::general, 6,
                                              platform::DecimalSeparator()));
    const QString said = QStringLiteral("остаток округления; в расчёте %1").arg(value);
    cell->setToolTip(said);
    cell->setData(Qt::AccessibleDescriptionRole, said);
  }
  // Measured last, when the texts and the pivot's bold font are in place.
  resizeColumnsToContents();
  setUpdatesEnabled(true);
}
