// SPDX-License-Identifier: MIT
#include "qt/message_box.h"

#include <QMessageBox>
#include <QString>

#include "qt/application.h"

void ShowMessage(std::string_view text) {
  // Line ends are CR LF in the program's texts; a label wants bare line feeds.
  QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(QMessageBox::NoIcon, Application->Title(), shown, QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);  // cell texts appear in messages: never read them as markup
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}
