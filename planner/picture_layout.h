// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <vector>

#include "planner/picture_canvas.h"
#include "planner/plan_picture.h"

namespace planner {

// Where the layout put what a test or a caller looks for.
struct PictureGeometry {
  double width = 0, height = 0;
  std::optional<CanvasPoint> optimum;  // the fractional optimum's marker, where there is one
  struct Bar {
    double top = 0, thickness = 0;  // of the report's bar; the best plan's lies below it
    double zero = 0, end = 0;       // where 0 % and the report's load lie across
    double hundred = 0;             // the 100 % line
  };
  std::vector<Bar> bars;          // one a shop, stamping first
  std::vector<CanvasPoint> path;  // the simplex method's path, a point a vertex
};

// Draws the pictures across the given width, as tall as they need: with two products the plane
// above the loads, otherwise the loads alone; no loads where the picture has none. Returns where
// things went, the height included.
PictureGeometry DrawPlanPicture(const PlanPicture& picture, PictureCanvas& canvas, double width);

// The height DrawPlanPicture takes, measured with the canvas's fonts and nothing drawn.
double PlanPictureHeight(const PlanPicture& picture, PictureCanvas& metrics, double width);

}  // namespace planner
