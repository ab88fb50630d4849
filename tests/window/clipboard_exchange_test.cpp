// SPDX-License-Identifier: MIT
// The clipboard shared with other programs, on a real X server: a block that xclip holds is
// pasted into the grid, and the grid copied by the cells' menu is what xclip then reads. Exits 0
// when every check holds.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <string>

#include "qt/application.h"
#include "runtime/decimal_separator.h"
#include "window/Unit1.h"
#include "window/popup_menu_watch.h"

namespace {

int failures = 0;

void Check(bool holds, const std::string& what) {
  std::printf("%s: %s\n", holds ? "ok" : "FAILED", what.c_str());
  failures += !holds;
}

// Runs a command while the event loop goes on, so that this program can answer the X server's
// requests for its own clipboard meanwhile.
QString Run(const QString& shell_command) {
  QProcess process;
  process.start("sh", {"-c", shell_command});
  for (int k = 0; k < 200 && process.state() != QProcess::NotRunning; ++k) QTest::qWait(25);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Whether the condition holds once the X server and xclip have caught up: at most ten seconds.
template <class Condition>
bool Eventually(Condition condition) {
  for (int k = 0; k < 500 && !condition(); ++k) QTest::qWait(20);
  return condition();
}

}  // namespace

int main(int argc, char** argv) {
  TApplication application;
  Application->Initialize(argc, argv);
  platform::SetDecimalSeparator(',');
  Application->CreateForm(Form1);
  Form1->show();
  Form1->Edit1->SetText("2");
  Form1->Button1->click();

  // xclip leaves a process behind that owns the clipboard until another program takes it.
  Run("printf '3\\t5\\r\\n25.5\\t50\\r\\n50\\t20\\r\\n40\\t-\\r\\n-\\t25\\r\\n' | "
      "xclip -selection clipboard");
  Check(Eventually([] { return QApplication::clipboard()->text().startsWith("3\t5"); }),
        "xclip holds the block");
  TEdit* first = CellEdits[1][1];
  first->setFocus(Qt::TabFocusReason);
  QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
  Check(first->text() == "3" && CellEdits[1][2]->text() == "25,5" &&
            CellEdits[2][5]->text() == "25" && CellEdits[2][4]->text() == "----------",
        "xclip's block fills the grid: " + CellEdits[1][2]->Text());

  // The grid copied from a cell's menu, read back by xclip.
  QAction* copy_grid = nullptr;
  PopupMenuWatch look([&](QMenu* menu) {
    if (menu == nullptr) return;
    for (QAction* action : menu->actions())
      if (action->text() == QStringLiteral("Копировать таблицу")) copy_grid = action;
    if (copy_grid != nullptr) copy_grid->trigger();
    menu->close();
  });
  look.Start();
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                          first->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(first, &event);
  Eventually([&] { return !look.Watching(); });
  Check(copy_grid != nullptr, "the cell's menu offers \"Копировать таблицу\"");
  Check(Eventually([] { return QApplication::clipboard()->ownsClipboard(); }),
        "the grid is on the clipboard");
  const QString read = Run("xclip -o -selection clipboard");
  Check(read == "3\t5\n25,5\t50\n50\t20\n40\t-\n-\t25\n",
        "xclip reads the copied grid: " + read.toStdString());
  Application->Finalize();
  return failures == 0 ? 0 : 1;
}
