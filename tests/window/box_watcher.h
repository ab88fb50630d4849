// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

// Watches for modal message boxes while a test drives the window, records each one and closes
// it with Enter, as a user would.
class BoxWatcher : public QObject {
  Q_OBJECT

 public:
  struct Box {
    QString text;
    QString title;
    QMessageBox::Icon icon;
    QString details;  // after on_box
    int width = 0;
    bool ok_has_focus = false;  // when the box opened
  };

  BoxWatcher();
  std::vector<Box> boxes;
  // Run on each box before it is recorded and closed.
  std::function<void(QMessageBox*)> on_box;

 private slots:
  void CloseActiveBox();

 private:
  QTimer timer_;
};
