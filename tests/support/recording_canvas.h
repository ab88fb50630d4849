// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "planner/picture_canvas.h"

namespace testing_support {

// A surface that draws nothing and keeps what was asked of it: the points of every shape, line
// and text, so that a test can check where they went and that every figure was finite. Fonts
// measure a fixed width per character.
class RecordingCanvas final : public planner::PictureCanvas {
 public:
  struct Shape {
    std::vector<planner::CanvasPoint> points;
    planner::Ink ink;
  };
  void FillPolygon(const std::vector<planner::CanvasPoint>& points, planner::Ink ink,
                   double opacity) override;
  void StrokeLine(planner::CanvasPoint from, planner::CanvasPoint to, planner::Ink ink,
                  double width, bool dashed) override;
  void Text(planner::CanvasPoint at, const std::string& text, double anchor,
            planner::Ink ink) override;
  double TextWidth(const std::string& text) override;
  double LineHeight() override { return 14; }

  std::vector<Shape> fills;
  std::vector<Shape> lines;
  std::vector<std::string> texts;
  // Every coordinate of every call so far was a finite number.
  bool AllFinite() const { return all_finite_; }
  std::size_t Calls() const { return fills.size() + lines.size() + texts.size(); }
  // The texts joined by spaces, as one line.
  std::string Joined() const;

 private:
  void See(planner::CanvasPoint p);
  bool all_finite_ = true;
};

}  // namespace testing_support
