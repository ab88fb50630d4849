// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <functional>

// Looks for an open popup menu every 20 ms from whatever event loop runs, a menu's own included,
// and hands it to on_menu once it is there; nullptr after ten seconds without one.
class PopupMenuWatch {
 public:
  explicit PopupMenuWatch(std::function<void(QMenu*)> on_menu) {
    look_.setInterval(20);
    QObject::connect(&look_, &QTimer::timeout, [this, on_menu = std::move(on_menu)] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr && ++looks_ < 500) return;
      look_.stop();
      on_menu(menu);
    });
  }
  void Start() { look_.start(); }
  bool Watching() const { return look_.isActive(); }

 private:
  QTimer look_;
  int looks_ = 0;
};
