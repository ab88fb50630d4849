// SPDX-License-Identifier: MIT
#include "support/recording_canvas.h"

#include <cmath>

namespace testing_support {

// Stands in for a real drawing surface by storing what is drawn, so tests can inspect it. Points
// pass through See, which clears all_finite_ at the first infinite or NaN coordinate, and later
// good points do not set it again.
void RecordingCanvas::See(planner::CanvasPoint p) {
  all_finite_ = all_finite_ && std::isfinite(p.x) && std::isfinite(p.y);
}

void RecordingCanvas::FillPolygon(const std::vector<planner::CanvasPoint>& points, planner::Ink ink,
                                  double opacity) {
  for (const planner::CanvasPoint& p : points) See(p);
  all_finite_ = all_finite_ && std::isfinite(opacity);
  fills.push_back({points, ink});
}

void RecordingCanvas::StrokeLine(planner::CanvasPoint from, planner::CanvasPoint to,
                                 planner::Ink ink, double width, bool) {
  See(from);
  See(to);
  // The width is checked but not stored, and the unnamed last argument is ignored.
  all_finite_ = all_finite_ && std::isfinite(width);
  lines.push_back({{from, to}, ink});
}

void RecordingCanvas::Text(planner::CanvasPoint at, const std::string& text, double, planner::Ink) {
  See(at);
  texts.push_back(text);
}

double RecordingCanvas::TextWidth(const std::string& text) {
  // Bytes stand for characters: Cyrillic text measures twice as wide, which is no harm here.
  return 7.0 * static_cast<double>(text.size());
}

std::string RecordingCanvas::Joined() const {
  std::string joined;
  // A space goes in once something has been joined, so texts appear in drawing order with no
  // leading space.
  for (const std::string& text : texts) joined += (joined.empty() ? "" : " ") + text;
  return joined;
}

}  // namespace testing_support
