// SPDX-License-Identifier: MIT
#include "window/box_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

BoxWatcher::BoxWatcher() {
  connect(&timer_, &QTimer::timeout, this, &BoxWatcher::CloseActiveBox);
  timer_.start(5);
}

void BoxWatcher::CloseActiveBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return;
  QAbstractButton* ok = box->button(QMessageBox::Ok);
  const bool ok_has_focus = box->focusWidget() == static_cast<QWidget*>(ok) &&
                            static_cast<QAbstractButton*>(box->defaultButton()) == ok;
  if (on_box) on_box(box);
  boxes.push_back({box->text(), box->windowTitle(), box->icon(), box->detailedText(), box->width(),
                   ok_has_focus});
  // An action may have moved the focus onto another button, which Enter would press.
  if (on_box)
    box->button(QMessageBox::Ok)->click();
  else
    QTest::keyClick(box, Qt::Key_Enter);
}
