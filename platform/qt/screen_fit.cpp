// SPDX-License-Identifier: MIT
#include "qt/screen_fit.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

// Fits a window by measuring its frame, shrinking the client area where allowed, then clamping the
// framed rectangle to the available area. RefitOnceFramed repeats this on timers, since a frame
// added later by the window manager changes the measured margins.
void FitToScreen(QWidget* window, bool centre, bool shrink) {
  const QScreen* screen =
      window->screen() != nullptr ? window->screen() : QApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  // The manager's borders are whole device pixels; scaled to logical ones they may come out a
  // pixel short on each edge, which the room and the placing leave for.
  const int slack = window->devicePixelRatioF() > 1.0 ? 1 : 0;
  const QRect inner = window->geometry();
  const QRect outer = window->frameGeometry();
  const QMargins frame(inner.left() - outer.left() + slack, inner.top() - outer.top() + slack,
                       outer.right() - inner.right() + slack,
                       outer.bottom() - inner.bottom() + slack);
  const QSize room(available.width() - frame.left() - frame.right(),
                   available.height() - frame.top() - frame.bottom());
  if (shrink && (window->width() > room.width() || window->height() > room.height())) {
    window->resize(window->size().boundedTo(room));
  }
  QRect placed = window->frameGeometry();
  if (centre) placed.moveCenter(available.center());
  const QRect inside = available.adjusted(0, 0, -2 * slack, -2 * slack);
  // Right and bottom are clamped before left and top, so an oversized window keeps its top left
  // corner in reach: in an area from 0 to 1919, a frame 2000 wide goes to left -80, then back to
  // 0.
  placed.moveRight(std::min(placed.right(), inside.right()));
  placed.moveBottom(std::min(placed.bottom(), inside.bottom()));
  placed.moveLeft(std::max(placed.left(), inside.left()));
  placed.moveTop(std::max(placed.top(), inside.top()));
  window->move(placed.topLeft());
}

void RefitOnceFramed(QWidget* window, bool shrink) {
  for (const int delay : {0, 100, 300, 1000, 3000}) {
    // The window is the timer's context object, so destroying it cancels the calls still pending.
    QTimer::singleShot(delay, window, [window, shrink] {
      if (window->isVisible() && !window->isMaximized() && !window->isMinimized())
        FitToScreen(window, false, shrink);
    });
  }
}
