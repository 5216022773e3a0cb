#!/usr/bin/python3
"""Takes a screenshot of the program as a user has it: starts openbox and the program on the X
server of $DISPLAY, opens "Разбор группы" and presses the button twice through AT-SPI, as a
screen reader would, and writes the part of the screen the two windows cover. With --exercise,
opens "Проверь себя" instead, starts variant 0, and writes the window after a first wrong check
of group 0 (the student's "Вызовы" cell of set 1 left at 0), then on the summary.
    take.py PROGRAM OUT.png
    take.py --exercise PROGRAM WRONG.png SUMMARY.png"""

import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
from pytools import TimedOut, descendants, wait_for  # noqa: E402

MAIN, BREAKDOWN, EXERCISE = "Зорвик", "Разбор группы", "Проверь себя"


def window(name):
    for app in pyatspi.Registry.getDesktop(0):
        for node in app or []:
            if node is not None and node.name == name:
                return node
    return None


def press(node):
    action = node.queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))


def named(root, role, name):
    return next(n for n in descendants(root) if n.getRole() == role and n.name == name)


def frame(node):
    """The window's frame on the screen: its client area and the decorations openbox adds."""
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def shoot(boxes, out):
    """The part of the screen the windows cover, with openbox's caption above each client area
    and a margin round them."""
    left = min(x for x, _, _, _ in boxes) - 16
    top = min(y for _, y, _, _ in boxes) - 40
    right = max(x + w for x, _, w, _ in boxes) + 16
    bottom = max(y + h for _, y, _, h in boxes) + 16
    subprocess.run(["import", "-window", "root", "-crop",
                    f"{right - left}x{bottom - top}+{left}+{top}", "+repage", out], check=True)
    print(f"wrote {out}")


def showing(root, role, name):
    return next((n for n in descendants(root) if n.getRole() == role and n.name == name
                 and n.getState().contains(pyatspi.STATE_SHOWING)), None)


def exercise(program, wrong, summary):
    manager = subprocess.Popen(["openbox"], stderr=subprocess.DEVNULL)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([program], env=env)
    try:
        main_window = wait_for(lambda: window(MAIN), "the main window")
        press(named(main_window, pyatspi.ROLE_MENU_ITEM, "Проверь себя..."))
        form = wait_for(lambda: window(EXERCISE), "the exercise")
        button = pyatspi.ROLE_PUSH_BUTTON
        press(wait_for(lambda: showing(form, button, "Начать"), "its start button"))
        wait_for(lambda: showing(form, pyatspi.ROLE_LABEL, "Вариант 0. Группа 0"), "group 0")
        cells = [n for n in descendants(form) if n.getRole() == button
                 and n.name.startswith("Комплект")]
        # Group 0's right rows are 02, 02, 02, 00: set 1 of the first two rows, not the third.
        for cell in (cells[6], cells[14]):
            press(cell)
        press(showing(form, button, "Проверить"))
        wait_for(lambda: showing(form, pyatspi.ROLE_LABEL, "Неверно: 1 бит. Попробуйте ещё раз."),
                 "the first check")
        time.sleep(0.5)  # the last repaint
        shoot([frame(form)], wrong)
        # Every group checked as the student left it, a second time where it was wrong.
        def result():
            return next((n.name for n in descendants(form) if n.getRole() == pyatspi.ROLE_LABEL
                         and n.name.startswith(("Верно", "Неверно"))), None)

        for group in range(8):
            if group > 0:
                press(showing(form, button, "Проверить"))
            if wait_for(result, f"group {group} checked").endswith("ещё раз."):
                press(showing(form, button, "Проверить"))
                wait_for(lambda: not result().endswith("ещё раз."), f"group {group} again")
            press(showing(form, button, "Итоги" if group == 7 else "Следующая группа"))
            wait_for(lambda: group == 7 or showing(form, pyatspi.ROLE_LABEL,
                                                   f"Вариант 0. Группа {group + 1}"),
                     f"group {group + 1}")
            wait_for(lambda: group == 7 or result() is None, f"group {group + 1}'s result")
        wait_for(lambda: showing(form, pyatspi.ROLE_LABEL, "Вариант 0"), "the summary")
        time.sleep(0.5)
        shoot([frame(form)], summary)
    finally:
        process.terminate()
        process.wait(timeout=20)
        manager.terminate()
        manager.wait(timeout=20)


def main(program, out):
    manager = subprocess.Popen(["openbox"], stderr=subprocess.DEVNULL)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([program], env=env)
    try:
        main_window = wait_for(lambda: window(MAIN), "the main window")
        press(named(main_window, pyatspi.ROLE_MENU_ITEM, BREAKDOWN))
        breakdown = wait_for(lambda: window(BREAKDOWN), "the breakdown")
        button = next(n for n in descendants(main_window)
                      if n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        # A press is a click drawn over a moment, which takes no second press meanwhile.
        for group in ["Группа 0", "Группа 1"]:
            press(button)
            wait_for(lambda: any(n.name == group for n in descendants(breakdown)),
                     f"{group} in the breakdown")
        time.sleep(0.5)  # the last repaint
        shoot([frame(main_window), frame(breakdown)], out)
    finally:
        process.terminate()
        process.wait(timeout=20)
        manager.terminate()
        manager.wait(timeout=20)


if __name__ == "__main__":
    try:
        if sys.argv[1] == "--exercise":
            exercise(*sys.argv[2:5])
        else:
            main(sys.argv[1], sys.argv[2])
    except TimedOut as e:
        sys.exit(str(e))
