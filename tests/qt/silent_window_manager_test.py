#!/usr/bin/python3
"""Runs the program under a window manager that says it estimates the frames it will give windows
but does not answer when asked: a stand-in, written here, that frames nothing and answers for a
window only once the window shows. The program must show a window it places at once, not wait
for the answer, and put it where its frame then belongs as the answer comes: "Разбор группы"
beside the main window, and the About dialog centred on the screen, each opened from the Help
menu by its letters.

    silent_window_manager_test.py PROGRAM

On an X server of 1600 by 900 pixels, with room for the breakdown beside the main window."""

import os
import subprocess
import sys
import time

from Xlib import X, Xatom

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import window_manager_test as wm  # noqa: E402
from pytools import TimedOut, wait_for  # noqa: E402

# The frame the manager says, once it answers: left, right, top and bottom.
EXTENTS = (5, 5, 25, 5)
# A show that waited for the answer would take half a second; one that does not, a moment.
AT_ONCE = 0.25
# Where the main window stands, at its designed place: no manager frames it here.
MAIN_AT = (262, 162)

failures = []


def check(what, ok, detail=""):
    if not ok:
        failures.append(f"{what}{': ' + detail if detail else ''}")


class SilentManager:
    """Says on the root window that it estimates frames, hears every request for an estimate and
    every window shown, and answers a request only when told to."""

    def __init__(self, screen):
        self.screen = screen
        self.asked = {}  # window id: when its estimate was asked for
        self.shown = {}  # window id: when it was mapped
        root = screen.root
        root.change_property(screen.atom("_NET_SUPPORTED"), Xatom.ATOM, 32,
                             [screen.atom("_NET_REQUEST_FRAME_EXTENTS"),
                              screen.atom("_NET_FRAME_EXTENTS")])
        root.change_attributes(event_mask=X.SubstructureNotifyMask)
        screen.d.sync()

    def take(self):
        """The events that have come, each noted as it is taken: this is asked often."""
        request = self.screen.atom("_NET_REQUEST_FRAME_EXTENTS")
        while self.screen.d.pending_events():
            event = self.screen.d.next_event()
            now = time.monotonic()
            if event.type == X.ClientMessage and event.client_type == request:
                self.asked.setdefault(event.window.id, now)
            elif event.type == X.MapNotify:
                self.shown.setdefault(event.window.id, now)

    def answer(self, window):
        window.change_property(self.screen.atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL, 32,
                               list(EXTENTS))
        self.screen.d.sync()


def titled(screen, title):
    """The program's top-level window of that title that shows, if any."""
    for child in screen.root.query_tree().children:
        if screen.prop(child, "_NET_WM_NAME") in (title, title.encode("utf-8")):
            try:
                if child.get_attributes().map_state == X.IsViewable:
                    return child
            except wm.XError:
                pass
    return None


def client_at(screen, window):
    x, y, _, _ = screen.rect(window)
    return x, y


def check_shown_at_once_and_placed(screen, manager, title, open_it, frame_at):
    """Opens the window, which the program asks a frame for and shows without its answer; then
    answers, and the window goes where its frame belongs, the frame's top left at frame_at(width,
    height) for its frame's size."""
    open_it()

    def shown():
        manager.take()
        return titled(screen, title)
    window = wait_for(shown, f"{title} shown", interval=0.005)

    def heard_shown():
        manager.take()
        return manager.shown.get(window.id)
    mapped = wait_for(heard_shown, f"{title} heard shown", interval=0.005)
    asked = manager.asked.get(window.id)
    check(f"{title}: its frame asked for", asked is not None)
    if asked is not None:
        check(f"{title} shown at once, without the manager's answer", mapped - asked < AT_ONCE,
              f"{mapped - asked:.3f} s after asking")
    manager.answer(window)
    left, right, top, bottom = EXTENTS
    _, _, width, height = screen.rect(window)
    frame_left, frame_top = frame_at(width + left + right, height + top + bottom)
    want = (frame_left + left, frame_top + top)
    try:
        wait_for(lambda: client_at(screen, window) == want, f"{title} placed by its frame", 10)
    except TimedOut:
        check(f"{title} placed by the frame the manager said", False,
              f"at {client_at(screen, window)}, not {want}")
    return window


def main(program):
    screen = wm.Screen()
    manager = SilentManager(screen)
    wm.add_russian_letters(screen)
    process = subprocess.Popen([program], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    try:
        main_window = wait_for(lambda: titled(screen, wm.MAIN_TITLE), "the main window")
        wait_for(lambda: client_at(screen, main_window) == MAIN_AT, "the main window in place")
        _, _, main_width, _ = screen.rect(main_window)

        # With no manager to activate windows, the program gives the focus itself.
        def main_focused():
            return screen.d.get_input_focus().focus.id == main_window.id
        wait_for(main_focused, "the main window focused")
        manager.take()

        def centred(width, height):
            return (screen.size[0] - width) // 2, (screen.size[1] - height) // 2
        check_shown_at_once_and_placed(
            screen, manager, wm.ABOUT_TITLE,
            lambda: (wm.key("alt+Cyrillic_pe"), wm.key("Cyrillic_o")), centred)
        wm.key("Return")
        wait_for(lambda: titled(screen, wm.ABOUT_TITLE) is None, "the About dialog closing")
        wait_for(main_focused, "the main window focused again")

        # Beside the main window's frame, which is its client area here, tops level.
        def beside(width, height):
            return MAIN_AT[0] + main_width + wm.BREAKDOWN_GAP, MAIN_AT[1]
        check_shown_at_once_and_placed(
            screen, manager, wm.BREAKDOWN_TITLE,
            lambda: (wm.key("alt+Cyrillic_pe"), wm.key("Cyrillic_er")), beside)
    except TimedOut as timed_out:
        failures.append(str(timed_out))
    finally:
        process.terminate()
        process.wait(timeout=20)
    for failure in failures:
        print("FAILED:", failure)
    if not failures:
        print("Under a window manager that does not answer, every placed window shows at once "
              "and goes where the frame it says puts it.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
