#!/usr/bin/python3
"""Runs the program under a real window manager, openbox, which this script starts and stops
on the X server of $DISPLAY, and checks from outside the process what the window manager and
a user see: where the windows and their frames are (the breakdown beside the main window where
the screen has room, else below or above it, else centred), what each window asks of the window
manager, that clicks
beside the button leave it the keyboard focus, and how the finished button is drawn.

    window_manager_test.py PROGRAM [SCALE]

At a SCALE other than 1 (set through QT_SCALE_FACTOR) only the placement and the hints are
checked; the clicks and the drawing are checked at 1. On a screen smaller than the About
dialog only the dialog's placement is checked."""

import os
import subprocess
import sys

from Xlib import XK, X, display
from Xlib.error import XError

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pytools import TimedOut, first_within, wait_for  # noqa: E402

MAIN_TITLE = "Зорвик"
ABOUT_TITLE = "О программе..."
BREAKDOWN_TITLE = "Разбор группы"
# Between the main window's frame and the breakdown's, in designed pixels.
BREAKDOWN_GAP = 8
# The layouts' client areas, in designed pixels, below the menu bar.
MAIN_CLIENT = (393, 227)
ABOUT_CLIENT = (298, 213)

# Motif hints: which of their fields count, and the window manager's functions and
# decorations a window asks for.
MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 1, 2
MWM_FUNC_ALL, MWM_FUNC_RESIZE, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = (
    1, 2, 8, 16, 32)
MWM_DECOR_ALL, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 1, 32, 64

failures = []


def check(what, ok, detail=""):
    if not ok:
        failures.append(f"{what}{': ' + detail if detail else ''}")


def must(found, what):
    if not found:
        report()
        sys.exit(f"FAILED: {what}")
    return found


class Screen:
    def __init__(self):
        self.d = display.Display()
        self.root = self.d.screen().root
        self.size = (self.d.screen().width_in_pixels, self.d.screen().height_in_pixels)

    def atom(self, name):
        return self.d.intern_atom(name)

    def prop(self, window, name):
        try:
            p = window.get_full_property(self.atom(name), X.AnyPropertyType)
        except XError:
            return None
        return None if p is None else p.value

    def clients(self):
        """The windows the window manager manages, by title."""
        found = {}
        for wid in self.prop(self.root, "_NET_CLIENT_LIST") or []:
            window = self.d.create_resource_object("window", wid)
            name = self.prop(window, "_NET_WM_NAME")
            if name is not None:
                found[name.decode("utf-8") if isinstance(name, bytes) else name] = window
        return found

    def client(self, title):
        return self.clients().get(title)

    def active(self):
        value = self.prop(self.root, "_NET_ACTIVE_WINDOW")
        return value[0] if value else None

    def frame(self, window):
        """The top-level window the window manager put the client in."""
        while True:
            parent = window.query_tree().parent
            if parent.id == self.root.id:
                return window
            window = parent

    def rect(self, window):
        """Left, top, width and height on the screen."""
        g = window.get_geometry()
        at = window.translate_coords(self.root, 0, 0)
        return (-at.x, -at.y, g.width, g.height)

    def framed(self, window):
        """The client's rectangle once the window manager has framed it, else None; also
        None once the window is gone."""
        try:
            if not self.prop(window, "_NET_FRAME_EXTENTS") or self.frame(window).id == window.id:
                return None
            return self.rect(window)
        except XError:
            return None

    def pixels(self, x, y, width, height):
        """The screen's pixels in a rectangle, as (red, green, blue) rows."""
        image = self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        rows = []
        for row in range(height):
            line = data[row * width * 4:(row + 1) * width * 4]
            rows.append([(line[i + 2], line[i + 1], line[i]) for i in range(0, len(line), 4)])
        return rows


def add_russian_letters(screen):
    """Gives the letters that open the menus keys of their own. xdotool would map them for
    each call and take them away again, maybe before the program has read the key."""
    XK.load_keysym_group("cyrillic")
    letters = [XK.string_to_keysym(name) for name in ["Cyrillic_pe", "Cyrillic_o",
                                                         "Cyrillic_er"]]
    first = screen.d.display.info.min_keycode
    count = screen.d.display.info.max_keycode - first + 1
    mapping = screen.d.get_keyboard_mapping(first, count)
    spare = [first + i for i, syms in enumerate(mapping) if not any(syms)]
    must(len(spare) >= len(letters), "spare keys for the Russian letters")
    for code, letter in zip(spare, letters):
        screen.d.change_keyboard_mapping(code, [[letter, letter + 0x20]])  # and capital
    screen.d.sync()


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def click_at(x, y):
    xdotool("mousemove", str(x), str(y), "click", "1")


