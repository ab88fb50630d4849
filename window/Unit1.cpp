// SPDX-License-Identifier: MIT
#include "window/Unit1.h"

#include <QPointer>
#include <string>
#include <vector>

#include "certified/failure_explanation.h"
#include "certified/shop_names.h"
#include "certified/solve_run.h"
#include "qt/application.h"
#include "qt/label.h"
#include "qt/message_box.h"
#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "runtime/integer_conversion.h"
#include "solver/cell_reading.h"
#include "solver/iteration.h"
#include "solver/tableau_setup.h"
#include "window/Unit1_layout.h"
#include "window/cell_help.h"
#include "window/grid_clipboard.h"
#include "window/help_window.h"
#include "window/solver_seams.h"

TForm1* Form1 = nullptr;
TEdit* CellEdits[solver::kMaxProducts + 1][solver::kMaxGridRows + 1] = {};

namespace {

constexpr QChar kBackspace(8);

bool IsDigit(QChar key) {
  return key >= QChar('0') && key <= QChar('9');
}

void OpenCell(TEdit* cell) {
  cell->SetColor(clWindow);
  cell->SetEnabled(true);
  cell->SetText("0");
}

TLabel* AddCaption(TForm1* form, int left, int top, const std::string& caption) {
  TLabel* label = new TLabel(form);
  label->SetParent(form);
  label->SetLeft(left);
  label->SetTop(top);
  label->SetCaption(caption);
  return label;
}

// The error box's line that names a failing figure's cell, in the console front end's words.
std::string CellLine(solver::CellPosition cell) {
  return "Ячейка: " + certified::CellPlace(cell.product, cell.grid_row) + ".";
}

// A grid row's caption, with what its figures mean as its tooltip.
TLabel* AddRowCaption(TForm1* form, int left, int top, int grid_row) {
  TLabel* label = AddCaption(form, left, top, certified::GridRowCaption(grid_row));
  label->setToolTip(QString::fromStdString(RowMeaning(grid_row)));
  return label;
}

// What a screen reader announces for a cell: its row's caption and its product.
std::string CellName(int product, int grid_row) {
  return certified::GridRowCaption(grid_row) + ", изделие " + platform::IntToStr(product);
}

void ForgetCells() {
  for (auto& product : CellEdits)
    for (TEdit*& cell : product) cell = nullptr;
}

}  // namespace

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
  ForgetCells();
}

void TForm1::CreateFromStoredLayout() {
  ApplyStoredLayout(*this, kForm1Layout);
  RunOnCreate();
  // F1 in either state opens the guide at its part on entering the figures.
  AddHelpKey(this, help::kEntering);
}

void TForm1::FormCreate(TObject*) {
  SetCaption("Введите колличество изделий (не более 10)");
}

void TForm1::EdKeyPress(TObject*, QChar& Key) {
  // Deliberately not discarded: a full stop that vanished would turn "12.5" into 125 without a
  // word. It types the locale's separator, as the keypad's decimal key does.
  const QChar separator(platform::DecimalSeparator());
  Key = QChar(platform::AsDecimalSeparator(Key.unicode()));
  if (Key != kBackspace && Key != QChar(',') && Key != separator && Key != QChar('-') &&
      !IsDigit(Key))
    Key = QChar();
}

void TForm1::Edit1KeyPress(TObject*, QChar& Key) {
  if (Key != kBackspace && !IsDigit(Key)) Key = QChar();
}

void TForm1::Button1Click(TObject*) {
  const int count = platform::StrToInt(Edit1->Text());
  if (count < 1 || count > solver::kMaxProducts) return;
  solver::ProductCount = static_cast<std::uint8_t>(count);
  // The grid stands before the count field goes: a failure part-way leaves the window in the
  // count-entry state, whose button still works.
  try {
    BuildGrid();
  } catch (...) {
    solver::ProductCount = 0;
    throw;
  }
  delete Edit1;
  Edit1 = nullptr;
  SetCaption("Заполните таблицу начальных данных");
}

TEdit* TForm1::NewCell() {
  return new TEdit(this);
}

void TForm1::BuildGrid() {
  const int n = solver::ProductCount;
  std::vector<QPointer<QWidget>> built;
  try {
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n + 3; ++j) {
        TEdit* cell = NewCell();
        built.emplace_back(cell);
        CellEdits[i][j] = cell;
        cell->SetLeft(45 * i + 20);
        cell->SetTop(20 * j + 10);
        cell->SetWidth(45);
        cell->SetHeight(20);
        cell->SetColor(clBtnFace);
        cell->SetEnabled(false);
        cell->SetText(solver::kClosedCellText);
        cell->OnKeyPress = [this](TObject* s, QChar& k) { EdKeyPress(s, k); };
        cell->SetAccessibleName(CellName(i, j));
        cell->SetParent(this);
      }
    }
    built.emplace_back(AddCaption(this, 10, 10, "Изделия :"));
    built.emplace_back(AddRowCaption(this, 5, 35, 1));
    built.emplace_back(AddRowCaption(this, 5, 55, 2));
    built.emplace_back(AddRowCaption(this, 5, 75, 3));
    for (int k = 1; k <= n; ++k) {
      built.emplace_back(AddCaption(this, 45 * k + 30, 10, "№ " + platform::IntToStr(k)));
      built.emplace_back(AddRowCaption(this, 5, 20 * k + 75, 3 + k));
    }
  } catch (...) {
    for (QPointer<QWidget>& control : built) delete control.data();
    ForgetCells();
    throw;
  }
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= 3; ++j) OpenCell(CellEdits[i][j]);
  for (int k = 1; k <= n; ++k) OpenCell(CellEdits[k][3 + k]);
  // Beyond the grid as built: the clipboard and what each figure means, for the open cells.
  auto* clipboard = new GridClipboard(this);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n + 3; ++j) {
      if (!solver::IsOpenCell(i, j)) continue;
      clipboard->Attach(CellEdits[i][j]);
      ExplainCell(CellEdits[i][j], j);
    }
  }
  Button1->OnClick = [this](TObject* s) { ButDalClick(s); };
}

// Deliberately not S4itivanie, Na4alo and Itteracia alone: the press runs the certified solve, in
// which that float run chooses the path and the exact stage decides the plan it reports, so that
// no rounding residue changes an answer. The three methods are kept as the program's own
// interface.
void TForm1::ButDalClick(TObject*) {
  CellEditTexts cells;
  // The run is recorded as it goes, so that the boxes can show its steps.
  steps::FloatRunRecord run;
  MessageBoxOperation box(&run);
  try {
    certified::SolveRun(cells, box, solver::kPivotLimit, &run);
  } catch (const platform::Exception& failure) {
    // A figure's failure: the error box says which cell, and the cell has the focus after it.
    // What a failure means in Russian follows, as the console prints it.
    const solver::CellPosition cell = solver::FailedCell(failure);
    const std::string explanation = certified::FailureExplanation(failure);
    if (cell.product == 0 && explanation.empty()) throw;
    std::string text = TApplication::ExceptionText(failure);
    if (cell.product != 0) text += "\n" + CellLine(cell);
    if (!explanation.empty()) text += "\n" + explanation;
    ShowErrorMessage(text);
    if (cell.product == 0) return;
    TEdit* edit = CellEdits[cell.product][cell.grid_row];
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
  }
}

void TForm1::S4itivanie() {
  CellEditTexts cells;
  solver::S4itivanie(cells);
}

void TForm1::Na4alo() {
  solver::Na4alo();
}

bool TForm1::Itteracia() {
  MessageBoxOperation box;
  return solver::Itteracia(box);
}
