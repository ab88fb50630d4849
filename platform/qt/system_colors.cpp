// SPDX-License-Identifier: MIT
#include "qt/system_colors.h"

#include <QApplication>
#include <QWidget>

// Looks a colour up in the application's palette at each call, and ApplyColor stores the result in
// the widget's own palette. The widget keeps that colour until ApplyColor runs again.
QColor SystemColor(TColor color) {
  const QPalette palette = QApplication::palette();
  switch (color) {
    case clBtnFace:
      return palette.color(QPalette::Active, QPalette::Button);
    case clWindow:
      return palette.color(QPalette::Active, QPalette::Base);
    case clWindowText:
      return palette.color(QPalette::Active, QPalette::WindowText);
  }
  return {};
}

void ApplyColor(QWidget* widget, QPalette::ColorRole role, TColor color) {
  // Starts from the widget's current palette so that its other roles keep their colours.
  QPalette palette = widget->palette();
  palette.setColor(role, SystemColor(color));  // all colour groups, disabled included
  widget->setPalette(palette);
}
