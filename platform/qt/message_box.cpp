// SPDX-License-Identifier: MIT
#include "qt/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

#include "qt/application.h"

namespace {

// Line ends are CR LF in the program's texts; a label wants bare line feeds.
QString Shown(std::string_view text) {
  QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

// Room for the box's title beside a window manager's buttons in its caption bar.
void WidenToCaption(QMessageBox& box) {
  const QFontMetrics metrics(box.font());
  // Caption bars draw a bolder, larger face, and three buttons of about a line's height each.
  const int width = metrics.horizontalAdvance(box.windowTitle()) * 3 / 2 + 6 * metrics.height();
  auto* layout = qobject_cast<QGridLayout*>(box.layout());
  if (layout == nullptr) return;
  // QMessageBox sizes itself from its layout's minimum each time it shows.
  layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  layout->rowCount(), 0, 1, layout->columnCount());
}

class MessageBox final : public QMessageBox {
 public:
  MessageBox(QMessageBox::Icon icon, std::string_view text)
      : QMessageBox(icon, Application->Title(), Shown(text), QMessageBox::Ok) {
    setTextFormat(Qt::PlainText);  // cell texts appear in messages: never read them as markup
    setDefaultButton(QMessageBox::Ok);
    setEscapeButton(QMessageBox::Ok);
    WidenToCaption(*this);
  }

 protected:
  // Qt copies a box only on Windows; here Ctrl+C copies its text.
  void keyPressEvent(QKeyEvent* event) override {
    if (!event->matches(QKeySequence::Copy)) {
      QMessageBox::keyPressEvent(event);
      return;
    }
    QApplication::clipboard()->setText(text());
  }
};

}  // namespace

void ShowMessage(std::string_view text) {
  MessageBox box(QMessageBox::NoIcon, text);
  box.exec();
}

void ShowErrorMessage(std::string_view text) {
  MessageBox box(QMessageBox::Critical, text);
  box.exec();
}

bool AskYesNo(std::string_view question) {
  QMessageBox box(QMessageBox::Question, Application->Title(), Shown(question),
                  QMessageBox::NoButton);
  box.setTextFormat(Qt::PlainText);
  QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  WidenToCaption(box);
  box.exec();
  return box.clickedButton() == yes;
}
