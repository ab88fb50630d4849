#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What a screen reader finds in the window, over AT-SPI as Orca sees it: the count field's and
the cells' names, closed cells not focusable, the caption announced when the grid replaces the
count field, the report box's text, its line to act on and its details, and in the steps of the
method the step's sentence, a tableau cell's name and the announcement of a new page. Run inside a
private D-Bus session; it starts its own X server on a display number the server picks itself:
    dbus-run-session -- python3 atspi_check.py PRODPLAN"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(find, what, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        pump(0.1)
    raise SystemExit("FAIL " + what + ": not found in %d s" % seconds)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "prodplan":
            return app
    return None


def descendants(root, role):
    return pyatspi.findAllDescendants(root, lambda o: o is not None and o.getRole() == role)


def start_x_server():
    """Xvfb on a free display of its own choosing, once it accepts connections."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                               "1280x1024x24", "-nolisten", "tcp"], pass_fds=[write_end])
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        display = numbers.readline().strip()
    if not display:
        raise SystemExit("FAIL Xvfb did not start")
    return server, ":" + display


def main():
    program = sys.argv[1]
    x_server, display = start_x_server()
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           start_new_session=True)
    environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    window = subprocess.Popen([program], env=environment)
    try:
        app = wait_for(application, "the prodplan application on the accessibility bus")
        frame = wait_for(lambda: app.childCount > 0 and app[0], "the window")
        print("the window's role: %s" % frame.getRoleName())
        count = wait_for(lambda: [t for t in descendants(app, pyatspi.ROLE_TEXT)
                                  if t.name == "Количество изделий"], "the count field")[0]
        check(count.getState().contains(pyatspi.STATE_FOCUSABLE), "the count field is focusable")

        names = []
        pyatspi.Registry.registerEventListener(
            lambda event: names.append(event.source.name), "object:property-change:accessible-name")
        count.queryEditableText().setTextContents("2")
        button = [b for b in descendants(app, pyatspi.ROLE_PUSH_BUTTON) if b.name == "Далее >"][0]
        button.queryAction().doAction(0)
        cells = wait_for(lambda: [t for t in descendants(app, pyatspi.ROLE_TEXT)
                                  if t.name.endswith(", изделие 1") or
                                  t.name.endswith(", изделие 2")], "the grid's cells")
        pump(0.5)
        caption = "Заполните таблицу начальных данных"
        check(frame.name == caption, "the window's name is the new caption: %r" % frame.name)
        check(caption in names, "the new caption was announced: %r" % names)

        by_name = {cell.name: cell for cell in cells}
        check(len(by_name) == 10, "ten cells with distinct names: %d" % len(by_name))
        for name, open_cell in [("Прибыль, изделие 2", True), ("Штамповка, изделие 1", True),
                                ("Сборка 2, изделие 2", True), ("Сборка 2, изделие 1", False),
                                ("Сборка 1, изделие 2", False)]:
            state = by_name[name].getState()
            check(state.contains(pyatspi.STATE_FOCUSABLE) == open_cell,
                  "%s is %sfocusable" % (name, "" if open_cell else "not "))
            check(state.contains(pyatspi.STATE_ENABLED) == open_cell,
                  "%s is %senabled" % (name, "" if open_cell else "not "))

        description = by_name["Штамповка, изделие 1"].description
        check(description.startswith("Сколько единиц этого изделия цех сделал бы за период"),
              "a cell says what its figure means: %r" % description)

        for name, text in [("Прибыль, изделие 1", "3"), ("Прибыль, изделие 2", "5"),
                           ("Штамповка, изделие 1", "25"), ("Штамповка, изделие 2", "50"),
                           ("Отделка, изделие 1", "50"), ("Отделка, изделие 2", "20"),
                           ("Сборка 1, изделие 1", "40"), ("Сборка 2, изделие 2", "25")]:
            by_name[name].queryEditableText().setTextContents(text)
        button.queryAction().doAction(0)
        report = "Изделий №1 : 18 шт.\nИзделий №2 : 12 шт."

        def report_label():
            for dialog in descendants(app, pyatspi.ROLE_DIALOG) + descendants(app, pyatspi.ROLE_ALERT):
                for label in descendants(dialog, pyatspi.ROLE_LABEL):
                    try:
                        text = label.queryText().getText(0, -1)
                    except NotImplementedError:
                        text = label.name
                    if report in text or report in label.name:
                        return [label]
            return None
        check(bool(wait_for(report_label, "the report box's text")), "the report box's text is readable")

        # An alert, as a message box is, whose description is the report: a screen reader
        # speaks it when the box opens.
        alerts = descendants(app, pyatspi.ROLE_ALERT)
        check(len(alerts) == 1, "the report box is an alert: %d alerts, %d dialogs"
              % (len(alerts), len(descendants(app, pyatspi.ROLE_DIALOG))))
        dialog = (alerts + descendants(app, pyatspi.ROLE_DIALOG))[0]
        check(report in dialog.description, "the alert's description is the report: %r"
              % dialog.description)

        # The details: a named, focusable, read-only text that a screen reader reads.
        # The plan to act on beside the plan above: a named table whose cells a reader reads.
        tables = [t for t in descendants(dialog, pyatspi.ROLE_TABLE)
                  if t.name == "План к исполнению рядом с планом выше"]
        check(len(tables) == 1, "the plans' table is named")
        cells = [c.name for c in descendants(tables[0], pyatspi.ROLE_TABLE_CELL)] if tables else []
        check("19\u00a0шт. ◀" in cells, "the product that differs is marked in words: %r" % cells)
        show = [b for b in descendants(dialog, pyatspi.ROLE_PUSH_BUTTON)
                if b.name.startswith("Показать подробности")][0]
        show.queryAction().doAction(0)

        def details():
            found = [t for t in descendants(dialog, pyatspi.ROLE_TEXT) if t.name == "Подробности"]
            return found if found and found[0].getState().contains(pyatspi.STATE_SHOWING) else None
        text = wait_for(details, "the details")[0]
        state = text.getState()
        check(state.contains(pyatspi.STATE_FOCUSABLE), "the details are focusable")
        check(not state.contains(pyatspi.STATE_EDITABLE), "the details are read-only")
        content = text.queryText().getText(0, -1)
        check(content.startswith("Прибыль плана: 114"),
              "the details are readable: %r" % content[:40])

        # The guide from the report box: a window of its own whose text a screen reader reads.
        guide_button = [b for b in descendants(dialog, pyatspi.ROLE_PUSH_BUTTON)
                        if b.name == "Справка"][0]
        guide_button.queryAction().doAction(0)

        # Qt gives a text browser the role of static text, with the text interface.
        def guide_text():
            found = [t for t in pyatspi.findAllDescendants(
                app, lambda a: a is not None and a.name == "Справка" and
                a.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_TEXT))]
            return found if found and found[0].getState().contains(pyatspi.STATE_SHOWING) else None
        guide = wait_for(guide_text, "the guide's text")[0]
        check(guide.getState().contains(pyatspi.STATE_FOCUSABLE), "the guide's text is focusable")
        check(not guide.getState().contains(pyatspi.STATE_EDITABLE), "the guide is read-only")
        content = guide.queryText().getText(0, -1)
        check("Отчёт и подробности" in content and "Консольная программа" in content,
              "the guide is readable: %r" % content[:40])
        close = [b for b in descendants(app, pyatspi.ROLE_PUSH_BUTTON) if b.name == "Закрыть"]
        check(bool(close), "the guide has a Закрыть button")
        if close:
            close[0].queryAction().doAction(0)
        pump(0.5)

        # The steps: a new page is announced, its sentence is the description, a cell is named by
        # its row and column.
        steps = [b for b in descendants(dialog, pyatspi.ROLE_PUSH_BUTTON)
                 if b.name == "Шаги решения…"][0]
        steps.queryAction().doAction(0)

        def steps_dialog():
            found = [d for d in descendants(app, pyatspi.ROLE_DIALOG)
                     if d.name == "Шаги симплекс-метода"]
            return found if found and found[0].getState().contains(pyatspi.STATE_SHOWING) else None
        view = wait_for(steps_dialog, "the steps")[0]
        names.clear()
        forward = [b for b in descendants(view, pyatspi.ROLE_PUSH_BUTTON) if b.name == "Вперёд >"][0]
        forward.queryAction().doAction(0)
        wait_for(lambda: "Шаг 1 из 2" in names, "the announcement of the first step")
        check("Шаг 1 из 2" in names, "the new page was announced: %r" % names)
        table = wait_for(lambda: descendants(view, pyatspi.ROLE_TABLE), "the tableau")[0]
        sentence = ("Входит x2: у него наибольший положительный элемент строки прибыли (5). "
                    "Выходит s2 (резерв: Отделка): наименьшее отношение 100 / 5 = 20.")
        check(table.description.startswith(sentence),
              "the step's sentence is the tableau's description: %r" % table.description[:60])
        cells = [c for c in descendants(table, pyatspi.ROLE_TABLE_CELL)
                 if c.name == "строка s2 (2), столбец b: 100"]
        check(bool(cells), "a cell is named by its row and column")
        if cells:
            check(cells[0].getState().contains(pyatspi.STATE_SHOWING), "the named cell is shown")
    finally:
        window.kill()
        os.killpg(bus.pid, 9)
        x_server.kill()
        x_server.wait()
    if failures:
        raise SystemExit("%d AT-SPI check(s) failed" % len(failures))


if __name__ == "__main__":
    main()
