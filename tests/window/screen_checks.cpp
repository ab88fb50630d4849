// SPDX-License-Identifier: MIT
#include "window/screen_checks.h"

#include <QProcess>
#include <QScreen>
#include <cstdio>

namespace screen_checks {

namespace {

// Prints the outcome of checks, counts those that fail, and reads a window's place and permissions
// from the X server by running xwininfo and xprop and cutting values out of their text. The count
// is one variable for the process, so the checks of several dialogs add up. A tool that prints
// nothing is not an error here: its empty text reads as no parent, as 0 or as no action.
int failures = 0;

QString XWinInfo(const QStringList& arguments) {
  QProcess xwininfo;
  xwininfo.start("xwininfo", arguments);
  xwininfo.waitForFinished(5000);
  return QString::fromUtf8(xwininfo.readAllStandardOutput());
}

}  // namespace

void Check(bool holds, const std::string& what) {
  std::printf("%s: %s\n", holds ? "ok" : "FAILED", what.c_str());
  failures += !holds;
}

int Failures() {
  return failures;
}

std::string Describe(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

QString AllowedActions(const QWidget& window) {
  QProcess xprop;
  xprop.start("xprop", {"-id", QString::number(window.winId()), "_NET_WM_ALLOWED_ACTIONS"});
  xprop.waitForFinished(5000);
  return QString::fromUtf8(xprop.readAllStandardOutput());
}

QRect DeviceFrame(const QWidget& window) {
  QString id = QString::number(window.winId());
  for (;;) {
    const QString tree = XWinInfo({"-tree", "-id", id});
    const QString root = tree.section("Root window id: ", 1).section(' ', 0, 0);
    const QString parent = tree.section("Parent window id: ", 1).section(' ', 0, 0);
    // The window whose parent is the root is the manager's frame. An empty parent ends the climb
    // too, so an xwininfo without output cannot keep the loop turning.
    if (parent.isEmpty() || parent == root) break;
    id = parent;
  }
  const QString info = XWinInfo({"-id", id});
  const auto value = [&info](const char* key) {
    return info.section(QLatin1String(key), 1).section('\n', 0, 0).trimmed().toInt();
  };
  return QRect(value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"),
               value("Height:"));
}

QRect DeviceScreen(const QWidget& window) {
  const QRect screen = window.screen()->availableGeometry();
  const qreal ratio = window.devicePixelRatioF();
  // At a ratio of 2 an available area of 683 x 384 becomes 1366 x 768.
  return QRect(QPoint(qRound(screen.x() * ratio), qRound(screen.y() * ratio)),
               QSize(qRound(screen.width() * ratio), qRound(screen.height() * ratio)));
}

}  // namespace screen_checks