def key(name):
    xdotool("key", name)


def start_window_manager(screen):
    manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    # Openbox lists the windows it manages once it has set itself up.
    must(first_within(lambda: screen.prop(screen.root, "_NET_CLIENT_LIST") is not None
                      or manager.poll() is not None) and manager.poll() is None,
         "openbox did not start")
    return manager


def check_centred(screen, frame, what):
    """The frame's middle within one pixel of the screen's; where the frame is larger than
    the screen, its edge at the screen's, never beyond."""
    x, y, width, height = frame
    for axis, at, size, room in [("across", x, width, screen.size[0]),
                                 ("down", y, height, screen.size[1])]:
        check(f"{what} frame centred {axis}",
              at == 0 if size >= room else abs(2 * at + size - room) <= 2,
              f"frame {width} x {height} at {x}, {y} on a screen of {screen.size}")


def motif(screen, client):
    value = screen.prop(client, "_MOTIF_WM_HINTS")
    return list(value) + [0] * (5 - len(value)) if value else [0] * 5


def allowed_actions(screen, client):
    actions = screen.prop(client, "_NET_WM_ALLOWED_ACTIONS") or []
    return {screen.d.get_atom_name(a) for a in actions}


def check_main_window(screen, main, scale):
    _, _, width, height = screen.framed(main)
    fx, fy, _, _ = screen.rect(screen.frame(main))
    if scale == 1:
        check("main window frame at 262, 162", (fx, fy) == (262, 162), f"at {fx}, {fy}")
    menu = height - MAIN_CLIENT[1] * scale
    check("main window client area as laid out",
          width == MAIN_CLIENT[0] * scale and 10 * scale <= menu <= 40 * scale,
          f"{width} x {height}, which leaves {menu} for the menu bar")

    hints = main.get_wm_normal_hints()
    fixed = (hints.flags & 0x30) == 0x30 and (hints.min_width, hints.min_height) == (
        hints.max_width, hints.max_height)
    check("main window resizable", not fixed, f"size hints {hints}")
    flags, functions, decorations = motif(screen, main)[:3]
    if flags & MWM_HINTS_FUNCTIONS and not functions & MWM_FUNC_ALL:
        for bit, name in [(MWM_FUNC_RESIZE, "resize"), (MWM_FUNC_MINIMIZE, "minimise"),
                          (MWM_FUNC_MAXIMIZE, "maximise"), (MWM_FUNC_CLOSE, "close")]:
            check(f"main window can {name}", functions & bit, f"Motif functions {functions:#x}")
    if flags & MWM_HINTS_DECORATIONS and not decorations & MWM_DECOR_ALL:
        for bit, name in [(MWM_DECOR_MINIMIZE, "minimise"), (MWM_DECOR_MAXIMIZE, "maximise")]:
            check(f"main window has a {name} box", decorations & bit,
                  f"Motif decorations {decorations:#x}")
    # Whether a window may be resized the window manager reads from the size hints; the
    # boxes it may add of its own.
    allowed = allowed_actions(screen, main)
    check("the window manager lets the user resize the main window",
          "_NET_WM_ACTION_RESIZE" in allowed, f"allowed {sorted(allowed)}")


def check_fixed_with_a_close_box(screen, client, size, what):
    """Fixed in size at the client size given, and asking for a close box alone."""
    hints = client.get_wm_normal_hints()
    check(f"{what} fixed in size",
          (hints.flags & 0x30) == 0x30 and (hints.min_width, hints.min_height) == size
          and (hints.max_width, hints.max_height) == size, f"size hints {hints}")
    flags, functions, decorations = motif(screen, client)[:3]
    check(f"{what} states its functions", flags & MWM_HINTS_FUNCTIONS
          and not functions & MWM_FUNC_ALL, f"Motif hints {motif(screen, client)}")
    check(f"{what} can close", functions & MWM_FUNC_CLOSE, f"functions {functions:#x}")
    for bit, name in [(MWM_FUNC_MINIMIZE, "minimise"), (MWM_FUNC_MAXIMIZE, "maximise")]:
        check(f"{what} cannot {name}", not functions & bit, f"functions {functions:#x}")
    check(f"{what} asks for decorations", flags & MWM_HINTS_DECORATIONS
          and not decorations & MWM_DECOR_ALL, f"Motif hints {motif(screen, client)}")
    for bit, name in [(MWM_DECOR_MINIMIZE, "minimise"), (MWM_DECOR_MAXIMIZE, "maximise")]:
        check(f"{what} asks for no {name} box", not decorations & bit,
              f"decorations {decorations:#x}")
    allowed = allowed_actions(screen, client)
    check(f"the window manager lets nobody resize the {what}",
          "_NET_WM_ACTION_RESIZE" not in allowed, f"allowed {sorted(allowed)}")


