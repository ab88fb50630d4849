// SPDX-License-Identifier: MIT
#include "window/grid_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QStringList>
#include <string>

#include "certified/grid_bounds.h"
#include "certified/shop_names.h"
#include "exact/number_text.h"
#include "qt/message_box.h"
#include "runtime/decimal_separator.h"
#include "runtime/memory_exhaustion.h"
#include "sheet/block_placement.h"
#include "sheet/html_table.h"
#include "sheet/pasted_block.h"
#include "solver/planning_state.h"
#include "window/Unit1.h"
#include "window/sheet_mime_data.h"

namespace {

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

namespace {

// The box that refuses a text too long for a cell.
void TellTooLong(TEdit* cell, qsizetype length) {
  const Position at = PositionOf(cell);
  const std::string place =
      at.product == 0 ? "" : " (" + certified::CellPlace(at.product, at.grid_row) + ")";
  ShowMessage("Текст не вставлен: ячейка" + place + " вмещает не больше " +
              exact::GroupedText(kMostCellCharacters) + " знаков, а в ней их было бы " +
              exact::GroupedText(static_cast<std::int64_t>(length)) + ".");
}

// Memory that laying out a text of this many characters may take, asked for before the toolkit
// takes it, since the toolkit does not survive running out: glyphs, their positions and the undo
// copy, with room to spare. Under an address-space limit a 1 MiB block then either pastes or
// ends with the message; without the probe it ended in a crash (paste_under_memory_limit).
constexpr std::size_t kLayoutBytesPerCharacter = 64;

// The text's length in UTF-8 as toUtf8 would write it (a lone surrogate becomes '?'), counted
// without a copy: a pasted text may be far past the bound, and memory short.
std::size_t Utf8Length(const QString& text) {
  std::size_t bytes = 0;
  for (qsizetype k = 0; k < text.size(); ++k) {
    const char16_t unit = text[k].unicode();
    if (QChar::isHighSurrogate(unit) && k + 1 < text.size() && text[k + 1].isLowSurrogate()) {
      bytes += 4;
      ++k;
    } else {
      bytes += unit < 0x80 || QChar::isSurrogate(unit) ? 1 : unit < 0x800 ? 2 : 3;
    }
  }
  return bytes;
}

}  // namespace

void GridClipboard::Attach(TEdit* cell) {
  cell->SetMostCharacters(kMostCellCharacters);
  cell->OnTooLong = TellTooLong;
  cell->SetStandardShortcuts(true);
  cell->OnPaste = [this](TEdit* into, const QString& text) { Paste(into, text); };
  cell->OnUndo = [this](TEdit*) { return UndoBlock(); };
  cell->AddMenuAction(copy_grid_);
  connect(cell, &QLineEdit::textEdited, this, [this] { Forget(); });
}

void GridClipboard::Paste(TEdit* cell, const QString& pasted) {
  const std::size_t bytes = Utf8Length(pasted);
  if (bytes > certified::kMostGridBytes) {
    ShowMessage("Текст не вставлен: в нём " + exact::GroupedText(static_cast<std::int64_t>(bytes)) +
                " байт, а таблица принимает не больше 1 МиБ (" +
                exact::GroupedText(static_cast<std::int64_t>(certified::kMostGridBytes)) +
                " байт), как и prodplan-cli.");
    return;
  }
  platform::EnsureMemory(kLayoutBytesPerCharacter * static_cast<std::size_t>(pasted.size()));
  const sheet::PastedBlock block =
      sheet::ReadPastedBlock(pasted.toStdString(), platform::DecimalSeparator());
  if (block.single) {
    const QString figure = QString::fromStdString(block.rows.front().front());
    if (!cell->Holds(cell->LengthWith(figure.size()))) return;
    Forget();
    cell->insert(figure);
    return;
  }
  const Position from = PositionOf(cell);
  if (from.product == 0) return;
  const int products = solver::ProductCount;
  // A sheet laid out a row per product also fits the grid's way round: the user says which.
  const sheet::BlockPlacement placement =
      sheet::OneProductARow(block, products) && AskYesNo("Вставить по изделиям: строка — изделие?")
          ? sheet::PlaceByProducts(block, products)
          : sheet::PlaceFromCell(block, products, {from.product, from.grid_row});
  // Every value checked before any cell changes.
  std::vector<std::pair<TEdit*, QString>> figures;
  for (const sheet::BlockPlacement::Figure& figure : placement.figures) {
    TEdit* target = CellEdits[figure.cell.product][figure.cell.grid_row];
    figures.emplace_back(target, QString::fromStdString(figure.text));
    if (!target->Holds(figures.back().second.size())) return;
  }
  Forget();
  for (const auto& [target, text] : figures) {
    undo_.emplace_back(target, target->text());
    target->setText(text);
  }
  const int beyond = placement.beyond, closed = placement.closed;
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

sheet::Table GridClipboard::GridTable() {
  const char separator = platform::DecimalSeparator();
  sheet::Table table;
  for (int j = 1; j <= solver::GridRowCount(); ++j) {
    std::vector<sheet::TableCell> row{{certified::GridRowCaption(j), std::nullopt}};
    for (int i = 1; i <= solver::ProductCount; ++i) {
      row.push_back(solver::IsOpenCell(i, j) ? sheet::FigureCell(CellEdits[i][j]->Text(), separator)
                                             : sheet::TableCell{"-", std::nullopt});
    }
    table.push_back(std::move(row));
  }
  return table;
}

void GridClipboard::CopyGrid() {
  // Beside the plain text, a table that a spreadsheet pastes into its cells as numbers.
  QApplication::clipboard()->setMimeData(SheetMimeData(GridTable(), GridText()));
}
