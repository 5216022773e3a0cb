#!/usr/bin/python3
"""Runs the program and uses it as a screen reader does, from outside the process, through
AT-SPI: reads the windows, the menu and the controls, presses the button eight times and
hears what each set's state line says after each press; on the way presses "Копировать" in
"Разбор группы", hears "Скопировано", and pastes what it copied with xclip, as another program
on the X server would.
    screen_reader_test.py PROGRAM NAME
NAME is the application's name as the desktop sees it, which the build passes."""

import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pytools import TimedOut, descendants, wait_for  # noqa: E402

NO_CHANGE = "Изменений не происходило"
FAULTY = "Комплект неисправен"
CALL = "Зафиксирован вызов"
HANG_UP = "Зафиксирован отбой"
NEXT = "Состояние следующей группы комплектов"
FINISHED = "Сканирование завершено"
# What the About dialog's picture shows, as its layout names it.
PICTURE = "Табло с лампами и телефонный аппарат"

# After each press: the group number, the button, and the sets that are not "no change".
PRESSES = [
    ("0", NEXT, {1: CALL}),
    ("1", NEXT, {2: FAULTY, 7: HANG_UP}),
    ("2", NEXT, {}),
    ("3", NEXT, {4: FAULTY, 5: FAULTY}),
    ("4", NEXT, {}),
    ("5", NEXT, {4: FAULTY}),
    ("6", NEXT, {0: HANG_UP}),
    ("7", FINISHED, {}),
]

# The breakdown of group 1 as it is heard: its group line, the head row, then each of the seven
# bytes' rows as one line, no bit by itself. The window suite hears every row's line; here the
# first, through AT-SPI: its caption, the bits from set 7 to set 0, and the byte's code.
BREAKDOWN_HEAD_OF_GROUP_1 = ["Группа 1", "Комплект", "7", "6", "5", "4", "3", "2", "1", "0", "Код"]
SERVICE_ROW_OF_GROUP_1 = "Исправность: 1 1 1 1 1 0 1 1, FB"
BREAKDOWN_ROWS = 7
# Then its line, which says nothing until a copy. The record of the scan after two presses, as
# it is pasted, begins and ends so; the window suite reads the whole of it.
COPIED = "Скопировано"
RECORD_AFTER_2_BEGINS = "Зорвик: протокол сканирования\n\nГруппа 0\nКомплект"
RECORD_AFTER_2_ENDS = "\nГруппа 1\n"
RECORD_AFTER_2_LAST_LINE = "Комплект 7: Зафиксирован отбой\n"
RECORD_AFTER_2_HTML_HOLDS = '<span style="color:#FF0000">Комплект неисправен</span>'

# "Проверь себя" on variant 0's group 0, its cells as they are heard, set 7 first in each row:
# the student's one in "Изменения" at set 1, then the cells after that check, the two wrong ones
# marked, and the result line it brings.
def cells_heard(rows):
    return [f"Комплект {s}: {value}" for row in rows for s, value in zip(range(7, -1, -1), row)]


CELLS_AT_START = cells_heard(["00000000"] * 4)
CELLS_ENTERED = cells_heard(["00000010", "00000000", "00000000", "00000000"])
CELLS_CHECKED = [name + (", неверно" if at in (14, 22) else "")
                 for at, name in enumerate(CELLS_ENTERED)]
WRONG_AT_FIRST = "Неверно: 2 бита. Попробуйте ещё раз."

failures = []


def check(what, got, want):
    if got != want:
        failures.append(f"{what}: heard {got!r}, expected {want!r}")


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def window(app, role, name):
    for node in app:
        try:
            if node is not None and node.getRole() == role and node.name == name:
                return node
        except GLib.GError:
            pass  # freed between the listing and the asking: gone
    return None


def position(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x, extents.y


def pasted(target):
    """What the clipboard holds as that target, as another program on the X server pastes it."""
    read = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", target],
                          capture_output=True, timeout=30)
    return read.stdout.decode("utf-8") if read.returncode == 0 else ""


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


