// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

// Watches for modal boxes while a test drives the window, message boxes and report boxes alike,
// records each one and closes it with Enter, as a user would.
class BoxWatcher : public QObject {
  Q_OBJECT

 public:
  struct Box {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString line;     // a report box's line to act on
    QString details;  // shown details, after on_box
    int width = 0;
    bool ok_has_focus = false;  // when the box opened
    QRect frame;                // after on_box
  };

  BoxWatcher();
  std::vector<Box> boxes;
  // Run on each box before it is recorded and closed.
  std::function<void(QDialog*)> on_box;
  // The button a question box gets pressed.
  QString answer = QStringLiteral("Да");

 private slots:
  void CloseActiveBox();

 private:
  QTimer timer_;
};
