// SPDX-License-Identifier: MIT
// The report box with its details open under a real window manager (openbox, on Xvfb): it lies
// within the screen at any scale, and the manager lets the user resize and maximise it. Run with
// QT_SCALE_FACTOR=2 and 1 on a 1366 x 768 screen; exits 0 when every check holds.
#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <cstdio>
#include <string>

#include "certified/solve_run.h"
#include "exact/whole_quantities.h"
#include "planner/explanation_text.h"
#include "planner/plan_explanation.h"
#include "qt/application.h"
#include "runtime/decimal_separator.h"
#include "support/text_grid.h"
#include "window/report_box.h"
#include "window/screen_checks.h"

using namespace screen_checks;

namespace {

class SquarePicture final : public QWidget {
 public:
  SquarePicture() {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
  }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return width; }
  QSize sizeHint() const override { return {600, 600}; }
};

// The ten-product explanation: the longest details there are.
ReportContent TenProducts() {
  platform::SetDecimalSeparator(',');
  testing_support::TextGrid grid(10);
  for (int i = 1; i <= 10; ++i) {
    grid.Set(i, 1, std::to_string(10 + 7 * i));
    grid.Set(i, 2, std::to_string(200 + 37 * i));
    grid.Set(i, 3, std::to_string(150 + 53 * i));
    grid.Set(i, 3 + i, std::to_string(40 + 3 * i));
  }
  testing_support::RecordedMessages messages;
  const certified::SolveRunResult run = certified::SolveRun(grid, messages);
  const planner::PlanExplanation e =
      planner::ExplainPlan(run.plan.Problem(), run.plan.exact, run.quantities);
  // A picture above the details, as tall as it is wide, like the window's plane of two products.
  ReportContent content{{}, planner::ExplanationText(e, ','), [] { return new SquarePicture; }};
  content.comparison = planner::ComparePlans(e);
  if (content.comparison) content.line = planner::ComparisonText(*content.comparison, ',');
  return content;
}

}  // namespace

int main(int argc, char** argv) {
  TApplication application;
  application.Initialize(argc, argv);
  const ReportContent content = TenProducts();
  ReportBox box("Изделий №1 : 1 шт.\r\n", content);
  box.show();
  // As a user does, the details are opened once the box stands on the screen in its frame.
  Eventually([&] { return box.isVisible() && box.frameGeometry() != box.geometry(); });
  const QRect screen = box.screen()->availableGeometry();
  const QRect device_screen = DeviceScreen(box);
  std::printf("screen %s, scale %s\n", Describe(screen).c_str(),
              qPrintable(qEnvironmentVariable("QT_SCALE_FACTOR")));
  Check(Eventually([&] { return screen.contains(box.geometry()); }),
        "the box without its details is on the screen");

  const QRect closed = DeviceFrame(box);
  box.DetailsButton()->click();
  const auto on_screen = [&device_screen](const QRect& frame) {
    return device_screen.contains(frame);
  };
  // Opened, the box grows taller: the frame has settled once it has grown and lies on the screen.
  const QRect open = SettledFrame(box, [&](const QRect& frame) {
    return frame.height() > closed.height() && on_screen(frame);
  });
  Check(device_screen.contains(open), "with its details open the box " + Describe(open) +
                                          " lies within the screen " + Describe(device_screen));
  Check(
      Eventually([&] { return box.DetailsView()->isVisible() && box.DetailsView()->height() > 0; }),
      "the details are in view");
  Check(Eventually([&] {
          return box.Picture() != nullptr && box.Picture()->isVisible() &&
                 box.Picture()->visibleRegion().boundingRect().height() >=
                     3 * box.fontMetrics().lineSpacing();
        }),
        "the picture is in view, at least three lines of it");
  const auto lines = [&box] {
    return box.DetailsView()->viewport()->height() /
           QFontMetrics(box.DetailsView()->font()).lineSpacing();
  };
  if (screen.height() >= 600) {
    Eventually([&] { return lines() >= 24; });
    Check(lines() >= 24, std::to_string(lines()) + " lines in view");
  }
  Check(Eventually([&] { return AllowedActions(box).contains("_NET_WM_ACTION_RESIZE"); }),
        "the window manager lets the user resize it");
  Check(Eventually([&] { return AllowedActions(box).contains("_NET_WM_ACTION_MAXIMIZE_VERT"); }),
        "the window manager lets the user maximise it");

  // The picture is never squeezed: what its room does not show, it scrolls to.
  QWidget* picture = box.Picture();
  auto* area = qobject_cast<QScrollArea*>(picture->parentWidget()->parentWidget());
  Check(area != nullptr && picture->height() >= picture->heightForWidth(picture->width()) - 1,
        "the whole picture can be reached by scrolling: " + std::to_string(picture->height()) +
            " of " + std::to_string(picture->heightForWidth(picture->width())) + " px, in " +
            std::to_string(area != nullptr ? area->viewport()->height() : 0) + " px of room");
  const int room = area != nullptr ? area->viewport()->height() : 0;
  const int picture_height = picture->height();

  box.showMaximized();
  const QRect maximised = SettledFrame(box, [&](const QRect& frame) {
    return box.isMaximized() && on_screen(frame) && frame.height() >= open.height();
  });
  Check(
      box.isMaximized() && device_screen.contains(maximised) && maximised.height() >= open.height(),
      "maximised " + Describe(maximised) + ", within the screen");
  const bool more_room = Eventually([&] {
    return area != nullptr &&
           (area->viewport()->height() > room || picture->height() > picture_height);
  });
  Check(more_room, "maximised, the picture has more room: " +
                       std::to_string(area != nullptr ? area->viewport()->height() : 0) +
                       " px from " + std::to_string(room) + ", the picture " +
                       std::to_string(picture->height()) + " px from " +
                       std::to_string(picture_height));
  box.showNormal();
  Check(on_screen(SettledFrame(
            box, [&](const QRect& frame) { return !box.isMaximized() && on_screen(frame); })),
        "restored within the screen");
  box.close();
  application.Finalize();
  return Failures() == 0 ? 0 : 1;
}
