// SPDX-License-Identifier: MIT
// Presses the grid's button RUNS times (default 100000) on a filled N-product grid, with figures
// that change from run to run: mostly plans, some unbounded ones ("2" first), some texts that are
// not numbers and some figures that overflow. Every box is closed with Enter, as a user would;
// one report in ten has its details opened first, with the picture (the plane, for two products)
// laid out and painted.
// Prints resident memory as the runs go on and checks that nothing is left behind: the same
// top-level windows, controls, open files and memory at the end as after the first runs.
// Usage: prodplan-soak [RUNS] [PRODUCTS]; exits 1 when a check fails.
#include <dirent.h>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "qt/application.h"
#include "runtime/decimal_separator.h"
#include "window/Unit1.h"
#include "window/report_box.h"

namespace {

// Closes every message box once it is shown, and counts the boxes by kind.
class BoxCloser : public QObject {
 public:
  long reports = 0, unbounded = 0, errors = 0, with_details = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* box = qobject_cast<QMessageBox*>(watched);
    auto* report = qobject_cast<ReportBox*>(watched);
    if (box == nullptr && report == nullptr) return false;
    const QString text = box != nullptr ? box->text() : report->Text();
    if (box != nullptr && box->icon() == QMessageBox::Critical) {
      ++errors;
    } else if (text == QStringLiteral("2")) {
      ++unbounded;
    } else {
      ++reports;
    }
    auto* dialog = static_cast<QWidget*>(watched);
    const bool details =
        report != nullptr && reports % 10 == 0 && report->DetailsButton()->isVisible();
    if (details) ++with_details;
    QTimer::singleShot(0, dialog, [dialog, report, details] {
      if (details) {
        report->DetailsButton()->click();
        QApplication::processEvents();  // laid out and painted as the box shows them
      }
      QTest::keyClick(dialog, Qt::Key_Enter);
    });
    return false;
  }
};

// The offscreen platform warns once per box that it cannot pass on size hints; that is noise here.
void QuietOffscreenNoise(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (message.contains(QStringLiteral("propagateSizeHints"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(message));
  if (type == QtFatalMsg) std::abort();
}

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

int OpenFiles() {
  int count = 0;
  if (DIR* dir = opendir("/proc/self/fd")) {
    while (readdir(dir) != nullptr) ++count;
    closedir(dir);
  }
  return count;
}

// Figures for one run. Kind 0..15: mostly a plan, sometimes every capacity 0 (unbounded), a text
// that is not a number, or a capacity so small that its coefficient overflows.
class Figures {
 public:
  explicit Figures(unsigned seed) : random_(seed) {}

  void Fill(int products) {
    const int kind = static_cast<int>(random_() % 16);
    const char separator = platform::DecimalSeparator();
    for (int i = 1; i <= products; ++i) {
      CellEdits[i][1]->SetText(Number(1, 500, separator));
      for (int j : {2, 3, 3 + i})
        CellEdits[i][j]->SetText(kind == 13 ? "0" : Number(0, 2000, separator));
    }
    const int i = 1 + static_cast<int>(random_() % products);
    if (kind == 14) CellEdits[i][2]->SetText(random_() % 2 != 0 ? "5-3" : "");
    if (kind == 15)
      CellEdits[i][3]->SetText(std::string("0") + separator + std::string(306, '0') + "1");
  }

 private:
  std::string Number(int low, int high, char separator) {
    const int whole = low + static_cast<int>(random_() % static_cast<unsigned>(high - low + 1));
    const int hundredths = static_cast<int>(random_() % 100);
    return std::to_string(whole) + separator + (hundredths < 10 ? "0" : "") +
           std::to_string(hundredths);
  }

  std::mt19937 random_;
};

}  // namespace

int main(int argc, char** argv) {
  const long runs = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
  const int products = argc > 2 ? std::atoi(argv[2]) : 3;
  if (runs < 10 || products < 1 || products > 10) {
    std::fprintf(stderr, "usage: %s [RUNS >= 10] [PRODUCTS 1..10]\n", argv[0]);
    return 2;
  }
  qInstallMessageHandler(QuietOffscreenNoise);
  TApplication application;
  Application->Initialize(argc, argv);
  // Qt's painting draws images on its global pool, which adds a thread (and the thread's event
  // file) whenever it is busy, up to one a core. On a machine of many cores the threads it adds
  // late in the run would count as files left open; two, as on the project's own machines, are
  // there from the first tenth on.
  QThreadPool::globalInstance()->setMaxThreadCount(2);
  Application->CreateForm(Form1);
  Form1->show();
  BoxCloser closer;
  qApp->installEventFilter(&closer);
  Form1->Edit1->SetText(std::to_string(products));
  Form1->Button1->click();

  Figures figures(20261215);
  const long warm_up = runs / 10;
  long settled_rss = 0;
  qsizetype settled_windows = 0, settled_controls = 0;
  int settled_files = 0;
  std::printf("%10s %12s\n", "runs", "VmRSS (kB)");
  for (long run = 1; run <= runs; ++run) {
    figures.Fill(products);
    Form1->Button1->click();
    if (run == warm_up) {
      QApplication::processEvents();
      settled_rss = ResidentKilobytes();
      settled_windows = QApplication::topLevelWidgets().size();
      settled_controls = Form1->findChildren<QObject*>().size();
      settled_files = OpenFiles();
    }
    if (run % (runs / 10) == 0) std::printf("%10ld %12ld\n", run, ResidentKilobytes());
  }
  QApplication::processEvents();
  const long final_rss = ResidentKilobytes();
  const qsizetype windows = QApplication::topLevelWidgets().size();
  const qsizetype controls = Form1->findChildren<QObject*>().size();
  const int files = OpenFiles();
  std::printf("boxes: %ld reports (%ld with the details opened), %ld \"2\", %ld error boxes\n",
              closer.reports, closer.with_details, closer.unbounded, closer.errors);
  std::printf(
      "after %ld runs: VmRSS %+ld kB since run %ld; top-level windows %lld (then %lld); "
      "controls %lld (then %lld); open files %d (then %d)\n",
      runs, final_rss - settled_rss, warm_up, static_cast<long long>(windows),
      static_cast<long long>(settled_windows), static_cast<long long>(controls),
      static_cast<long long>(settled_controls), files, settled_files);

  // Every run ends in exactly one report or one error box.
  bool sound = closer.reports + closer.errors == runs;
  sound = sound && closer.with_details > 0;
  sound = sound && windows == settled_windows && controls == settled_controls;
  sound = sound && files == settled_files;
#ifdef __SANITIZE_ADDRESS__
  // AddressSanitizer holds freed memory back in its quarantine, so resident memory grows by
  // design; its leak check at exit takes the place of the flat-memory check.
  std::printf("%s\n",
              sound ? "nothing left behind (memory not judged: AddressSanitizer build)" : "FAILED");
#else
  // Flat: less than 1 MB over nine tenths of the runs.
  sound = sound && final_rss - settled_rss < 1024;
  std::printf("%s\n", sound ? "flat: nothing left behind" : "FAILED");
#endif
  Application->Finalize();
  return sound ? 0 : 1;
}
