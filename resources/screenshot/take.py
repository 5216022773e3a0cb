#!/usr/bin/python3
"""Takes a screenshot of the program as a user has it: starts openbox and the program on the X
server of $DISPLAY, opens "Разбор группы" and presses the button twice through AT-SPI, as a
screen reader would, and writes the part of the screen the two windows cover.
    take.py PROGRAM OUT.png"""

import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
from pytools import TimedOut, descendants, wait_for  # noqa: E402

MAIN, BREAKDOWN = "Зорвик", "Разбор группы"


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
        boxes = [frame(main_window), frame(breakdown)]
        # Openbox's caption above the client area, and a margin round both windows.
        left = min(x for x, _, _, _ in boxes) - 16
        top = min(y for _, y, _, _ in boxes) - 40
        right = max(x + w for x, _, w, _ in boxes) + 16
        bottom = max(y + h for _, y, _, h in boxes) + 16
        subprocess.run(["import", "-window", "root", "-crop",
                        f"{right - left}x{bottom - top}+{left}+{top}", "+repage", out],
                       check=True)
    finally:
        process.terminate()
        process.wait(timeout=20)
        manager.terminate()
        manager.wait(timeout=20)
    print(f"wrote {out}")


if __name__ == "__main__":
    try:
        main(sys.argv[1], sys.argv[2])
    except TimedOut as e:
        sys.exit(str(e))
