// SPDX-License-Identifier: MIT
#include "planner/picture_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "exact/number_text.h"
#include "planner/text_wrap.h"

namespace planner {

namespace {

// Forwards the fonts' measures and draws nothing.
class MeasuringCanvas final : public PictureCanvas {
 public:
  // Keeps only a reference, so the measuring canvas must not outlive the canvas whose fonts it
  // asks.
  explicit MeasuringCanvas(PictureCanvas& metrics) : metrics_(metrics) {}
  // The drawing calls can be empty because the layout gets its positions from text widths and the
  // line height alone, never from what was drawn.
  void FillPolygon(const std::vector<CanvasPoint>&, Ink, double) override {}
  void StrokeLine(CanvasPoint, CanvasPoint, Ink, double, bool) override {}
  void Text(CanvasPoint, const std::string&, double, Ink) override {}
  double TextWidth(const std::string& text) override { return metrics_.TextWidth(text); }
  double LineHeight() override { return metrics_.LineHeight(); }

 private:
  PictureCanvas& metrics_;
};

// A rational beyond the largest double becomes an infinity, which is why later steps test with
// isfinite before they draw.
double ToDouble(const mpq_class& value) {
  return exact::NearestDouble(value);
}

// A figure for a label: whole where it is whole, else with up to two decimals, in the program's
// separator.
std::string Label(double value, char separator) {
  // Doubles of this size lie at least 0.125 apart, so two decimals would say little; the general
  // format keeps the label short. Infinities take this branch too.
  if (std::fabs(value) >= 1e15) {
    return exact::DoubleText(value, std::chars_format::general, 3, separator);
  }
  if (value == std::round(value)) {
    return exact::DoubleText(value, std::chars_format::fixed, 0, separator);
  }
  std::string label = exact::DoubleText(value, std::chars_format::fixed, 2, separator);
  while (label.back() == '0') label.pop_back();
  return label;
}

// A tick step of 1, 2 or 5 times a power of ten, giving about five ticks over the span.
double TickStep(double span) {
  // The step is at least span / 5 and at most 2.5 times that, so a span holds two to five steps.
  // For a span of 130, rough is 26 and power 10; 10 and 20 fall short, so the step is 50 and the
  // ticks are 0, 50 and 100. The span must be positive for the logarithm.
  const double rough = span / 5;
  const double power = std::pow(10, std::floor(std::log10(rough)));
  for (const double m : {1.0, 2.0, 5.0}) {
    if (m * power >= rough) return m * power;
  }
  // Reached when rough is over five powers: a span of 300 gives rough 60 and power 10, so the step
  // is 100.
  return 10 * power;
}

// The ticks 0, step, 2 step, ... up to the span; a count bounds them whatever the doubles do.
std::vector<double> Ticks(double span, double step) {
  constexpr int kMostTicks = 20;
  std::vector<double> ticks;
  for (int i = 0; i <= kMostTicks; ++i) {
    const double at = i * step;
    // The small slack keeps a last tick that rounding puts just past the span, as with 3 * 0.1
    // against 0.3. Written as a negation, the test also ends the loop on a NaN.
    if (!(at <= span * (1 + 1e-12))) break;
    ticks.push_back(at);
  }
  return ticks;
}

// The canvas has no circle operation, so a circle is a polygon of 16 corners, 22.5 degrees apart,
// that can be filled and outlined like the other shapes.
std::vector<CanvasPoint> Circle(CanvasPoint c, double r) {
  std::vector<CanvasPoint> points;
  for (int i = 0; i < 16; ++i) {
    const double a = i * M_PI / 8;
    points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return points;
}

std::vector<CanvasPoint> Square(CanvasPoint c, double r) {
  return {{c.x - r, c.y - r}, {c.x + r, c.y - r}, {c.x + r, c.y + r}, {c.x - r, c.y + r}};
}

// Here r is half a diagonal, while in Square it is half a side; with equal r the diamond has half
// the square's area, and callers pass a larger r for it.
std::vector<CanvasPoint> Diamond(CanvasPoint c, double r) {
  return {{c.x, c.y - r}, {c.x + r, c.y}, {c.x, c.y + r}, {c.x - r, c.y}};
}

void Outline(PictureCanvas& canvas, const std::vector<CanvasPoint>& points, Ink ink, double width) {
  // The remainder joins the last point back to the first, so callers pass each corner once. An
  // empty list draws nothing.
  for (std::size_t i = 0; i < points.size(); ++i) {
    canvas.StrokeLine(points[i], points[(i + 1) % points.size()], ink, width, false);
  }
}

void Marker(PictureCanvas& canvas, const std::vector<CanvasPoint>& shape, Ink ink) {
  // The fill comes first; in the other order it would cover the inner half of the outline.
  canvas.FillPolygon(shape, ink, 1.0);
  Outline(canvas, shape, Ink::kText, 1.0);
}

// The part of the segment inside a convex polygon (Cyrus and Beck); nothing where it misses.
std::optional<std::pair<CanvasPoint, CanvasPoint>> ClipToConvex(
    CanvasPoint a, CanvasPoint b, const std::vector<CanvasPoint>& polygon) {
  // The part still inside runs from t0 to t1, as fractions of the way from a to b. Each edge can
  // only narrow it. For a from (-5, 5) to (15, 5) and a square from 0 to 10, the left edge raises
  // t0 to 5/20 = 0.25 and the right edge lowers t1 to 15/20 = 0.75, leaving (0, 5) to (10, 5).
  double t0 = 0, t1 = 1;
  // The polygon's orientation: its signed area.
  double area = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const CanvasPoint& p = polygon[i];
    const CanvasPoint& q = polygon[(i + 1) % polygon.size()];
    area += p.x * q.y - q.x * p.y;
  }
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const CanvasPoint& p = polygon[i];
    const CanvasPoint& q = polygon[(i + 1) % polygon.size()];
    // Inside lies where the cross product has the area's sign.
    const double ex = q.x - p.x, ey = q.y - p.y;
    // Multiplying by the sign makes positive mean inside for either winding, so callers need not
    // care that the mapping turns y over and with it the order of the corners.
    const double sign = area > 0 ? 1 : -1;
    const double at_a = sign * (ex * (a.y - p.y) - ey * (a.x - p.x));
    const double along = sign * (ex * (b.y - a.y) - ey * (b.x - a.x));
    // The segment runs parallel to this edge: it is either wholly outside or not limited by it. An
    // edge of no length, from a repeated corner, also lands here with at_a zero and is passed
    // over, which avoids a division by zero.
    if (along == 0) {
      if (at_a < 0) return std::nullopt;
      continue;
    }
    const double t = -at_a / along;
    // A positive value means the segment is heading inwards across this edge, so the crossing is
    // an entry; a negative one makes it an exit.
    if (along > 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return std::nullopt;
  }
  const auto at = [&](double t) {
    return CanvasPoint{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
  };
  return std::make_pair(at(t0), at(t1));
}

// Diagonal stripes across a convex polygon: a pattern that tells the region without colour.
void Hatch(PictureCanvas& canvas, const std::vector<CanvasPoint>& polygon, Ink ink, double gap) {
  // Fewer than three corners enclose nothing, and an empty list has no first corner to read below.
  if (polygon.size() < 3) return;
  double left = polygon[0].x, right = left, top = polygon[0].y, bottom = top;
  for (const CanvasPoint& p : polygon) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  constexpr int kMostStripes = 10000;
  // A stripe climbs to the right at 45 degrees and so spans the polygon's height across as well.
  // The first starts that far left of it: for a box 100 wide and 60 high with left at 0, at -60,
  // its upper end just reaching the top left corner.
  const double first = left - (bottom - top);
  for (int i = 0; i < kMostStripes; ++i) {
    // Each start is computed from the index, so rounding errors do not add up; the gap is measured
    // along the horizontal.
    const double c = first + i * gap;
    if (!(c <= right)) break;
    const CanvasPoint a{c, bottom}, b{c + (bottom - top), top};
    if (const auto part = ClipToConvex(a, b, polygon)) {
      canvas.StrokeLine(part->first, part->second, ink, 0.6, false);
    }
  }
}

// Words laid in lines no wider than width.
std::vector<std::string> Wrap(PictureCanvas& canvas, const std::string& text, double width) {
  std::vector<std::string> lines;
  // With no lines for an empty text, Sentences draws nothing and returns its y unchanged.
  if (text.empty()) return lines;
  for (const std::string_view piece :
       BrokenAtSpaces(text, [&](std::string_view piece, std::size_t) {
         return canvas.TextWidth(std::string(piece)) <= width;
       })) {
    lines.emplace_back(piece);
  }
  return lines;
}

// Turns plan quantities into canvas coordinates: y grows upwards in the plan and downwards on the
// canvas, so it is subtracted from the bottom edge. With left 50, top 20, width 300, height 180
// and a view of 100 by 60, (50, 30) goes to (200, 110). Both view sizes must be nonzero.
struct Mapping {
  double left, top, width, height;  // the plotting area
  double view_x, view_y;
  CanvasPoint operator()(double x, double y) const {
    return {left + x / view_x * width, top + height - y / view_y * height};
  }
};

// The line a1 x + a2 y = rhs within the view, as a segment.
std::optional<std::pair<CanvasPoint, CanvasPoint>> LineInView(const Mapping& map, double a1,
                                                              double a2, double rhs) {
  // Collects where the line meets the four sides of the view. A line through a corner meets two
  // sides there, so up to four points can come in, some of them equal.
  std::vector<std::pair<double, double>> ends;
  // Each axis its own slack: views of very different widths and heights must not widen each other.
  const double slack_x = 1e-9 * map.view_x, slack_y = 1e-9 * map.view_y;
  const auto keep = [&](double x, double y) {
    if (x >= -slack_x && x <= map.view_x + slack_x && y >= -slack_y && y <= map.view_y + slack_y) {
      ends.emplace_back(x, y);
    }
  };
  // A line with a2 zero is vertical and has no single crossing with the left and right sides;
  // likewise a1 zero for the bottom and top.
  if (a2 != 0) {
    keep(0, rhs / a2);
    keep(map.view_x, (rhs - a1 * map.view_x) / a2);
  }
  if (a1 != 0) {
    keep(rhs / a1, 0);
    keep((rhs - a2 * map.view_y) / a1, map.view_y);
  }
  if (ends.size() < 2) return std::nullopt;
  // Sorting puts the two extreme points first and last, whatever duplicates lie between. For x + y
  // = 10 in a 10 by 10 view, the four points are two copies each of (0, 10) and (10, 0), and the
  // ends are one of each.
  std::sort(ends.begin(), ends.end());
  return std::make_pair(map(ends.front().first, ends.front().second),
                        map(ends.back().first, ends.back().second));
}

// Sentences laid in lines across the width, from y on; returns where the next line goes.
double Sentences(PictureCanvas& canvas, const std::string& text, double width, double y) {
  for (const std::string& part : Wrap(canvas, text, width)) {
    // Text is centred vertically on its point, so y is the middle of a line and not its top.
    canvas.Text({0, y}, part, 0, Ink::kText);
    y += 1.2 * canvas.LineHeight();
  }
  return y;
}

// The shops' lines, the whole-unit plans' dots, the line of equal profit through the optimum (or
// the ray along which profit grows) and the plans' marks, on the plotting area.
void DrawPlaneMarks(const Plane& plane, const Mapping& map, PictureCanvas& canvas,
                    PictureGeometry& geometry) {
  const double line = canvas.LineHeight();
  // Each shop at full capacity, named where its line leaves the view.
  for (const PlaneLine& l : plane.lines) {
    const auto segment = LineInView(map, ToDouble(l.a1), ToDouble(l.a2), ToDouble(l.rhs));
    if (!segment) continue;
    canvas.StrokeLine(segment->first, segment->second, Ink::kText, 1.5, false);
    // The smaller y is the upper end on the canvas, and the caption goes there.
    const CanvasPoint end = segment->first.y < segment->second.y ? segment->first : segment->second;
    // In the right half the caption ends at the line and runs leftwards, in the left half it
    // starts there, so that it extends towards the middle of the plot.
    const double anchor = end.x > map.left + map.width / 2 ? 1 : 0;
    canvas.Text({end.x + (anchor == 0 ? line / 3 : -line / 3), end.y + line / 2}, l.caption, anchor,
                Ink::kText);
  }

  if (plane.whole_points) {
    for (const LatticePoint& p : *plane.whole_points) {
      canvas.FillPolygon(Circle(map(p[0].get_d(), p[1].get_d()), 1.3), Ink::kMuted, 1.0);
    }
  }

  const double p1 = ToDouble(plane.profit[0]), p2 = ToDouble(plane.profit[1]);
  if (plane.optimum) {
    const double x = ToDouble((*plane.optimum)[0]), y = ToDouble((*plane.optimum)[1]);
    // The profit at the optimum fixes which of the parallel equal-profit lines is drawn: with
    // profits 3 and 5 and an optimum at (4, 6) it is 3x + 5y = 42.
    const double level = p1 * x + p2 * y;
    if ((p1 != 0 || p2 != 0) && std::isfinite(level)) {
      if (const auto segment = LineInView(map, p1, p2, level)) {
        canvas.StrokeLine(segment->first, segment->second, Ink::kLimit, 1.5, true);
      }
    }
    geometry.optimum = map(x, y);
  } else {
    // Along the ray, from the report's plan: the profit grows without bound.
    const double rx = ToDouble(plane.ray[0]), ry = ToDouble(plane.ray[1]);
    // Measured on the canvas and not in plan units, since the two axes are scaled differently.
    // Dividing by it below makes the arrow a third of the plot's width however long the ray is;
    // the guard skips a ray with no usable length.
    const double length = std::hypot(rx / map.view_x * map.width, ry / map.view_y * map.height);
    const CanvasPoint from =
        map(static_cast<double>(plane.report_plan[0]), static_cast<double>(plane.report_plan[1]));
    if (length > 0 && std::isfinite(length)) {
      const double scale = map.width / 3 / length;
      // The vertical part changes sign because canvas y grows downwards.
      const double dx = rx / map.view_x * map.width * scale,
                   dy = -ry / map.view_y * map.height * scale;
      const CanvasPoint to{from.x + dx, from.y + dy};
      canvas.StrokeLine(from, to, Ink::kLimit, 2, false);
      const double ux = dx / std::hypot(dx, dy), uy = dy / std::hypot(dx, dy);
      canvas.FillPolygon(
          {to,
           {to.x - line * 0.8 * ux - line * 0.4 * uy, to.y - line * 0.8 * uy + line * 0.4 * ux},
           {to.x - line * 0.8 * ux + line * 0.4 * uy, to.y - line * 0.8 * uy - line * 0.4 * ux}},
          Ink::kLimit, 1.0);
      canvas.Text({to.x + line / 2, to.y}, "прибыль растёт", 0, Ink::kText);
    }
  }
  const double marker = line * 0.35;
  // The marks come after the lines and dots so as to lie on top. Where all three coincide, the
  // square's corners and the diamond's tips still show round the circle, which is drawn last.
  Marker(canvas,
         Square(map(static_cast<double>(plane.report_plan[0]),
                    static_cast<double>(plane.report_plan[1])),
                marker),
         Ink::kPlan);
  if (plane.best_whole) {
    Marker(canvas,
           Diamond(map(static_cast<double>((*plane.best_whole)[0]),
                       static_cast<double>((*plane.best_whole)[1])),
                   marker * 1.3),
           Ink::kBest);
  }
  if (geometry.optimum) Marker(canvas, Circle(*geometry.optimum, marker), Ink::kLimit);
}

// The simplex method's path: each vertex a dot with its number (the numbers of one point
// together), an arrow along each pivot that moved the plan, dashed for the exact stage's own, and
// the current vertex ringed.
void DrawPath(const Plane& plane, const Mapping& map, PictureCanvas& canvas,
              PictureGeometry& geometry) {
  if (plane.path.empty()) return;
  const double line = canvas.LineHeight();
  // One point goes in for each vertex, so an index into geometry.path is also an index into
  // plane.path; the loops below rely on it.
  for (const PathVertex& v : plane.path)
    geometry.path.push_back(map(ToDouble(v.at[0]), ToDouble(v.at[1])));
  const std::vector<CanvasPoint>& at = geometry.path;
  for (std::size_t i = 1; i < at.size(); ++i) {
    const double dx = at[i].x - at[i - 1].x, dy = at[i].y - at[i - 1].y;
    const double length = std::hypot(dx, dy);
    // The limit is twice the gap cut from each end below, so an arrow that passes it still has a
    // length above zero and keeps its direction.
    if (!(length > line * 0.6)) continue;  // a degenerate pivot stays at its point
    const double ux = dx / length, uy = dy / length;
    const double gap = line * 0.3;
    const CanvasPoint from{at[i - 1].x + gap * ux, at[i - 1].y + gap * uy};
    const CanvasPoint to{at[i].x - gap * ux, at[i].y - gap * uy};
    // The vertex an arrow arrives at decides its style, so the first vertex's own flag plays no
    // part here.
    const Ink ink = plane.path[i].exact_stage ? Ink::kBest : Ink::kText;
    canvas.StrokeLine(from, to, ink, 1.8, plane.path[i].exact_stage);
    canvas.FillPolygon(
        {to,
         {to.x - line * 0.6 * ux - line * 0.3 * uy, to.y - line * 0.6 * uy + line * 0.3 * ux},
         {to.x - line * 0.6 * ux + line * 0.3 * uy, to.y - line * 0.6 * uy - line * 0.3 * ux}},
        ink, 1.0);
  }
  std::vector<bool> labelled(at.size(), false);
  for (std::size_t i = 0; i < at.size(); ++i) {
    canvas.FillPolygon(Circle(at[i], line * 0.18), Ink::kText, 1.0);
    if (labelled[i]) continue;
    std::string label;
    for (std::size_t j = i; j < at.size(); ++j) {
      // The plane's own coordinates are compared, not the mapped points, so distinct vertices that
      // fall close together on the canvas keep separate labels. Labels 2 and 3 at one vertex
      // become "2, 3", and the later one is then skipped.
      if (plane.path[j].at != plane.path[i].at) continue;
      label += (label.empty() ? "" : ", ") + plane.path[j].label;
      labelled[j] = true;
    }
    canvas.Text({at[i].x + line * 0.4, at[i].y - line * 0.5}, label, 0, Ink::kText);
  }
  // The index is checked against the path before use, and the ring is wider than the dot so that
  // both stay visible.
  if (plane.current && *plane.current < at.size()) {
    Outline(canvas, Circle(at[*plane.current], line * 0.55), Ink::kText, 2.5);
  }
}

// The legend below the plane, from y: each mark's shape and what it stands for. Returns where
// its last row is.
double DrawPlaneLegend(const Plane& plane, PictureCanvas& canvas, double width, double y) {
  const double line = canvas.LineHeight();
  const double marker = line * 0.35;
  const double p1 = ToDouble(plane.profit[0]), p2 = ToDouble(plane.profit[1]);
  double x = 0;
  // Both helpers share x and y by reference: each places its entry, moves x past it, and starts a
  // new row when the entry would not fit.
  const auto legend = [&](const std::vector<CanvasPoint>& shape, Ink ink, const std::string& text) {
    const double w = 2 * marker + line / 2 + canvas.TextWidth(text) + line;
    // An entry that is first in its row stays there even if it is too wide, since a new row would
    // give it no more room.
    if (x > 0 && x + w > width) {
      x = 0;
      y += 1.3 * line;
    }
    std::vector<CanvasPoint> placed;
    for (const CanvasPoint& p : shape) placed.push_back({p.x + x + marker, p.y + y});
    Marker(canvas, placed, ink);
    canvas.Text({x + 2 * marker + line / 3, y}, text, 0, Ink::kText);
    x += w;
  };
  if (plane.optimum) legend(Circle({0, 0}, marker), Ink::kLimit, "наибольшая прибыль");
  legend(Square({0, 0}, marker), Ink::kPlan, "план отчёта");
  if (plane.best_whole)
    legend(Diamond({0, 0}, marker * 1.3), Ink::kBest, "лучший в целых единицах");
  const auto stroke = [&](Ink ink, bool dashed, const std::string& text) {
    if (x > 0 && x + 3 * line + canvas.TextWidth(text) > width) {
      x = 0;
      y += 1.3 * line;
    }
    canvas.StrokeLine({x, y}, {x + 2 * line, y}, ink, 1.5, dashed);
    canvas.Text({x + 2.4 * line, y}, text, 0, Ink::kText);
    x += 3 * line + canvas.TextWidth(text);
  };
  // With both profits zero no equal-profit line is drawn in the plane, so the legend does not name
  // one.
  if (plane.optimum && (p1 != 0 || p2 != 0)) stroke(Ink::kLimit, true, "равная прибыль");
  if (!plane.path.empty()) stroke(Ink::kText, false, "шаги симплекс-метода");
  if (std::any_of(plane.path.begin(), plane.path.end(),
                  [](const PathVertex& v) { return v.exact_stage; })) {
    stroke(Ink::kBest, true, "шаги точного этапа");
  }
  return y;
}

double DrawPlane(const Plane& plane, char separator, PictureCanvas& canvas, double width,
                 double top, PictureGeometry& geometry) {
  const double line = canvas.LineHeight();
  // A plane that cannot be drawn gives way to its reason in words, and the geometry gets no
  // optimum and no path.
  if (!plane.Drawn()) return Sentences(canvas, plane.not_drawn, width, top + line / 2) + line;
  canvas.Text({0, top + line / 2}, "Плоскость двух изделий: планы, которые умещаются в мощности", 0,
              Ink::kText);
  top += 1.5 * line;
  const double view_x = ToDouble(plane.view_x), view_y = ToDouble(plane.view_y);
  const double step_x = TickStep(view_x), step_y = TickStep(view_y);
  double label_width = canvas.TextWidth("0");
  // The ticks are needed before the mapping exists, because the widest figure on the vertical axis
  // sets the left margin and so the plot's width.
  const std::vector<double> ticks_x = Ticks(view_x, step_x), ticks_y = Ticks(view_y, step_y);
  for (const double y : ticks_y)
    label_width = std::max(label_width, canvas.TextWidth(Label(y, separator)));
  const double left = label_width + line;
  // The lower bound keeps the plot's width positive on a very narrow canvas, at the price of
  // reaching past the given width.
  const double plot_width = std::max(width - left - 2 * line, 4 * line);
  // With a line height of 15 and a plot 500 wide, the height is 300, inside the limits of 150 and
  // 420.
  const double plot_height = std::clamp(plot_width * 0.6, 10 * line, 28 * line);
  const Mapping map{left, top + line, plot_width, plot_height, view_x, view_y};

  std::vector<CanvasPoint> region;
  for (const PlanePoint& p : plane.region) region.push_back(map(ToDouble(p[0]), ToDouble(p[1])));
  // The region goes first so that the axes, lines and marks drawn later stay clear on top of it.
  canvas.FillPolygon(region, Ink::kRegion, 0.25);
  Hatch(canvas, region, Ink::kRegion, line * 0.6);

  // Axes, ticks and their figures.
  const CanvasPoint origin = map(0, 0);
  canvas.StrokeLine(origin, map(view_x, 0), Ink::kText, 1.2, false);
  canvas.StrokeLine(origin, map(0, view_y), Ink::kText, 1.2, false);
  for (const double x : ticks_x) {
    const CanvasPoint at = map(x, 0);
    canvas.StrokeLine(at, {at.x, at.y + line / 3}, Ink::kText, 1, false);
    canvas.Text({at.x, at.y + line}, Label(x, separator), 0.5, Ink::kText);
  }
  for (const double y : ticks_y) {
    const CanvasPoint at = map(0, y);
    canvas.StrokeLine({at.x - line / 3, at.y}, at, Ink::kText, 1, false);
    canvas.Text({at.x - line / 2, at.y}, Label(y, separator), 1, Ink::kText);
  }
  // The tick figures sit one line below the axis, this title two and the legend three; moving one
  // means moving the others.
  canvas.Text({map.left + map.width, origin.y + 2 * line}, "Изделие 1, шт.", 1, Ink::kText);
  canvas.Text({map.left, map.top - line / 2}, "Изделие 2, шт.", 0, Ink::kText);

  DrawPlaneMarks(plane, map, canvas, geometry);
  DrawPath(plane, map, canvas, geometry);
  double y = DrawPlaneLegend(plane, canvas, width, map.top + map.height + 3 * line);
  // The legend returns the middle of its last row, so this step is what puts the notes below it.
  y += 1.3 * line;
  if (plane.whole_points_cut) y = Sentences(canvas, kWholePointsCut, width, y);
  if (!plane.note.empty()) y = Sentences(canvas, plane.note, width, y);
  return y + line;
}

std::string PercentLabel(const mpq_class& value, char separator) {
  // Rounding to one decimal comes first, so 66.666 shows as 66.7 and 100.04 as plain 100.
  return Label(std::round(ToDouble(value) * 10) / 10, separator) + "\u00A0%";
}

double DrawLoads(const std::vector<ShopLoadBar>& loads, char separator, PictureCanvas& canvas,
                 double width, double top, PictureGeometry& geometry) {
  const double line = canvas.LineHeight();
  // The first bar decides the wording of the heading, while each row below tests its own best
  // load.
  const bool best = !loads.empty() && loads.front().best_whole_load;
  canvas.Text({0, top + line / 2}, "Загрузка цехов, % мощности", 0, Ink::kText);
  top += 1.4 * line;
  canvas.Text({0, top + line / 2},
              best ? "верхняя полоса — план отчёта, нижняя (светлая) — лучший в целых единицах"
                   : "полоса — план отчёта",
              0, Ink::kMuted);
  top += 1.6 * line;

  // Starting from 0 and 100 keeps both reference lines inside the scale and the divisor in the
  // mapping at 100 or more.
  double low = 0, high = 100;
  for (const ShopLoadBar& bar : loads) {
    for (const double v :
         {ToDouble(bar.report_load), bar.best_whole_load ? ToDouble(*bar.best_whole_load) : 0.0}) {
      // One extreme load may stretch the scale to -100 or 1000 but no further, so it cannot
      // flatten the other bars; its label still gives the real figure.
      low = std::min(low, std::max(v, -100.0));
      high = std::max(high, std::min(v, 1000.0));
    }
  }
  double caption_width = 0;
  for (const ShopLoadBar& bar : loads)
    caption_width = std::max(caption_width, canvas.TextWidth(bar.caption));
  const double value_width = canvas.TextWidth("1000.0\u00A0% / 1000.0\u00A0% — ограничивает");
  const double left = caption_width + line;
  const double span = std::max(width - left - value_width - line, 4 * line);
  // Linear from low to high, with values outside held at the ends. With a scale of 0 to 250, left
  // 100 and span 500, a load of 100 lands at 300.
  const auto at = [&](double percent) {
    return left + (std::clamp(percent, low, high) - low) / (high - low) * span;
  };
  const double thickness = 0.7 * line;
  // Each row leaves room for two bars even when there is no second one, so the rows are evenly
  // spaced.
  const double row = 2 * thickness + 0.8 * line;
  for (const ShopLoadBar& bar : loads) {
    const double report = ToDouble(bar.report_load);
    canvas.Text({0, top + thickness}, bar.caption, 0, Ink::kText);
    const double zero = at(0), end = at(report);
    // The zero line is not the left edge when some load is negative; such a bar runs leftwards
    // from zero, and taking the smaller and larger end keeps the corners in order.
    canvas.FillPolygon({{std::min(zero, end), top},
                        {std::max(zero, end), top},
                        {std::max(zero, end), top + thickness},
                        {std::min(zero, end), top + thickness}},
                       bar.limits ? Ink::kLimit : Ink::kPlan, 1.0);
    std::string value = PercentLabel(bar.report_load, separator);
    if (bar.best_whole_load) {
      const double best_end = at(ToDouble(*bar.best_whole_load));
      const std::vector<CanvasPoint> lower = {{std::min(zero, best_end), top + thickness},
                                              {std::max(zero, best_end), top + thickness},
                                              {std::max(zero, best_end), top + 2 * thickness},
                                              {std::min(zero, best_end), top + 2 * thickness}};
      canvas.FillPolygon(lower, Ink::kBest, 0.45);
      Outline(canvas, lower, Ink::kBest, 1);
      value += " / " + PercentLabel(*bar.best_whole_load, separator);
    }
    if (bar.limits) value += " — ограничивает";
    // The figures start beyond the end of the scale, so they line up in one column and no bar
    // reaches them.
    canvas.Text({left + span + line / 2, top + thickness}, value, 0,
                bar.limits ? Ink::kLimit : Ink::kText);
    // The end recorded is the drawn one, held to the scale, so it does not reveal how far an
    // extreme load goes past it.
    geometry.bars.push_back({top, thickness, zero, end, at(100)});
    top += row;
  }
  const double hundred = at(100);
  const double first = geometry.bars.empty() ? top : geometry.bars.front().top;
  // By now top lies 0.8 of a line below the last row's bars, so the line ends a little below them
  // and above its own figure.
  canvas.StrokeLine({hundred, first - line / 3}, {hundred, top - 0.5 * line}, Ink::kText, 1.2,
                    true);
  canvas.Text({hundred, top}, "100\u00A0%", 0.5, Ink::kText);
  canvas.StrokeLine({at(0), first - line / 3}, {at(0), top - 0.5 * line}, Ink::kMuted, 1, false);
  return top + line;
}

}  // namespace

PictureGeometry DrawPlanPicture(const PlanPicture& picture, PictureCanvas& canvas, double width) {
  PictureGeometry geometry;
  geometry.width = width;
  double top = 0;
  if (picture.plane)
    top = DrawPlane(*picture.plane, picture.separator, canvas, width, top, geometry);
  // Without loads the height is where the plane ended; with them, DrawLoads continues from that
  // point and returns the new end.
  geometry.height = picture.loads.empty()
                        ? top
                        : DrawLoads(picture.loads, picture.separator, canvas, width, top, geometry);
  return geometry;
}

double PlanPictureHeight(const PlanPicture& picture, PictureCanvas& metrics, double width) {
  MeasuringCanvas measuring(metrics);
  // Running the same layout keeps the measured height equal to the drawn one, given the same fonts
  // and width. A step that depended on anything else in the canvas would break this.
  return DrawPlanPicture(picture, measuring, width).height;
}

}  // namespace planner
