#!/usr/bin/python3
"""Runs the program in Wayland sessions of Debian's weston, on its headless backend, each in a
private runtime directory that this script makes and removes again:

- Wayland with XWayland beside it: the program takes X11, whose windows are placed where their
  layouts say, and its main window appears on the X server;
- Wayland alone: the program runs natively and asks the compositor for its main window;
- Wayland alone without Qt's Wayland plugin (hidden in a private mount namespace): one line
  on standard error says what is missing, and the exit code is 1.

    wayland_test.py PROGRAM QT_PLATFORM_PLUGIN_DIR

Exits with 77 (skipped) after the other cases when no private mount namespace can be made."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

from Xlib import X, display
from Xlib.error import ConnectionClosedError, DisplayError, XError

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pytools import first_within  # noqa: E402

MAIN_TITLE = "Зорвик"
SKIPPED = 77

failures = []


def check(what, ok, detail=""):
    if not ok:
        failures.append(f"{what}{': ' + detail if detail else ''}")
    return ok


def read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Weston:
    """A headless weston with its own runtime directory and socket."""

    def __init__(self, xwayland):
        self.runtime = tempfile.mkdtemp(prefix="zorvik-wayland-")
        os.chmod(self.runtime, 0o700)
        self.socket = "zorvik-wayland-0"
        self.log = os.path.join(self.runtime, "weston.log")
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET")}
        env["XDG_RUNTIME_DIR"] = self.runtime
        command = ["weston", "--backend=headless-backend.so", "--no-config",
                   f"--socket={self.socket}", f"--log={self.log}"]
        if xwayland:
            command.append("--xwayland")
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.display = None
        ready = first_within(lambda: self.process.poll() is not None or (
            os.path.exists(os.path.join(self.runtime, self.socket))
            and (not xwayland or self.x_display())))
        if not ready or self.process.poll() is not None:
            log = read(self.log)
            self.stop()
            sys.exit(f"FAILED: weston did not start\n{log}")
        self.display = self.x_display() if xwayland else None

    def x_display(self):
        found = re.search(r"xserver listening on display (:\d+)", read(self.log))
        return found.group(1) if found else None

    def environment(self, **extra):
        """A session's environment: this compositor and nothing the caller's session set."""
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                            "XDG_SESSION_TYPE", "QT_SCALE_FACTOR")}
        env.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket)
        env.update(extra)
        return env

    def stop(self):
        stop(self.process)
        shutil.rmtree(self.runtime, ignore_errors=True)


class Program:
    def __init__(self, command, env):
        self.errors = tempfile.TemporaryFile(mode="w+", encoding="utf-8", errors="replace")
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                        stderr=self.errors)

    def said(self):
        self.errors.seek(0)
        return self.errors.read()

    def stop(self):
        stop(self.process)


def x_window_titled(x_display, title):
    """Whether a window of that title is on the X server."""
    try:
        d = display.Display(x_display)
    except (DisplayError, ConnectionClosedError):
        return False
    try:
        name = d.intern_atom("_NET_WM_NAME")
        pending = [d.screen().root]
        while pending:
            window = pending.pop()
            try:
                p = window.get_full_property(name, X.AnyPropertyType)
                if p is not None and p.value.decode("utf-8", "replace") == title:
                    return True
                pending.extend(window.query_tree().children)
            except XError:
                pass  # gone meanwhile
        return False
    finally:
        d.close()


def with_xwayland(program):
    weston = Weston(xwayland=True)
    try:
        env = weston.environment(DISPLAY=weston.display, XDG_SESSION_TYPE="wayland",
                                 WAYLAND_DEBUG="client")
        run = Program([program], env)
        shown = first_within(lambda: run.process.poll() is not None
                             or x_window_titled(weston.display, MAIN_TITLE))
        check("with XWayland, the main window on the X server",
              shown and run.process.poll() is None, run.said()[-600:])
        check("with XWayland, no Wayland spoken", "wl_display" not in run.said(),
              run.said()[-600:])
        run.stop()
    finally:
        weston.stop()


def private_mount_namespace(directory):
    """The command prefix that runs a command in a mount namespace of its own, where it may
    mount a directory, or None."""
    for prefix in (["unshare", "--mount", "--propagation", "private"],
                   ["unshare", "--user", "--map-root-user", "--mount", "--propagation", "private"]):
        try:
            if subprocess.run(prefix + ["mount", "--bind", directory, directory],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0:
                return prefix
        except OSError:
            pass  # no unshare
    return None


def wayland_alone(program, plugins):
    """Returns False when the case without the plugin could not be run."""
    weston = Weston(xwayland=False)
    try:
        run = Program([program], weston.environment(WAYLAND_DEBUG="client"))
        # Qt names the window to the compositor once it has made it.
        asked = first_within(lambda: run.process.poll() is not None or re.search(
            r"xdg_toplevel@\d+\.set_title\(\"" + MAIN_TITLE + r"\"\)", run.said()))
        check("with Wayland alone, the main window asked of the compositor",
              asked and run.process.poll() is None, run.said()[-600:])
        run.stop()

        empty = tempfile.mkdtemp(prefix="zorvik-no-plugins-")
        try:
            prefix = private_mount_namespace(empty)
            if prefix is None:
                print("SKIPPED: no private mount namespace, to run without the Wayland plugin")
                return False
            # Qt's platform plugins hidden behind an empty directory, for this run alone.
            command = prefix + ["sh", "-c", 'mount --bind "$1" "$2" && exec "$3"', "sh", empty,
                                plugins, program]
            run = Program(command, weston.environment())
            try:
                code = run.process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                run.stop()
                code = "none: it ran on"
            said = run.said()
            check("without the plugin, exit code 1", code == 1, f"exit code {code}")
            check("without the plugin, one line", said.count("\n") == 1, said)
            check("without the plugin, the line names what is missing",
                  said.startswith(os.path.basename(program) + ": ") and "qt6-wayland" in said,
                  said)
        finally:
            os.rmdir(empty)
        return True
    finally:
        weston.stop()


def main(program, plugins):
    with_xwayland(program)
    complete = wayland_alone(program, plugins)
    for failure in failures:
        print("FAILED:", failure)
    if failures:
        return 1
    if not complete:
        return SKIPPED
    print("The program started as it should in every Wayland session.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
