// SPDX-License-Identifier: MIT
#include "window/sheet_mime_data.h"

#include "sheet/rtf_table.h"

// Offers one table in three formats, of which the program that pastes takes the one it prefers.
QMimeData* SheetMimeData(const sheet::Table& table, const QString& text) {
  auto* data = new QMimeData;
  data->setText(text);
  data->setHtml(QString::fromStdString(sheet::HtmlTable(table)));
  data->setData(QStringLiteral("text/rtf"), QByteArray::fromStdString(sheet::RtfTable(table)));
  return data;
}
