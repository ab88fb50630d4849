// SPDX-License-Identifier: MIT
#include "qt/caption_width.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

void WidenToCaption(QMessageBox& box) {
  const QFontMetrics metrics(box.font());
  // Caption bars draw a bolder, larger face, and three buttons of about a line's height each.
  const int width = metrics.horizontalAdvance(box.windowTitle()) * 3 / 2 + 6 * metrics.height();
  auto* layout = qobject_cast<QGridLayout*>(box.layout());
  if (layout == nullptr) return;
  // QMessageBox sizes itself from its layout's minimum each time it shows.
  layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  layout->rowCount(), 0, 1, layout->columnCount());
}
