// SPDX-License-Identifier: MIT
// Pastes a ten-product grid of long figures, just within the window's 1 MiB bound for a block,
// into the first cell, lets the window lay it out and paint it, and solves it, closing every box
// with Enter. Prints "pasted" and "solved" as it gets there. It is run under a memory limit
// (paste_under_memory_limit.sh): running out must end it as the window ends then, with
// "prodplan: недостаточно памяти" and exit code 1, never by a signal.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <random>
#include <string>

#include "certified/grid_bounds.h"
#include "qt/application.h"
#include "runtime/big_number_heap.h"
#include "runtime/decimal_separator.h"
#include "runtime/memory_exhaustion.h"
#include "window/Unit1.h"

namespace {

// Closes every dialog the window shows, as Enter would.
class BoxCloser : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() == QEvent::Show && dialog != nullptr && dialog->isModal()) {
      QTimer::singleShot(0, dialog, [dialog] { QTest::keyClick(dialog, Qt::Key_Enter); });
    }
    return false;
  }
};

// The clipboard's layout: a line per grid row, a tab between products, "-" for a closed cell.
std::string LongGrid(std::size_t digits) {
  std::mt19937 random(20261217);
  const auto figure = [&](int whole) {
    std::string text = std::to_string(whole) + ",";
    for (std::size_t k = 0; k < digits; ++k) text += static_cast<char>('0' + random() % 10);
    return text;
  };
  std::string grid;
  for (int row = 1; row <= 13; ++row) {
    for (int product = 1; product <= 10; ++product) {
      if (product > 1) grid += '\t';
      if (row <= 3) {
        grid += figure(row == 1 ? 10 + product : 20 + 7 * product);
      } else {
        grid += row == 3 + product ? figure(100 * product) : "-";
      }
    }
    grid += '\n';
  }
  return grid;
}

}  // namespace

int main(int argc, char** argv) {
  platform::EndOnMemoryExhaustion("prodplan");
  platform::KeepBigNumbersOnHeap();
  TApplication application;
  Application->Initialize(argc, argv);
  platform::SetDecimalSeparator(',');
  Application->CreateForm(Form1);
  BoxCloser closer;
  qApp->installEventFilter(&closer);
  Form1->show();
  Form1->Edit1->SetText("10");
  Form1->Button1->click();

  // Each of the 40 open cells takes one digit more with each digit.
  const std::size_t digits = (certified::kMostGridBytes - LongGrid(0).size()) / 40;
  const std::string grid = LongGrid(digits);
  QApplication::clipboard()->setText(QString::fromStdString(grid));
  CellEdits[1][1]->setFocus(Qt::TabFocusReason);
  QTest::keyClick(CellEdits[1][1], Qt::Key_V, Qt::ControlModifier);
  QTest::qWait(50);
  const std::string last = CellEdits[10][13]->Text();
  if (last.size() != digits + 5 || grid.find(last) == std::string::npos) {
    std::printf("the block was not pasted: the last line holds %zu characters\n", last.size());
    return 2;
  }
  std::printf("pasted %zu bytes\n", grid.size());
  std::fflush(stdout);

  Form1->Button1->click();
  QTest::qWait(50);
  std::printf("solved\n");
  Application->Finalize();
  return 0;
}
