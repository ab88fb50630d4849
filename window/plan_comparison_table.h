// SPDX-License-Identifier: MIT
#pragma once

#include <QTableWidget>

#include "planner/explanation_text.h"

// The plan above and the plan to act on, side by side: a row per product and one of profits. A
// product whose quantity differs is bold and marked "◀", not told by colour alone. Read-only;
// Tab reaches it and the arrows move through it, so that a screen reader reads each cell.
class PlanComparisonTable final : public QTableWidget {
  Q_OBJECT

 public:
  PlanComparisonTable(const planner::PlanComparison& comparison, char separator,
                      QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
};
