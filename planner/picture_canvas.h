// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace planner {

// A point on the drawing surface, in its own units (pixels or points), y downwards.
struct CanvasPoint {
  double x = 0, y = 0;
};

// What a mark means; each surface picks its colour for it (the window from its palette). Meaning
// never rests on colour alone: the layout adds labels, patterns and shapes.
enum class Ink {
  kText,    // labels, axes, outlines
  kMuted,   // grid lines, the view's frame, whole-unit points
  kRegion,  // the plans that fit
  kPlan,    // the report's plan and its bars
  kBest,    // the best whole-unit plan and its bars
  kLimit,   // a shop that limits the plan, the optimum
};

// The few operations the pictures are drawn with, so that the window and the console's files
// draw the same picture from one layout.
class PictureCanvas {
 public:
  virtual ~PictureCanvas() = default;
  virtual void FillPolygon(const std::vector<CanvasPoint>& points, Ink ink, double opacity) = 0;
  virtual void StrokeLine(CanvasPoint from, CanvasPoint to, Ink ink, double width, bool dashed) = 0;
  // Text with its left end (anchor 0), centre (0.5) or right end (1) at the point, centred on it
  // vertically.
  virtual void Text(CanvasPoint at, const std::string& text, double anchor, Ink ink) = 0;
  virtual double TextWidth(const std::string& text) = 0;
  virtual double LineHeight() = 0;
};

}  // namespace planner
