// SPDX-License-Identifier: MIT
#include "window/box_watcher.h"

#include <QApplication>
#include <QTest>

BoxWatcher::BoxWatcher() {
  connect(&timer_, &QTimer::timeout, this, &BoxWatcher::CloseActiveBox);
  timer_.start(5);
}

void BoxWatcher::CloseActiveBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return;
  boxes.push_back({box->text(), box->windowTitle(), box->icon()});
  QTest::keyClick(box, Qt::Key_Enter);
}
