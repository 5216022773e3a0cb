"""The clipboard read back from outside the program, as another program on the X server pastes
it: a helper (copy_record.cpp) copies a fixed record through the platform's own backend and runs
on, serving it, while xclip reads the text (UTF8_STRING) and the HTML (text/html); both are
compared with what a user pastes. An X11 clipboard is served by the program that owns it, so the
helper must still run as it is read; Wine's lives in its desktop process, which stays while a
Wine program runs.

Usage, on an X server of its own (tests/with-x-server.sh):
    clipboard_test.py qt HELPER             the Linux program's backend, Qt on X11
    clipboard_test.py wine HELPER RUNNER... the Windows program's, under the given Wine runner
"""

import os
import selectors
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pytools import wait_for  # noqa: E402

# The record as the helper copies it: the columns padded to stand aligned, a tab between them,
# every line ended by LF on X11 (Wine makes the Windows program's CR LF so).
TEXT = ("Зорвик: протокол сканирования\n"
        "\n"
        "Группа 1\n"
        "Комплект   \t7\t6\t5\t4\t3\t2\t1\t0\tКод\n"
        "Исправность\t1\t1\t1\t1\t1\t0\t1\t1\tFB\n"
        "Комплект 2: Комплект неисправен\n")
FRAGMENT = ('<p><b>Зорвик: протокол сканирования</b></p>\n'
            '<p><b>Группа 1</b></p>\n'
            '<table border="1" cellspacing="0" cellpadding="3">\n'
            '<tr><th align="left">Комплект</th><th>7</th><th>6</th><th>5</th><th>4</th><th>3</th>'
            '<th>2</th><th>1</th><th>0</th><th>Код</th></tr>\n'
            '<tr><td>Исправность</td><td align="center">1</td><td align="center">1</td>'
            '<td align="center">1</td><td align="center">1</td><td align="center">1</td>'
            '<td align="center"><span style="color:#FF0000">0</span></td>'
            '<td align="center">1</td><td align="center">1</td><td align="center">FB</td></tr>\n'
            '</table>\n'
            '<p>Комплект 2: <span style="color:#FF0000">Комплект неисправен</span></p>\n')
# Qt's HTML names its encoding, which X11's text/html does not carry; Wine hands on only the
# fragment between the "HTML Format"'s StartFragment and EndFragment.
HTML = {
    "qt": '<meta http-equiv="content-type" content="text/html; charset=utf-8">' + FRAGMENT,
    "wine": FRAGMENT,
}


def fail(message):
    print("FAILED: " + message, file=sys.stderr)
    sys.exit(1)


def first_line(process, seconds):
    """The helper's first line of output, waited for at most `seconds`; None if none came."""
    selector = selectors.DefaultSelector()
    selector.register(process.stdout, selectors.EVENT_READ)
    end = time.monotonic() + seconds
    line = b""
    while not line.endswith(b"\n"):
        left = end - time.monotonic()
        if left <= 0 or not selector.select(left):
            return None
        chunk = os.read(process.stdout.fileno(), 4096)
        if not chunk:
            return None
        line += chunk
    return line.decode("utf-8").strip()


def clipboard(target):
    """What the clipboard holds as that target, or None where its owner offers none."""
    read = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", target],
                          capture_output=True, timeout=30)
    return read.stdout.decode("utf-8") if read.returncode == 0 else None


def main():
    platform, command = sys.argv[1], sys.argv[3:] + [sys.argv[2]]
    helper = subprocess.Popen(command, stdout=subprocess.PIPE, stdin=subprocess.DEVNULL)
    try:
        said = first_line(helper, 120)
        if said != "copied":
            fail(f"the helper did not copy the record: {said!r}")
        targets = wait_for(lambda: (clipboard("TARGETS") or "").split() or None,
                           "the clipboard's targets")
        for wanted in ("UTF8_STRING", "text/html"):
            if wanted not in targets:
                fail(f"the clipboard offers no {wanted}, only {targets}")
        text, html = clipboard("UTF8_STRING"), clipboard("text/html")
        if text != TEXT:
            fail(f"the text pasted is\n{text!r}\nnot\n{TEXT!r}")
        if html != HTML[platform]:
            fail(f"the HTML pasted is\n{html!r}\nnot\n{HTML[platform]!r}")
        if helper.poll() is not None:
            fail(f"the helper ended while the clipboard was read, with code {helper.returncode}")
    finally:
        helper.terminate()
        try:
            helper.wait(30)
        except subprocess.TimeoutExpired:
            helper.kill()
            helper.wait()
    print("The clipboard holds the record as text and as HTML.")


if __name__ == "__main__":
    main()
