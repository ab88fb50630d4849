// SPDX-License-Identifier: MIT
#include "window/grid_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QStringList>
#include <string>

#include "qt/message_box.h"
#include "runtime/decimal_separator.h"
#include "solver/planning_state.h"
#include "window/Unit1.h"

namespace {

QString WithSeparator(QString value) {
  return value.replace(QChar('.'), QChar(platform::DecimalSeparator()));
}

// How the console front end's file marks a closed cell.
bool MarksClosedCell(const QString& value) {
  return value.isEmpty() || value == QStringLiteral("-") ||
         value == QString::fromUtf8(solver::kClosedCellText.data(),
                                    static_cast<qsizetype>(solver::kClosedCellText.size()));
}

struct Position {
  int product = 0;
  int grid_row = 0;
};

Position PositionOf(const TEdit* cell) {
  for (int i = 1; i <= solver::ProductCount; ++i)
    for (int j = 1; j <= solver::GridRowCount(); ++j)
      if (CellEdits[i][j] == cell) return {i, j};
  return {};
}

}  // namespace

GridClipboard::GridClipboard(TForm* form)
    : QObject(form), copy_grid_(new QAction(QStringLiteral("Копировать таблицу"), form)) {
  copy_grid_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  copy_grid_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(copy_grid_, &QAction::triggered, this, [this] { CopyGrid(); });
  form->addAction(copy_grid_);
}

void GridClipboard::Attach(TEdit* cell) {
  cell->SetStandardShortcuts(true);
  cell->OnPaste = [this](TEdit* into, const QString& text) { Paste(into, text); };
  cell->OnUndo = [this](TEdit*) { return UndoBlock(); };
  cell->AddMenuAction(copy_grid_);
  connect(cell, &QLineEdit::textEdited, this, [this] { Forget(); });
}

void GridClipboard::Paste(TEdit* cell, const QString& pasted) {
  QString text = pasted;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (text.endsWith(QChar('\n'))) text.chop(1);
  Forget();
  if (!text.contains(QChar('\t')) && !text.contains(QChar('\n'))) {
    cell->insert(WithSeparator(text));
    return;
  }
  const Position from = PositionOf(cell);
  if (from.product == 0) return;
  int beyond = 0, closed = 0;
  const QStringList lines = text.split(QChar('\n'));
  for (qsizetype r = 0; r < lines.size(); ++r) {
    const QStringList values = lines[r].split(QChar('\t'));
    for (qsizetype c = 0; c < values.size(); ++c) {
      const int i = from.product + static_cast<int>(c);
      const int j = from.grid_row + static_cast<int>(r);
      if (i > solver::ProductCount || j > solver::GridRowCount()) {
        ++beyond;
      } else if (!solver::IsOpenCell(i, j)) {
        closed += !MarksClosedCell(values[c]);
      } else {
        TEdit* target = CellEdits[i][j];
        undo_.emplace_back(target, target->text());
        target->setText(WithSeparator(values[c]));
      }
    }
  }
  if (beyond + closed == 0) return;
  std::string why;
  if (beyond > 0) why += "за пределами таблицы: " + std::to_string(beyond);
  if (closed > 0)
    why += (why.empty() ? "" : ", ") + std::string("в закрытых ячейках: ") + std::to_string(closed);
  ShowMessage("Не вставлено значений: " + std::to_string(beyond + closed) + " (" + why + ").");
}

bool GridClipboard::UndoBlock() {
  if (undo_.empty()) return false;
  // Back to front, so that a cell the block changed twice gets its first text.
  for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) it->first->setText(it->second);
  Forget();
  return true;
}

QString GridClipboard::GridText() {
  QString text;
  for (int j = 1; j <= solver::GridRowCount(); ++j) {
    for (int i = 1; i <= solver::ProductCount; ++i) {
      if (i > 1) text += QChar('\t');
      // As the cell holds it: typed and pasted figures already have the locale's separator.
      text += solver::IsOpenCell(i, j) ? CellEdits[i][j]->text() : QStringLiteral("-");
    }
    text += QChar('\n');
  }
  return text;
}

void GridClipboard::CopyGrid() {
  QApplication::clipboard()->setText(GridText());
}
