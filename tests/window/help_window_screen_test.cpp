// SPDX-License-Identifier: MIT
// The guide under a real window manager (openbox, on Xvfb): opened over the main window and over
// a modal box, it lies within the screen at any scale, shows the section asked for, and the
// manager lets the user resize it. Run with QT_SCALE_FACTOR=2 and 1 on a 1366 x 768 screen; exits
// 0 when every check holds.
#include <QApplication>
#include <QDialog>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTimer>
#include <cstdio>
#include <string>

#include "qt/application.h"
#include "window/help_window.h"
#include "window/screen_checks.h"

using namespace screen_checks;

namespace {

void CheckOnScreen(QWidget& front, const char* section, const std::string& name) {
  HelpWindow* help = OpenHelp(&front, QString::fromUtf8(section));
  Eventually([&] { return help->isVisible() && help->frameGeometry() != help->geometry(); });
  const QRect device_screen = DeviceScreen(*help);
  const QRect frame =
      SettledFrame(*help, [&](const QRect& f) { return device_screen.contains(f); });
  Check(device_screen.contains(frame), name + ": the guide " + Describe(frame) +
                                           " lies within the screen " + Describe(device_screen));
  Check(Eventually([&] { return help->SectionInView() == QString::fromUtf8(section); }),
        name + ": it shows \"" + section + "\" (at the top: \"" +
            help->SectionInView().toStdString() + "\")");
  Check(help->Text()->height() > 0 && help->Text()->isVisible(), name + ": its text is in view");
  // Every picture is as wide as the text at the most.
  int pictures = 0, fitting = 0;
  const int room = help->Text()->viewport()->width();
  const QTextDocument* document = help->Text()->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
      if (!it.fragment().charFormat().isImageFormat()) continue;
      const QTextImageFormat picture = it.fragment().charFormat().toImageFormat();
      ++pictures;
      fitting += picture.width() > 0 && picture.width() <= room;
    }
  }
  Check(pictures == 4 && fitting == pictures,
        name + ": " + std::to_string(fitting) + " of " + std::to_string(pictures) +
            " pictures fit the text's " + std::to_string(room) + " px");
  Check(Eventually([&] { return AllowedActions(*help).contains("_NET_WM_ACTION_RESIZE"); }),
        name + ": the window manager lets the user resize it");
  delete help;
}

}  // namespace

int main(int argc, char** argv) {
  TApplication application;
  application.Initialize(argc, argv);
  std::printf("scale %s\n", qPrintable(qEnvironmentVariable("QT_SCALE_FACTOR")));
  {
    QWidget main_window;
    main_window.resize(592, 392);
    main_window.show();
    Eventually([&] { return main_window.isVisible(); });
    CheckOnScreen(main_window, help::kEntering, "over the main window");

    // Over a modal box, as the report box opens it.
    QDialog box(&main_window);
    box.resize(400, 300);
    QTimer::singleShot(0, &box, [&] {
      Eventually([&] { return box.isVisible(); });
      CheckOnScreen(box, help::kConsole, "over a modal box");
      box.accept();
    });
    box.exec();
  }  // gone before the application destroys what windows are left
  application.Finalize();
  return Failures() == 0 ? 0 : 1;
}
