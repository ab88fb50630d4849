// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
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
  };

  BoxWatcher();
  std::vector<Box> boxes;

 private slots:
  void CloseActiveBox();

 private:
  QTimer timer_;
};