def press_menu_item_elsewhere(program_name, name):
    """Presses a menu item from another process: the program answers only once what the item
    opened has closed again, as a modal dialog does."""
    return subprocess.Popen([sys.executable, __file__, "--press-menu-item", program_name, name])


def press_menu_item(program_name, name):
    app = wait_for(lambda: application(program_name), "the program")
    item = next(n for n in descendants(app) if n.getRole() == pyatspi.ROLE_MENU_ITEM
                and n.name == name)
    press(item)


class MainWindow:
    def __init__(self, frame):
        self.frame = frame
        nodes = list(descendants(frame))
        self.labels = [n for n in nodes if n.getRole() == pyatspi.ROLE_LABEL]
        self.button = next(n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        self.menu_items = [n.name for n in nodes if n.getRole() == pyatspi.ROLE_MENU_ITEM]
        self.items = {n.name: n for n in nodes if n.getRole() == pyatspi.ROLE_MENU_ITEM}

    def label_right_of(self, caption):
        """The label on the same line as the one that reads `caption`, as heard next."""
        left = next(l for l in self.labels if l.name == caption)
        x, y = position(left)
        line = [l for l in self.labels if position(l)[1] == y and position(l)[0] > x]
        return min(line, key=lambda l: position(l)[0])

    def group_number(self):
        return self.label_right_of("Группа абонентских комплектов №").name

    def state(self, s):
        return self.label_right_of(f"Состояние комплекта № {s} : ").name


def main(path, name):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([path], env=env)
    try:
        app = wait_for(lambda: application(name), "the program")
        frame = wait_for(lambda: window(app, pyatspi.ROLE_FRAME, "Зорвик"), "the main window")
        main_window = MainWindow(frame)
        check("menu items", main_window.menu_items,
              ["Файл", "Выход", "Помощь", "Разбор группы", "Проверь себя...",
               "О программе..."])
        check("button", main_window.button.name, "Начать сканирование")
        check("button enabled", enabled(main_window.button), True)
        check("group number", main_window.group_number().strip(), "")

        # Not modal: the item's press returns at once, and the breakdown follows the scan.
        press(main_window.items["Разбор группы"])
        breakdown = wait_for(lambda: window(app, pyatspi.ROLE_FRAME, "Разбор группы")
                             or window(app, pyatspi.ROLE_DIALOG, "Разбор группы"),
                             "the breakdown")

        def heard_breakdown():
            return [n.name for n in descendants(breakdown) if n.getRole() == pyatspi.ROLE_LABEL]

        def heard_group_1():
            heard, head = heard_breakdown(), len(BREAKDOWN_HEAD_OF_GROUP_1)
            return (heard[:head] == BREAKDOWN_HEAD_OF_GROUP_1 and
                    heard[head:head + 1] == [SERVICE_ROW_OF_GROUP_1] and
                    heard[head + BREAKDOWN_ROWS:] == [""])

        def copy_button():
            return next(n for n in descendants(breakdown)
                        if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Копировать")

        check("copy button enabled before the scan", enabled(copy_button()), False)

        for number, (group, caption, marks) in enumerate(PRESSES, start=1):
            press(main_window.button)
            wait_for(lambda: main_window.group_number() == group, f"group {group}")
            if group == "1":
                wait_for(heard_group_1, f"the breakdown of group 1 (heard {heard_breakdown()!r})")
                check("copy button enabled", enabled(copy_button()), True)
                press(copy_button())
                wait_for(lambda: heard_breakdown()[-1] == COPIED,
                         f"{COPIED} (heard {heard_breakdown()[-1]!r})")
                text, html = pasted("UTF8_STRING"), pasted("text/html")
                check("the record's start", text[:len(RECORD_AFTER_2_BEGINS)],
                      RECORD_AFTER_2_BEGINS)
                check("the record's groups", text.count("\nГруппа "), 2)
                check("the record's group 1", RECORD_AFTER_2_ENDS in text, True)
                check("the record's last line", text[-len(RECORD_AFTER_2_LAST_LINE):],
                      RECORD_AFTER_2_LAST_LINE)
                check("the record's HTML", RECORD_AFTER_2_HTML_HOLDS in html, True)
            for s in range(8):
                check(f"press {number}, set {s}", main_window.state(s), marks.get(s, NO_CHANGE))
            check(f"press {number}, button", main_window.button.name, caption)
            check(f"press {number}, button enabled", enabled(main_window.button),
                  caption != FINISHED)

        # The exercise: not modal either. Its result line is heard as it changes, through the
        # event of a changed name, without the reader asking for it.
        announced = []

        def on_name(event):
            try:
                announced.append(event.source.name)
            except GLib.GError:
                pass  # gone since

        pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")

        def announced_yet(text):
            while GLib.MainContext.default().iteration(False):
                pass
            return text in announced

        press(main_window.items["Проверь себя..."])
        exercise = wait_for(lambda: window(app, pyatspi.ROLE_FRAME, "Проверь себя")
                            or window(app, pyatspi.ROLE_DIALOG, "Проверь себя"), "the exercise")

        def buttons():
            return {n.name: n for n in descendants(exercise)
                    if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.getState().contains(
                        pyatspi.STATE_SHOWING)}

        def cells():
            return [n for n in descendants(exercise) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                    and n.name.startswith("Комплект")]

        press(wait_for(lambda: buttons().get("Начать"), "the exercise's start button"))
        wait_for(lambda: [c.name for c in cells()] == CELLS_AT_START,
                 f"the cells (heard {[c.name for c in cells()]!r})")
        press(cells()[6])
        wait_for(lambda: [c.name for c in cells()] == CELLS_ENTERED,
                 f"the cell pressed (heard {[c.name for c in cells()]!r})")
        press(buttons()["Проверить"])
        wait_for(lambda: [c.name for c in cells()] == CELLS_CHECKED,
                 f"the wrong cells marked (heard {[c.name for c in cells()]!r})")
        wait_for(lambda: announced_yet(WRONG_AT_FIRST),
                 f"the result line announced (heard {announced!r})")
        pyatspi.Registry.deregisterEventListener(on_name,
                                                 "object:property-change:accessible-name")

        presser = press_menu_item_elsewhere(name, "О программе...")
        about = wait_for(lambda: window(app, pyatspi.ROLE_DIALOG, "О программе..."),
                         "the About dialog")
        heard = [n.name for n in descendants(about) if n.getRole() == pyatspi.ROLE_LABEL]
        for line in ["Product Name:", "Зорвик", "Version: alpha version 00051",
                     "Comments:"]:
            if line not in heard:
                failures.append(f"About dialog: {line!r} not heard among {heard!r}")
        images = [n.name for n in descendants(about) if n.getRole() == pyatspi.ROLE_IMAGE]
        check("About dialog images", images, [PICTURE])
        ok = next(n for n in descendants(about) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        check("About dialog button", ok.name, "OK")
        press(ok)
        wait_for(lambda: window(app, pyatspi.ROLE_DIALOG, "О программе...") is None,
                 "the About dialog closing")
        check("About item pressed", presser.wait(timeout=20), 0)

        press(main_window.items["Выход"])
        code = program.wait(timeout=20)
        check("exit code", code, 0)
    except TimedOut as timed_out:
        failures.append(str(timed_out))
    finally:
        if program.poll() is None:
            program.kill()

    for failure in failures:
        print("FAILED:", failure)
    if not failures:
        print("The screen reader heard every window, menu item and state as expected.")
    return 1 if failures else 0


if __name__ == "__main__":
    if sys.argv[1] == "--press-menu-item":
        press_menu_item(sys.argv[2], sys.argv[3])
    else:
        sys.exit(main(*sys.argv[1:3]))
