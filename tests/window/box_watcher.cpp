// SPDX-License-Identifier: MIT
#include "window/box_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "window/report_box.h"

// Polls every 5 ms for the active modal box, because a box's own event loop still fires the timer
// while the code that opened it waits. Each tick handles at most one box: a message box without an
// OK button is answered by button text, while other boxes are inspected, passed to on_box,
// recorded and closed.
BoxWatcher::BoxWatcher() {
  connect(&timer_, &QTimer::timeout, this, &BoxWatcher::CloseActiveBox);
  timer_.start(5);
}

void BoxWatcher::CloseActiveBox() {
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (dialog == nullptr || !dialog->isVisible()) return;
  auto* message = qobject_cast<QMessageBox*>(dialog);
  auto* report = qobject_cast<ReportBox*>(dialog);
  if (message == nullptr && report == nullptr) return;
  QAbstractButton* ok = message != nullptr ? message->button(QMessageBox::Ok) : report->OkButton();
  if (ok == nullptr) {
    // A question: recorded, and answered as the test says.
    Box question;
    question.text = message->text();
    question.title = dialog->windowTitle();
    question.icon = message->icon();
    boxes.push_back(question);
    for (QAbstractButton* button : message->buttons())
      if (button->text() == answer) button->click();
    return;
  }
  const bool is_default = message != nullptr
                              ? static_cast<QAbstractButton*>(message->defaultButton()) == ok
                              : static_cast<QPushButton*>(ok)->isDefault();
  // Read before on_box runs, since its action may move the focus. The OK button must be both
  // focused and the default to count.
  const bool ok_has_focus = dialog->focusWidget() == static_cast<QWidget*>(ok) && is_default;
  if (on_box) on_box(dialog);
  Box box;
  box.title = dialog->windowTitle();
  box.width = dialog->width();
  box.ok_has_focus = ok_has_focus;
  box.frame = dialog->frameGeometry();
  if (message != nullptr) {
    box.text = message->text();
    box.icon = message->icon();
    box.details = message->detailedText();
  } else {
    box.text = report->Text();
    box.line = report->Line();
    // Hidden details leave the field empty; on_box may have opened them just before.
    if (report->DetailsShown()) box.details = report->Details();
  }
  // Recorded before the box closes, so the entry is there when the waiting code resumes.
  boxes.push_back(box);
  // An action may have moved the focus onto another button, which Enter would press.
  if (on_box)
    ok->click();
  else
    QTest::keyClick(dialog, Qt::Key_Enter);
}
