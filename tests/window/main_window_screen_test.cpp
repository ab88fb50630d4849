// SPDX-License-Identifier: MIT
// The main window under a real window manager (openbox, on Xvfb): its frame's title bar lies
// within the screen at any scale, though at twice the scale on 1366 x 768 the window is taller
// than the screen. Run with QT_SCALE_FACTOR=2 and 1; exits 0 when every check holds.
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "qt/application.h"
#include "window/Unit1.h"
#include "window/screen_checks.h"

using namespace screen_checks;

int main(int argc, char** argv) {
  TApplication application;
  application.Initialize(argc, argv);
  Application->CreateForm(Form1);
  Form1->show();
  Eventually([] { return Form1->isVisible() && Form1->frameGeometry() != Form1->geometry(); });
  const QRect screen = DeviceScreen(*Form1);
  std::printf("screen %s, scale %s\n", Describe(screen).c_str(),
              qPrintable(qEnvironmentVariable("QT_SCALE_FACTOR")));
  const auto title_on_screen = [&screen](const QRect& frame) {
    return frame.top() >= screen.top() && frame.left() >= screen.left() &&
           frame.top() + 20 <= screen.bottom() && frame.left() + 100 <= screen.right();
  };
  const QRect frame = SettledFrame(*Form1, title_on_screen);
  Check(title_on_screen(frame),
        "the count's window " + Describe(frame) + " has its title bar on " + Describe(screen));

  // The grid of ten products, the tallest the window gets.
  Form1->Edit1->SetText("10");
  Form1->Button1->click();
  const QRect grid = SettledFrame(*Form1, title_on_screen);
  Check(title_on_screen(grid),
        "the grid's window " + Describe(grid) + " has its title bar on " + Describe(screen));
  application.Finalize();
  return Failures() == 0 ? 0 : 1;
}
