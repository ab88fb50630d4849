// SPDX-License-Identifier: MIT
// Times the window from the grid's button being pressed to the report box being shown, details
// and picture built as the box builds them, for a grid read from standard input in the console
// front end's layout (N + 3 lines of N tab-separated cells). Each cell's text is set as typed,
// so the window's own limits apply. Prints the seconds, then the first line of what was shown;
// where a cell refuses its text, "refused" and the box's text instead, with exit code 3. With
// --steps, "Шаги решения…" is then pressed in that box, and a third line gives the seconds from
// that press to the steps' first page being shown.
// Usage: prodplan-press-latency [--decimal-separator=C] [--steps] < GRID; on Qt's offscreen
// platform or any display. The separator is the locale's unless given.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "qt/application.h"
#include "runtime/decimal_separator.h"
#include "window/Unit1.h"
#include "window/report_box.h"
#include "window/steps_dialog.h"

namespace {

// Stops the clock when the first box is shown and closes every box; with the steps, opens them
// from the first report box and times them too.
class FirstBox : public QObject {
 public:
  FirstBox(QElapsedTimer& clock, bool open_steps) : clock_(clock), open_steps_(open_steps) {}
  qint64 elapsed_ns = -1;
  qint64 steps_ns = -1;
  QString text;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    if (auto* steps = qobject_cast<StepsDialog*>(watched)) {
      if (steps_ns < 0) steps_ns = steps_clock_.nsecsElapsed();
      QTimer::singleShot(0, steps, [steps] { steps->accept(); });
      return false;
    }
    auto* box = qobject_cast<QMessageBox*>(watched);
    auto* report = qobject_cast<ReportBox*>(watched);
    if (box == nullptr && report == nullptr) return false;
    const bool first = elapsed_ns < 0;
    if (first) {
      elapsed_ns = clock_.nsecsElapsed();
      text = box != nullptr ? box->text() : report->Text();
    }
    auto* dialog = static_cast<QWidget*>(watched);
    QTimer::singleShot(0, dialog, [this, dialog, report, first] {
      if (first && open_steps_ && report != nullptr && report->StepsButton()->isVisible()) {
        steps_clock_.start();
        report->StepsButton()->click();
      }
      QTest::keyClick(dialog, Qt::Key_Enter);
    });
    return false;
  }

 private:
  QElapsedTimer& clock_;
  QElapsedTimer steps_clock_;
  bool open_steps_;
};

std::vector<std::vector<std::string>> ReadGrid() {
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells;
    std::stringstream split(line);
    std::string cell;
    while (std::getline(split, cell, '\t')) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::vector<std::string>> rows = ReadGrid();
  const int products = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  if (products < 1 || products > 10 || static_cast<int>(rows.size()) != products + 3) {
    std::fprintf(stderr,
                 "usage: %s [--decimal-separator=C] [--steps] < GRID (N + 3 lines of N cells)\n",
                 argv[0]);
    return 2;
  }
  TApplication application;
  Application->Initialize(argc, argv);
  bool open_steps = false;
  for (int k = 1; k < argc; ++k) {
    const std::string option = argv[k];
    if (option.rfind("--decimal-separator=", 0) == 0 && option.size() == 21) {
      platform::SetDecimalSeparator(option.back());
    }
    if (option == "--steps") open_steps = true;
  }
  Application->CreateForm(Form1);
  Form1->show();
  Form1->Edit1->SetText(std::to_string(products));
  Form1->Button1->click();
  QElapsedTimer clock;
  FirstBox first(clock, open_steps);
  qApp->installEventFilter(&first);
  for (int j = 1; j <= products + 3; ++j) {
    for (int i = 1; i <= products; ++i) {
      if ((j <= 3 || j == 3 + i) && !CellEdits[i][j]->SetText(rows[j - 1][i - 1])) {
        // The window refuses the text before any press, with the box that says why.
        std::printf("refused\n%s\n", first.text.toStdString().c_str());
        Application->Finalize();
        return 3;
      }
    }
  }
  clock.start();
  Form1->Button1->click();
  QApplication::processEvents();
  std::printf("%.3f s\n%s\n", static_cast<double>(first.elapsed_ns) / 1e9,
              first.text.section(QLatin1Char('\n'), 0, 0).toStdString().c_str());
  if (open_steps) std::printf("steps %.3f s\n", static_cast<double>(first.steps_ns) / 1e9);
  Application->Finalize();
  return first.elapsed_ns < 0 || (open_steps && first.steps_ns < 0) ? 1 : 0;
}
