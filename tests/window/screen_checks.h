// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QString>
#include <QTest>
#include <QWidget>
#include <string>

// Checks of a window under a real window manager, printed one a line; the count of those that
// failed is the test's verdict.
namespace screen_checks {

// Prints "ok: what" or "FAILED: what" and counts the failures.
void Check(bool holds, const std::string& what);
int Failures();

std::string Describe(const QRect& r);

// What the window manager allows on the window, as it tells every client.
QString AllowedActions(const QWidget& window);

// The window's frame as the X server has it, in device pixels: the window the manager put it in,
// just below the root. (Qt's own frame geometry at a fractional scale carries the rounding of the
// manager's borders.)
QRect DeviceFrame(const QWidget& window);

// The screen's available area in device pixels.
QRect DeviceScreen(const QWidget& window);

// The window's frame once it has settled where the test expects it: on a loaded machine the
// window manager places and sizes it some time after the request. At most ten seconds.
template <class Settled>
QRect SettledFrame(const QWidget& window, Settled settled) {
  QRect frame = DeviceFrame(window);
  for (int k = 0; k < 100 && !settled(frame); ++k) {
    QTest::qWait(100);
    frame = DeviceFrame(window);
  }
  return frame;
}

// Whether the condition holds once the window system has caught up: at most ten seconds.
template <class Condition>
bool Eventually(Condition condition) {
  for (int k = 0; k < 100 && !condition(); ++k) QTest::qWait(100);
  return condition();
}

}  // namespace screen_checks