def check_breakdown(screen, main_client, scale):
    """Opens the breakdown from the Help menu by its letters; its frame beside the main
    window's, tops level, where the screen has room on the right, else on the left; else under
    it, lefts level, else over it; else centred; then closes it with Esc."""
    key("alt+Cyrillic_pe")
    key("Cyrillic_er")
    def active_breakdown():
        client = screen.client(BREAKDOWN_TITLE)
        return client if client and screen.framed(client) and screen.active() == client.id else None
    breakdown = wait_for(active_breakdown, "the breakdown active")
    _, _, width, height = screen.rect(breakdown)
    check_fixed_with_a_close_box(screen, breakdown, (width, height), "breakdown")
    main = screen.rect(screen.frame(main_client))
    gap = BREAKDOWN_GAP * scale

    def place():
        return screen.rect(screen.frame(breakdown))
    x, y, w, h = place()
    right, left = main[0] + main[2] + gap, main[0] - gap - w
    below, above = main[1] + main[3] + gap, main[1] - gap - h
    if right + w <= screen.size[0] and main[1] + h <= screen.size[1]:
        settled = first_within(lambda: place()[:2] == (right, main[1]), 5)
        check("breakdown beside the main window, on its right", settled,
              f"frame at {place()[:2]}, the main window's {main}")
    elif left >= 0 and main[1] + h <= screen.size[1]:
        settled = first_within(lambda: place()[:2] == (left, main[1]), 5)
        check("breakdown beside the main window, on its left", settled,
              f"frame at {place()[:2]}, the main window's {main}")
    elif main[0] + w <= screen.size[0] and below + h <= screen.size[1]:
        settled = first_within(lambda: place()[:2] == (main[0], below), 5)
        check("breakdown under the main window", settled,
              f"frame at {place()[:2]}, the main window's {main}")
    elif main[0] + w <= screen.size[0] and above >= 0:
        settled = first_within(lambda: place()[:2] == (main[0], above), 5)
        check("breakdown over the main window", settled,
              f"frame at {place()[:2]}, the main window's {main}")
    else:
        check_centred(screen, place(), "breakdown")
    key("Escape")
    wait_for(lambda: screen.client(BREAKDOWN_TITLE) is None, "the breakdown closing")


def check_about_box(screen, about, scale):
    check_centred(screen, screen.rect(screen.frame(about)), "About dialog")
    _, _, width, height = screen.rect(about)
    size = (ABOUT_CLIENT[0] * scale, ABOUT_CLIENT[1] * scale)
    check("About dialog client area as laid out", (width, height) == size, f"{width} x {height}")
    hints = about.get_wm_normal_hints()
    check("About dialog fixed in size",
          (hints.flags & 0x30) == 0x30 and (hints.min_width, hints.min_height) == size
          and (hints.max_width, hints.max_height) == size, f"size hints {hints}")
    flags, functions, decorations = motif(screen, about)[:3]
    check("About dialog states its functions", flags & MWM_HINTS_FUNCTIONS
          and not functions & MWM_FUNC_ALL, f"Motif hints {motif(screen, about)}")
    check("About dialog can close", functions & MWM_FUNC_CLOSE, f"functions {functions:#x}")
    # Qt asks for the resize function and handles with every frame, and says that a window
    # is fixed in size through the size hints alone, which the window manager follows.
    for bit, name in [(MWM_FUNC_MINIMIZE, "minimise"), (MWM_FUNC_MAXIMIZE, "maximise")]:
        check(f"About dialog cannot {name}", not functions & bit, f"functions {functions:#x}")
    check("About dialog asks for decorations", flags & MWM_HINTS_DECORATIONS
          and not decorations & MWM_DECOR_ALL, f"Motif hints {motif(screen, about)}")
    for bit, name in [(MWM_DECOR_MINIMIZE, "minimise"), (MWM_DECOR_MAXIMIZE, "maximise")]:
        check(f"About dialog asks for no {name} box", not decorations & bit,
              f"decorations {decorations:#x}")
    allowed = allowed_actions(screen, about)
    check("the window manager lets nobody resize the About dialog",
          "_NET_WM_ACTION_RESIZE" not in allowed, f"allowed {sorted(allowed)}")


