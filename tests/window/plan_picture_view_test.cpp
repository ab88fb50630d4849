// SPDX-License-Identifier: MIT
// The pictures as the window paints them, on the offscreen platform, at the scale the run sets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScrollArea>
#include <string>
#include <vector>

#include "certified/solve_run.h"
#include "planner/plan_explanation.h"
#include "planner/plan_picture.h"
#include "runtime/decimal_separator.h"
#include "support/text_grid.h"
#include "window/plan_picture_view.h"

namespace {

planner::PlanPicture PictureOf(const std::vector<testing_support::ProductTexts>& products) {
  platform::SetDecimalSeparator('.');
  testing_support::TextGrid grid(products);
  testing_support::RecordedMessages messages;
  const certified::SolveRunResult run = certified::SolveRun(grid, messages);
  const exact::ExactProblem problem = run.plan.Problem();
  const planner::PlanExplanation e = planner::ExplainPlan(problem, run.plan.exact, run.quantities);
  return planner::BuildPlanPicture(problem, run.plan.exact, e, '.');
}

planner::PlanPicture TwoProductPicture() {
  return PictureOf({{"3", "25", "50", "40"}, {"5", "50", "20", "25"}});
}

// The widget painted into an image at its screen's scale, and a reader of its pixels in the
// widget's own coordinates.
struct Painted {
  QImage image;
  double scale;
  QColor At(double x, double y) const {
    return image.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
  }
};

Painted Paint(PlanPictureView& view) {
  view.resize(700, view.heightForWidth(700));
  const QPixmap pixmap = view.grab();
  return {pixmap.toImage(), pixmap.devicePixelRatio()};
}

TEST(PlanPictureView, TheOptimumAndTheLimitingBarsAreWhereTheLayoutPutThem) {
  PlanPictureView view(TwoProductPicture());
  const Painted painted = Paint(view);
  // Drawn at the screen's full resolution, not scaled up from a smaller image.
  EXPECT_EQ(painted.image.width(), static_cast<int>(700 * qApp->devicePixelRatio()));
  const QColor highlight = view.palette().color(QPalette::Highlight);
  const planner::PictureGeometry& geometry = view.Geometry();
  ASSERT_TRUE(geometry.optimum);
  EXPECT_EQ(painted.At(geometry.optimum->x, geometry.optimum->y).rgb(), highlight.rgb());

  // Stamping limits the plan at 96 % of its capacity: its bar, in the limiting colour, ends there.
  ASSERT_EQ(geometry.bars.size(), 4u);
  const planner::PictureGeometry::Bar& stamping = geometry.bars[0];
  const double middle = stamping.top + stamping.thickness / 2;
  EXPECT_NEAR((stamping.end - stamping.zero) / (stamping.hundred - stamping.zero), 0.96, 1e-9);
  EXPECT_EQ(painted.At(stamping.end - 2, middle).rgb(), highlight.rgb());
  EXPECT_EQ(painted.At((stamping.zero + stamping.end) / 2, middle).rgb(), highlight.rgb());
  EXPECT_NE(painted.At(stamping.end + 3, middle).rgb(), highlight.rgb());
  // Assembly line 1 does not limit it: another colour.
  const planner::PictureGeometry::Bar& line = geometry.bars[2];
  EXPECT_NE(painted.At((line.zero + line.end) / 2, line.top + line.thickness / 2).rgb(),
            highlight.rgb());
}

TEST(PlanPictureView, ItsDescriptionStatesTheFactsInWords) {
  PlanPictureView view(TwoProductPicture());
  const QString description = view.accessibleDescription();
  EXPECT_TRUE(description.contains(QStringLiteral("Штамповка 96.0\u00A0%")))
      << description.toStdString();
  EXPECT_TRUE(description.contains(QStringLiteral("ограничивает план")));
  EXPECT_TRUE(description.contains(QStringLiteral("(18.75; 12.50)"))) << description.toStdString();
  EXPECT_EQ(view.focusPolicy(), Qt::StrongFocus);
}

// Planes whose view lies beyond the doubles: the report box's scroll area measures and paints
// them as it does any picture, and the sentence stands where the plane would.
TEST(PlanPictureView, APlaneBeyondTheDoublesIsMeasuredAndPaintedWithItsSentence) {
  const std::string long_tail = "-100." + std::string(304, '0') + "1";
  const std::string tiny_tail = "50." + std::string(339, '0') + "1";
  const std::vector<std::vector<testing_support::ProductTexts>> grids = {
      {{"0", "0", "0", "1.7e308"}, {"1", "50", "0", "10"}},
      {{"1", "50", "100", "10"}, {"1", "-50", long_tail, "10"}},
      {{"1", "50", "0", tiny_tail}, {"-1", "-1", "0", "0"}}};
  for (const auto& grid : grids) {
    QScrollArea area;
    area.setWidgetResizable(true);
    auto* view = new PlanPictureView(PictureOf(grid));
    area.setWidget(view);
    area.resize(720, 400);
    area.show();
    QApplication::processEvents();
    EXPECT_GT(view->heightForWidth(700), 0);
    EXPECT_FALSE(Paint(*view).image.isNull());
    EXPECT_TRUE(
        view->accessibleDescription().contains(QString::fromUtf8(planner::kPlaneNotDrawable)))
        << view->accessibleDescription().toStdString();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
