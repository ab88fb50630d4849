// SPDX-License-Identifier: MIT
#include "window/plan_picture_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace {

// Room around the pictures, in pixels.
constexpr int kMargin = 8;

// Maps the layout's inks to palette roles, so that the colours follow the widget's theme. kRegion
// and kLimit share one role, so colour alone does not tell them apart.
QColor InkColour(const QPalette& palette, planner::Ink ink) {
  switch (ink) {
    case planner::Ink::kText:
      return palette.color(QPalette::WindowText);
    case planner::Ink::kMuted:
      return palette.color(QPalette::PlaceholderText);
    case planner::Ink::kRegion:
    case planner::Ink::kLimit:
      return palette.color(QPalette::Highlight);
    case planner::Ink::kPlan:
      return palette.color(QPalette::Link);
    case planner::Ink::kBest:
      return palette.color(QPalette::LinkVisited);
  }
  // With no default label above, a compiler can warn about an enumerator added without a case; a
  // value outside the enumeration ends here, in the text colour.
  return palette.color(QPalette::WindowText);
}

// The layout's operations on a painter; without one it only measures, with the widget's font.
class PainterCanvas final : public planner::PictureCanvas {
 public:
  // painter may be null, for measuring: the drawing calls then return at once, while TextWidth and
  // LineHeight still answer from the font. A painter that is given must outlive the canvas.
  PainterCanvas(QPainter* painter, const QFont& font, const QPalette& palette)
      : painter_(painter), metrics_(font), palette_(palette) {}

  void FillPolygon(const std::vector<planner::CanvasPoint>& points, planner::Ink ink,
                   double opacity) override {
    // Fewer than three points enclose no area.
    if (painter_ == nullptr || points.size() < 3) return;
    QPolygonF polygon;
    for (const planner::CanvasPoint& p : points) polygon << QPointF(p.x, p.y);
    QColor colour = InkColour(palette_, ink);
    colour.setAlphaF(static_cast<float>(opacity));
    // The pen and brush stay set on the painter between calls. Without NoPen the polygon would be
    // outlined with the pen of the last line or text.
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(colour);
    painter_->drawPolygon(polygon);
  }
  void StrokeLine(planner::CanvasPoint from, planner::CanvasPoint to, planner::Ink ink,
                  double width, bool dashed) override {
    if (painter_ == nullptr) return;
    QPen pen(InkColour(palette_, ink), width, dashed ? Qt::DashLine : Qt::SolidLine);
    painter_->setPen(pen);
    painter_->drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
  }
  void Text(planner::CanvasPoint at, const std::string& text, double anchor,
            planner::Ink ink) override {
    if (painter_ == nullptr) return;
    const QString shown = QString::fromStdString(text);
    painter_->setPen(InkColour(palette_, ink));
    // anchor is the share of the text's width left of at.x: 0 starts the text there, 1 ends it
    // there. A text 40 wide at x = 100 with anchor 0.5 starts at 80.
    const double x = at.x - anchor * metrics_.horizontalAdvance(shown);
    // drawText takes the baseline, while at.y is the middle of the line. With ascent 12 and
    // descent 4 the baseline lies 4 below at.y, and the text reaches from 8 above it to 8 below.
    painter_->drawText(QPointF(x, at.y + (metrics_.ascent() - metrics_.descent()) / 2), shown);
  }
  double TextWidth(const std::string& text) override {
    return metrics_.horizontalAdvance(QString::fromStdString(text));
  }
  double LineHeight() override { return metrics_.height(); }

 private:
  QPainter* painter_;
  QFontMetricsF metrics_;
  QPalette palette_;
};

}  // namespace

PlanPictureView::PlanPictureView(planner::PlanPicture picture, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)) {
  setAccessibleName(QStringLiteral("Рисунок плана"));
  // The parameter has been moved from by now, so the member is read.
  setAccessibleDescription(QString::fromStdString(picture_.description));
  setToolTip(QString::fromStdString(picture_.description));
  setFocusPolicy(Qt::StrongFocus);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void PlanPictureView::SetCurrentVertex(std::optional<std::size_t> vertex) {
  // Repaints only when the ring really moves; without a plane there is nothing to ring.
  if (!picture_.plane || picture_.plane->current == vertex) return;
  picture_.plane->current = vertex;
  update();
}

// Lays the pictures out without a painter, over the same inner width that paintEvent uses; if the
// two differed, the height would not fit what is drawn. Rounded up so that no part of a pixel is
// cut off: 200.3 gives 201 + 16 = 217.
int PlanPictureView::heightForWidth(int width) const {
  PainterCanvas metrics(nullptr, font(), palette());
  return static_cast<int>(
             std::ceil(planner::PlanPictureHeight(picture_, metrics, width - 2 * kMargin))) +
         2 * kMargin;
}

QSize PlanPictureView::sizeHint() const {
  const int width = 40 * fontMetrics().averageCharWidth() + 300;
  return {width, heightForWidth(width)};
}

void PlanPictureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(font());
  painter.translate(kMargin, kMargin);
  PainterCanvas canvas(&painter, font(), palette());
  // The marks come back relative to the translated origin, so the loops below add kMargin to give
  // Geometry() in the widget's coordinates. Each paint replaces the whole geometry, so the shift
  // never adds up.
  geometry_ = planner::DrawPlanPicture(picture_, canvas, width() - 2 * kMargin);
  painter.resetTransform();
  if (geometry_.optimum) {
    geometry_.optimum->x += kMargin;
    geometry_.optimum->y += kMargin;
  }
  for (planner::CanvasPoint& point : geometry_.path) {
    point.x += kMargin;
    point.y += kMargin;
  }
  for (planner::PictureGeometry::Bar& bar : geometry_.bars) {
    bar.top += kMargin;
    bar.zero += kMargin;
    bar.end += kMargin;
    bar.hundred += kMargin;
  }
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle on the right and at the bottom;
    // without the -1 those sides would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}
