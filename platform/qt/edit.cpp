// SPDX-License-Identifier: MIT
#include "qt/edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>

#include "qt/form.h"
#include "runtime/decimal_separator.h"

TEdit::TEdit(TForm* owner) : QLineEdit(owner) {
  hide();  // shown once it is given a parent
  // Typing arrives as key events only, so that the key filter sees every character.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  SetColor(clWindow);
}

void TEdit::SetColor(TColor color) {
  color_ = color;
  ApplyColor(this, QPalette::Base, color);
}

bool TEdit::SetText(std::string_view text) {
  const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (!Holds(value.size())) return false;
  setText(value);
  return true;
}

bool TEdit::Holds(qsizetype length) {
  if (length <= maxLength()) return true;
  if (OnTooLong) OnTooLong(this, length);
  return false;
}

void TEdit::dropEvent(QDropEvent* event) {
  // A drop inserts at the cursor it moves; a whole selection dropped elsewhere in the edit moves.
  if (event->mimeData()->hasText() && event->source() != this &&
      !Holds(text().size() + event->mimeData()->text().size())) {
    event->ignore();
    return;
  }
  QLineEdit::dropEvent(event);
}

void TEdit::SetAccessibleName(std::string_view name) {
  setAccessibleName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

void TEdit::SetParent(TForm* parent) {
  parent->AdoptControl(this);
}

void TEdit::PasteClipboard() {
  if (!OnPaste) {
    paste();
    return;
  }
  OnPaste(this, QApplication::clipboard()->text());
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  // The menu's paste goes the way the key's does.
  if (QAction* paste_action = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
    disconnect(paste_action, &QAction::triggered, nullptr, nullptr);
    connect(paste_action, &QAction::triggered, this, [this] { PasteClipboard(); });
  }
  if (!menu_actions_.empty()) {
    menu->addSeparator();
    for (QAction* action : menu_actions_) menu->addAction(action);
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

namespace {

bool IsEditShortcut(QKeyEvent* event) {
  for (const QKeySequence::StandardKey key :
       {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
        QKeySequence::Undo, QKeySequence::Redo}) {
    if (event->matches(key)) return true;
  }
  return false;
}

}  // namespace

void TEdit::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool shift_only = event->modifiers() == Qt::ShiftModifier;
  if (shift_only && key == Qt::Key_F10) {
    // As the Menu key does: the menu at the cursor.
    const QPoint at = cursorRect().bottomLeft();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
    contextMenuEvent(&menu);
    event->accept();
    return;
  }
  if (shift_only && key == Qt::Key_F1 && !toolTip().isEmpty()) {
    // The tooltip for the keyboard, where the mouse's would stand: below the edit.
    QToolTip::showText(mapToGlobal(QPoint(0, height())), toolTip(), this);
    event->accept();
    return;
  }
  if (standard_shortcuts_ && IsEditShortcut(event)) {
    if (event->matches(QKeySequence::Paste)) {
      PasteClipboard();
    } else if (!(event->matches(QKeySequence::Undo) && OnUndo && OnUndo(this))) {
      QLineEdit::keyPressEvent(event);
    }
    event->accept();
    return;
  }
  QString typed = event->text();
  // Some platforms give Ctrl+letter no text; it still types its control character.
  if (typed.isEmpty() && (event->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A &&
      key <= Qt::Key_Z) {
    typed = QChar(key - Qt::Key_A + 1);
  }
  // The keypad's decimal key types the locale's separator, as spreadsheets do.
  const bool keypad_separator =
      (event->modifiers() & Qt::KeypadModifier) && (key == Qt::Key_Period || key == Qt::Key_Comma);
  if (keypad_separator) typed = QString(QChar(platform::AsDecimalSeparator(u'.')));
  // Delete carries the DEL code on X11 but types nothing.
  if (typed.isEmpty() || key == Qt::Key_Delete || !OnKeyPress) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  QString accepted;
  for (QChar character : typed) {
    Application->Invoke([&] { OnKeyPress(this, character); });
    if (!character.isNull()) accepted += character;
  }
  if (!accepted.isEmpty() && !Holds(LengthWith(accepted.size()))) {
    event->accept();
    return;
  }
  if (accepted == typed && !keypad_separator) {
    QLineEdit::keyPressEvent(event);
  } else if (!accepted.isEmpty()) {
    QKeyEvent changed(event->type(), key, event->modifiers(), accepted);
    QLineEdit::keyPressEvent(&changed);
  }
  event->accept();
}

void TEdit::focusInEvent(QFocusEvent* event) {
  const bool returning = focus_parked_ && (event->reason() == Qt::ActiveWindowFocusReason ||
                                           event->reason() == Qt::PopupFocusReason);
  focus_parked_ = false;
  QLineEdit::focusInEvent(event);
  if (!returning && event->reason() != Qt::MouseFocusReason) selectAll();
}

void TEdit::focusOutEvent(QFocusEvent* event) {
  focus_parked_ =
      event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
  QLineEdit::focusOutEvent(event);
  // A text longer than the edit shows its start, not the end the cursor was at.
  if (!focus_parked_) setCursorPosition(0);
}
