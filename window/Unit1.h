// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>

#include "qt/button.h"
#include "qt/edit.h"
#include "qt/form.h"
#include "solver/planning_state.h"

// The program's one window: first the count entry, then the data-entry grid whose button runs
// the solver on the cells' texts.
class TForm1 : public TForm {
  Q_OBJECT

 public:
  ~TForm1() override;

  TEdit* Edit1 = nullptr;
  TButton* Button1 = nullptr;

  void FormCreate(TObject* Sender);
  void EdKeyPress(TObject* Sender, QChar& Key);
  void Edit1KeyPress(TObject* Sender, QChar& Key);
  void Button1Click(TObject* Sender);
  void ButDalClick(TObject* Sender);
  // The float run's three steps one by one, kept as the program's own interface; the button's
  // press runs the certified solve instead (ButDalClick).
  void S4itivanie();
  void Na4alo();
  bool Itteracia();

 protected:
  void CreateFromStoredLayout() override;
  // Creates one cell of the grid; the one place where the grid build makes its edits.
  virtual TEdit* NewCell();

 private:
  void BuildGrid();
};

// The window; it is reset when the window is destroyed, whoever destroys it.
extern TForm1* Form1;

// The grid's cells, [product][grid row]; set once by the grid build, reset with the window.
extern TEdit* CellEdits[solver::kMaxProducts + 1][solver::kMaxGridRows + 1];
