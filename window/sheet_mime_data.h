// SPDX-License-Identifier: MIT
#pragma once

#include <QMimeData>

#include "sheet/html_table.h"

// A table for the clipboard as spreadsheets take it: the given plain text, an HTML table whose
// numbers carry their values, and the same table as RTF, which LibreOffice Calc pastes into its
// cells without its import dialog. The caller hands it to the clipboard, which owns it.
QMimeData* SheetMimeData(const sheet::Table& table, const QString& text);
