// SPDX-License-Identifier: MIT
// The steps under a real window manager (openbox, on Xvfb): the dialog of ten products' steps,
// and that of two with the plane beside the tableau, open within the screen at any scale, and
// the manager lets the user resize and maximise them. Run with QT_SCALE_FACTOR=2 and 1 on a
// 1366 x 768 screen; exits 0 when every check holds.
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <string>

#include "qt/application.h"
#include "runtime/decimal_separator.h"
#include "steps/step_pages.h"
#include "support/recorded_steps.h"
#include "window/plan_picture_view.h"
#include "window/screen_checks.h"
#include "window/steps_dialog.h"
#include "window/tableau_table.h"

using namespace screen_checks;

namespace {

std::vector<testing_support::ProductTexts> TenProducts() {
  std::vector<testing_support::ProductTexts> grid;
  for (int i = 1; i <= 10; ++i) {
    grid.push_back({std::to_string(10 + 7 * i), std::to_string(200 + 37 * i),
                    std::to_string(150 + 53 * i), std::to_string(40 + 3 * i)});
  }
  return grid;
}

void CheckOnScreen(const std::vector<testing_support::ProductTexts>& grid, const char* name) {
  const auto recorded = testing_support::RecordSteps(grid);
  steps::StepPages pages(recorded->account, ',');
  StepsDialog dialog(pages);
  dialog.show();
  Eventually([&] { return dialog.isVisible() && dialog.frameGeometry() != dialog.geometry(); });
  dialog.GoTo(1);
  const QRect device_screen = DeviceScreen(dialog);
  const QRect frame =
      SettledFrame(dialog, [&](const QRect& f) { return device_screen.contains(f); });
  Check(device_screen.contains(frame), std::string(name) + ": the dialog " + Describe(frame) +
                                           " lies within the screen " + Describe(device_screen));
  Check(Eventually([&] { return dialog.Table()->isVisible() && dialog.Table()->height() > 0; }),
        std::string(name) + ": the tableau is in view");
  if (grid.size() == 2) {
    Check(dialog.Plane() != nullptr && dialog.Plane()->isVisible(),
          std::string(name) + ": the plane is beside the tableau");
  }
  Check(Eventually([&] { return AllowedActions(dialog).contains("_NET_WM_ACTION_RESIZE"); }),
        std::string(name) + ": the window manager lets the user resize it");
  Check(Eventually([&] { return AllowedActions(dialog).contains("_NET_WM_ACTION_MAXIMIZE_VERT"); }),
        std::string(name) + ": the window manager lets the user maximise it");
  dialog.showMaximized();
  const QRect maximised = SettledFrame(
      dialog, [&](const QRect& f) { return dialog.isMaximized() && device_screen.contains(f); });
  Check(dialog.isMaximized() && device_screen.contains(maximised),
        std::string(name) + ": maximised " + Describe(maximised) + ", within the screen");
  dialog.close();
}

}  // namespace

int main(int argc, char** argv) {
  TApplication application;
  application.Initialize(argc, argv);
  platform::SetDecimalSeparator(',');
  std::printf("scale %s\n", qPrintable(qEnvironmentVariable("QT_SCALE_FACTOR")));
  CheckOnScreen(TenProducts(), "ten products");
  CheckOnScreen({{"3", "25", "50", "40"}, {"5", "50", "20", "25"}}, "two products");
  application.Finalize();
  return Failures() == 0 ? 0 : 1;
}
