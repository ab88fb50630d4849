// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <optional>

#include "planner/picture_layout.h"
#include "planner/plan_picture.h"

// The pictures of a plan, drawn with Qt's painter across the widget's width and as tall as they
// need, in the palette's colours, so that a dark theme works. A screen reader gets the same facts
// in words from its accessible description.
class PlanPictureView final : public QWidget {
  Q_OBJECT

 public:
  explicit PlanPictureView(planner::PlanPicture picture, QWidget* parent = nullptr);

  // Rings the vertex of the simplex method's path on the plane, or none.
  void SetCurrentVertex(std::optional<std::size_t> vertex);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  // Where the last paint put the marks, in the widget's coordinates.
  const planner::PictureGeometry& Geometry() const { return geometry_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  planner::PlanPicture picture_;
  planner::PictureGeometry geometry_;
};
