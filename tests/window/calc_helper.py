#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""LibreOffice Calc's side of the spreadsheet round trip, over UNO: the calc_round_trip test
starts Calc listening on a pipe, then runs one command of this script at a time.

  copy-block   a planner's sheet: captions around figures shown with digit groups, copied
               through Calc's own Copy; prints the cells' shown texts as JSON
  paste        a new sheet, Calc's own Paste into A1; prints each used cell as [kind, content]
  quit         ends Calc

Calc must not need to ask anything: a paste that opens its import dialog never returns, and the
test's time bound reports it."""
import json
import sys
import time

import uno
from com.sun.star.lang import Locale

PIPE = "uno:pipe,name=%s;urp;StarOffice.ComponentContext"


def connect(pipe):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.time() + 120
    while True:
        try:
            return resolver.resolve(PIPE % pipe)
        except Exception:
            if time.time() > deadline:
                raise
            time.sleep(0.5)


def new_sheet(desktop):
    doc = desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, ())
    return doc, doc.Sheets.getByIndex(0)


def dispatch(ctx, doc, command):
    helper = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.DispatchHelper", ctx)
    helper.executeDispatch(doc.CurrentController.Frame, command, "", 0, ())


def copy_block(ctx, desktop):
    doc, sheet = new_sheet(desktop)
    block = [["", "Изделие 1", "Изделие 2"],
             ["Прибыль", 2000.5, 5],
             ["Штамповка", 25, 1250],
             ["Отделка", 50, 20]]
    for r, row in enumerate(block):
        for c, value in enumerate(row):
            cell = sheet.getCellByPosition(c, r)
            if isinstance(value, str):
                cell.setString(value)
            else:
                cell.setValue(value)
    # Russian figures with digit groups and two decimals, as a planner's sheet shows them.
    number_1000_dec2 = 4  # com.sun.star.i18n.NumberFormatIndex.NUMBER_1000DEC2
    key = doc.NumberFormats.getFormatIndex(number_1000_dec2, Locale("ru", "RU", ""))
    sheet.getCellRangeByName("B2:C4").NumberFormat = key
    doc.CurrentController.select(sheet.getCellRangeByName("A1:C4"))
    dispatch(ctx, doc, ".uno:Copy")
    return [[sheet.getCellByPosition(c, r).String for c in range(3)] for r in range(4)]


def paste(ctx, desktop):
    doc, sheet = new_sheet(desktop)
    doc.CurrentController.select(sheet.getCellRangeByName("A1"))
    dispatch(ctx, doc, ".uno:Paste")
    cursor = sheet.createCursor()
    cursor.gotoEndOfUsedArea(False)
    end = cursor.RangeAddress
    cells = []
    for r in range(end.EndRow + 1):
        row = []
        for c in range(end.EndColumn + 1):
            cell = sheet.getCellByPosition(c, r)
            kind = cell.Type.value
            row.append([kind, cell.Value if kind == "VALUE" else cell.String])
        cells.append(row)
    return cells


def main():
    pipe, command = sys.argv[1], sys.argv[2]
    ctx = connect(pipe)
    desktop = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
    if command == "copy-block":
        result = copy_block(ctx, desktop)
    elif command == "paste":
        result = paste(ctx, desktop)
    elif command == "quit":
        # Unsaved sheets would ask whether to save them.
        documents = desktop.Components.createEnumeration()
        while documents.hasMoreElements():
            document = documents.nextElement()
            try:
                document.setModified(False)
                document.close(True)
            except Exception:
                pass
        try:
            desktop.terminate()
        except Exception:
            pass  # the bridge goes with Calc
        result = "quit"
    else:
        raise SystemExit("unknown command: " + command)
    print(json.dumps(result, ensure_ascii=False))


if __name__ == "__main__":
    main()
