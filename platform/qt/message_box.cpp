// SPDX-License-Identifier: MIT
#include "qt/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QString>

#include "qt/application.h"
#include "qt/caption_width.h"

namespace {

// Line ends are CR LF in the program's texts; a label wants bare line feeds.
QString Shown(std::string_view text) {
  QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

class MessageBox final : public QMessageBox {
 public:
  MessageBox(std::string_view text, std::function<std::string()> details)
      : QMessageBox(QMessageBox::NoIcon, Application->Title(), Shown(text), QMessageBox::Ok),
        details_(std::move(details)) {
    setTextFormat(Qt::PlainText);  // cell texts appear in messages: never read them as markup
    if (details_) {
      // Qt adds its details button for a non-empty text; the real one comes when it is asked for.
      setDetailedText(QStringLiteral("…"));
      for (QAbstractButton* button : buttons()) {
        if (buttonRole(button) == QMessageBox::ActionRole)
          connect(button, &QAbstractButton::clicked, this, [this] { FillDetails(); });
      }
    }
    setDefaultButton(QMessageBox::Ok);
    setEscapeButton(QMessageBox::Ok);
    WidenToCaption(*this);
  }

 protected:
  // Qt copies a box only on Windows; here Ctrl+C copies the text and the details below it.
  void keyPressEvent(QKeyEvent* event) override {
    if (!event->matches(QKeySequence::Copy)) {
      QMessageBox::keyPressEvent(event);
      return;
    }
    FillDetails();
    QString copied = text();
    if (!detailedText().isEmpty()) copied += QStringLiteral("\n") + detailedText();
    QApplication::clipboard()->setText(copied);
  }

 private:
  void FillDetails() {
    if (!details_) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString text;
    Application->Invoke([&] { text = Shown(details_()); });
    QApplication::restoreOverrideCursor();
    details_ = nullptr;
    if (!text.isEmpty()) setDetailedText(text);  // a failure has had its own box
  }

  std::function<std::string()> details_;
};

}  // namespace

void ShowMessage(std::string_view text) {
  MessageBox box(text, nullptr);
  box.exec();
}

void ShowMessage(std::string_view text, const std::function<std::string()>& details) {
  MessageBox box(text, details);
  box.exec();
}
