// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <functional>
#include <string>
#include <string_view>

#include "qt/application.h"
#include "qt/system_colors.h"

class TForm;

// A single-line edit. Every typed character, Ctrl+letter included, goes through OnKeyPress
// before the edit takes it; a handler that sets the key to the null character discards it.
// Keys that type nothing (arrows, Home, End, Delete) and pasting from the context menu do not.
// Focus arriving other than by a mouse click selects the whole text.
class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(TForm* owner);

  int Left() const { return x(); }
  int Top() const { return y(); }
  int Width() const { return width(); }
  int Height() const { return height(); }
  void SetLeft(int left) { move(left, y()); }
  void SetTop(int top) { move(x(), top); }
  void SetWidth(int width) { resize(width, height()); }
  void SetHeight(int height) { resize(width(), height); }
  void SetColor(TColor color);
  TColor Color() const { return color_; }
  // A disabled edit takes no focus, and says so to screen readers.
  void SetEnabled(bool enabled) {
    setEnabled(enabled);
    setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
  }
  bool Enabled() const { return isEnabled(); }
  void SetText(std::string_view text);
  std::string Text() const { return text().toStdString(); }
  void SetParent(TForm* parent);
  // The name a screen reader announces for the edit.
  void SetAccessibleName(std::string_view name);

  std::function<void(TObject*, QChar&)> OnKeyPress;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  TColor color_ = clWindow;
  // The focus left only for another window or a menu, and comes back to where it was.
  bool focus_parked_ = false;
};
