// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QLineEdit>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "qt/application.h"
#include "qt/system_colors.h"

class TForm;

// A single-line edit. Every typed character, Ctrl+letter included, goes through OnKeyPress
// before the edit takes it; a handler that sets the key to the null character discards it.
// Keys that type nothing (arrows, Home, End, Delete) and pasting from the context menu do not.
// With standard shortcuts on, the edit's own shortcuts (copy, cut, paste, select all, undo,
// redo, on Ctrl+letter as on Insert and Delete) work instead of typing their control character;
// OnPaste and OnUndo, where set, take pasting (by key or menu) and undoing first. Focus arriving
// other than by a mouse click selects the whole text; leaving for another control shows the text
// from its start. Shift+F10 opens the context menu, as the Menu key does; Shift+F1 shows the
// tooltip, for those who do not use a mouse.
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
  // False where the text is longer than the edit holds: it is refused whole (see OnTooLong).
  bool SetText(std::string_view text);
  std::string Text() const { return text().toStdString(); }
  void SetParent(TForm* parent);
  // The name a screen reader announces for the edit.
  void SetAccessibleName(std::string_view name);

  std::function<void(TObject*, QChar&)> OnKeyPress;

  void SetStandardShortcuts(bool on) { standard_shortcuts_ = on; }
  // Given the clipboard's text; the edit takes nothing more.
  std::function<void(TEdit*, const QString&)> OnPaste;
  // True when it undid something, so that the edit's own undo stays out.
  std::function<bool(TEdit*)> OnUndo;
  // Actions added below the standard ones in the edit's context menu.
  void AddMenuAction(QAction* action) { menu_actions_.push_back(action); }

  // The most characters (UTF-16 code units) the edit holds. A typed, dropped or set text that
  // would pass it is refused whole, never cut, and OnTooLong is told the length it would have
  // had; OnPaste, where set, checks its own with Holds.
  void SetMostCharacters(int most) { setMaxLength(most); }
  std::function<void(TEdit*, qsizetype)> OnTooLong;
  // True when the edit holds a text of this length; else tells OnTooLong and is false.
  bool Holds(qsizetype length);
  // The length the text would have with the selection (or nothing, at the cursor) replaced by
  // an insertion of this length.
  qsizetype LengthWith(qsizetype inserted) const {
    return text().size() - selectedText().size() + inserted;
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Pastes the clipboard's text through OnPaste, or as the edit would.
  void PasteClipboard();

  TColor color_ = clWindow;
  bool standard_shortcuts_ = false;
  std::vector<QAction*> menu_actions_;
  // The focus left only for another window or a menu, and comes back to where it was.
  bool focus_parked_ = false;
};