class MainWindow:
    """The main window's controls, placed as laid out below the menu bar."""

    def __init__(self, screen, client):
        self.screen = screen
        self.x, self.y, _, height = screen.framed(client)
        self.top = self.y + height - MAIN_CLIENT[1]

    def at(self, x, y):
        return self.x + x, self.top + y

    def area(self, x, y, width, height):
        return self.screen.pixels(*self.at(x, y), width, height)

    def group_number(self):
        return self.area(344, 8, 24, 26)

    def button(self):
        return self.area(64, 192, 250, 25)

    def press(self, how):
        """Presses the button; whether the group number then changed."""
        before = self.group_number()
        how()
        return first_within(lambda: self.group_number() != before, 10)


def near(rows, colour, tolerance=48):
    return sum(1 for row in rows for p in row
               if sum(abs(a - b) for a, b in zip(p, colour)) <= tolerance)


def check_focus_and_drawing(screen, main_client):
    window = MainWindow(screen, main_client)
    presses = 0
    beside = [("the background", (20, 150)), ("a row label", (60, 60)),
              ("a state label", (215, 110))]
    for where, point in beside:
        for name in ["Return", "space"]:
            click_at(*window.at(*point))
            pressed = window.press(lambda: key(name))
            check(f"after a click on {where}, {name} presses the button", pressed)
            if not pressed:  # the scan goes on by mouse
                must(window.press(lambda: click_at(*window.at(64 + 125, 192 + 12))),
                     "the button takes a click")
            presses += 1
    while presses < 7:
        must(window.press(lambda: key("Return")), "the button takes Enter")
        presses += 1
    black = (0, 0, 0)  # the window font's colour, which the enabled caption is drawn in
    check("the enabled caption is drawn in its colour", near(window.button(), black) > 0)
    enabled = window.button()
    key("Return")
    wait_for(lambda: window.button() != enabled, "the eighth press", 10)
    check("the disabled caption is not drawn in the enabled caption's colour",
          near(window.button(), black) == 0, f"{near(window.button(), black)} pixels")


def open_about(screen):
    """Opens the About dialog from the Help menu by its letters; the dialog once active, and
    each place its frame was seen at from the moment it was framed."""
    key("alt+Cyrillic_pe")
    key("Cyrillic_o")
    places = []

    def active_about():
        about = screen.client(ABOUT_TITLE)
        if not about or not screen.framed(about):
            return None
        try:
            place = screen.rect(screen.frame(about))
        except XError:
            return None
        if not places or places[-1] != place:
            places.append(place)
        return about if screen.active() == about.id else None
    return wait_for(active_about, "the About dialog active"), places


def check_about_panel_click(screen, about):
    x, y, _, _ = screen.framed(about)
    # On the panel, right of its labels and inside its bevels.
    click_at(x + 8 + 275, y + 8 + 40)
    key("space")  # presses the button that has the focus
    closed = first_within(lambda: screen.client(ABOUT_TITLE) is None, 10)
    check("after a click on the About panel, OK keeps the focus", closed)
    if not closed:
        key("Return")  # the default button
        wait_for(lambda: screen.client(ABOUT_TITLE) is None, "the About dialog closing", 10)


def report():
    for failure in failures:
        print("FAILED:", failure)


def main(program, scale):
    screen = Screen()
    manager = start_window_manager(screen)
    add_russian_letters(screen)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(scale))
    process = subprocess.Popen([program], env=env)
    try:
        main_client = wait_for(lambda: screen.client(MAIN_TITLE), "the main window")
        wait_for(lambda: screen.framed(main_client) and screen.active() == main_client.id,
                 "the main window framed and active")
        small = any(room < size * scale for room, size in zip(screen.size, ABOUT_CLIENT))
        if not small:
            check_main_window(screen, main_client, scale)
            check_breakdown(screen, main_client, scale)
            wait_for(lambda: screen.active() == main_client.id, "the main window active")
        about, places = open_about(screen)
        # Placed once, not moved into place after the window manager has shown it.
        for place in places:
            check_centred(screen, place, "About dialog")
        if not small:
            check_about_box(screen, about, scale)
        if scale == 1 and not small:
            check_about_panel_click(screen, about)
            wait_for(lambda: screen.active() == main_client.id, "the main window active")
            check_focus_and_drawing(screen, main_client)
        else:
            key("Return")
            wait_for(lambda: screen.client(ABOUT_TITLE) is None, "the About dialog closing")
    except TimedOut as timed_out:
        failures.append(str(timed_out))
    finally:
        process.terminate()
        process.wait(timeout=20)
        manager.terminate()
        manager.wait(timeout=20)
    report()
    if not failures:
        print(f"Under openbox at {scale}x every window is placed, framed and drawn as expected.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 1))
