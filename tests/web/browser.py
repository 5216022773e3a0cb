"""Headless Chromium over a folder served on the loopback address, with real input through
Chromium's DevTools protocol: what the web tests and the benchmark share."""

import contextlib
import functools
import http.server
import os
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# Key names as the page sees them, with the DevTools' code and Windows key code of each.
NAMED_KEYS = {
    'Enter': ('Enter', 13, '\r'),
    ' ': ('Space', 32, ' '),
    'Escape': ('Escape', 27, ''),
    'Tab': ('Tab', 9, ''),
    'F10': ('F10', 121, ''),
    'ArrowLeft': ('ArrowLeft', 37, ''),
    'ArrowUp': ('ArrowUp', 38, ''),
    'ArrowRight': ('ArrowRight', 39, ''),
    'ArrowDown': ('ArrowDown', 40, ''),
    'Backspace': ('Backspace', 8, ''),
}
# The Russian layout's letters on the keys of the Latin ones, for the keys' codes.
RUSSIAN = 'йцукенгшщзхъфывапролджэячсмитьбю'
LATIN = 'qwertyuiop[]asdfghjkl;\'zxcvbnm,.'
KEY_CODES = {'[': 219, ']': 221, ';': 186, '\'': 222, ',': 188, '.': 190, '-': 189, '+': 187}


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    # As web servers do: a response's last segment goes at once, not after the client's delayed
    # acknowledgement of the one before (some 40 ms on Linux).
    disable_nagle_algorithm = True

    def log_message(self, *args):
        pass


# True once the program's own main window has taken the place of the page's stand-in.
PROGRAM_RUNS = ('var w = document.querySelector("[data-form=TMainW]");'
                'return !document.querySelector(".zv-stand-in") && !!w'
                ' && w.style.visibility === "visible";')


@contextlib.contextmanager
def served(folder, port=0, headers=(), handler=QuietHandler):
    """The folder served on 127.0.0.1 at the port, or a free one, by the handler, a QuietHandler,
    with the headers, (name, value) pairs, in every response; yields the base address."""
    class Handler(handler):
        def end_headers(self):
            for name, value in headers:
                self.send_header(name, value)
            super().end_headers()

    server = http.server.ThreadingHTTPServer(
        ('127.0.0.1', port), functools.partial(Handler, directory=folder))
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield 'http://127.0.0.1:%d/' % server.server_port
    finally:
        server.shutdown()
        server.server_close()


# How long a server holds an answer back at most, should a test end without letting it go.
HELD_SECONDS = 120


@contextlib.contextmanager
def holding_back(folder, paths, marker=None, answering=True, port=0):
    """The folder served as served() serves it, at the port, with what is asked for at any of the
    paths (an address's path, without its query) held back until release() is called: the file,
    all of it or from the marker on, after the answer's headers; or, not answering, the answer
    itself, as a network that connects and then says nothing. Yields the base address and
    release."""
    released = threading.Event()

    class Handler(QuietHandler):
        def do_GET(self):
            if self.path.split('?')[0] not in paths:
                return super().do_GET()
            if not answering:
                released.wait(HELD_SECONDS)
                return super().do_GET()
            name = self.translate_path(self.path)
            if os.path.isdir(name):
                name = os.path.join(name, 'index.html')
            with open(name, 'rb') as f:
                data = f.read()
            at = data.index(marker) if marker else 0
            self.send_response(200)
            self.send_header('Content-Type', self.guess_type(name))
            self.send_header('Content-Length', str(len(data)))
            self.end_headers()
            self.wfile.write(data[:at])
            self.wfile.flush()
            if released.wait(HELD_SECONDS):
                self.wfile.write(data[at:])

    # Let go before the server closes, which waits for the answers held back.
    with served(folder, port, handler=Handler) as address:
        try:
            yield address, released.set
        finally:
            released.set()


@contextlib.contextmanager
def chromium(width=1024, height=768, page_load='normal'):
    """Headless Chromium with a window of that size; page_load 'none' has a navigation return at
    once, for a page that a test keeps from loading whole."""
    options = webdriver.ChromeOptions()
    for argument in ('--headless=new', '--no-sandbox', '--window-size=%d,%d' % (width, height),
                     '--disable-gpu', '--no-first-run', '--disable-extensions'):
        options.add_argument(argument)
    options.page_load_strategy = page_load
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    browser = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    try:
        yield browser
    finally:
        browser.quit()


def key_event(key):
    """What DevTools needs of a key: its code, Windows key code and the text it types."""
    if key in NAMED_KEYS:
        return NAMED_KEYS[key]
    latin = LATIN[RUSSIAN.index(key)] if key in RUSSIAN else key.lower()
    code = 'Key' + latin.upper() if latin.isalpha() else 'Digit' + latin if latin.isdigit() else ''
    return code, KEY_CODES.get(latin, ord(latin.upper())), key


def press(browser, key, shift=False, control=False, alt=False):
    """A key pressed and let go with the modifiers held, as the keyboard gives it."""
    code, virtual, text = key_event(key)
    modifiers = (1 if alt else 0) | (2 if control else 0) | (8 if shift else 0)
    typed = text if not (control or alt) else ''
    down = {'type': 'keyDown' if typed else 'rawKeyDown', 'key': key, 'code': code,
            'windowsVirtualKeyCode': virtual, 'nativeVirtualKeyCode': virtual,
            'modifiers': modifiers}
    if typed:
        down['text'] = down['unmodifiedText'] = typed
    browser.execute_cdp_cmd('Input.dispatchKeyEvent', down)
    browser.execute_cdp_cmd('Input.dispatchKeyEvent', {
        'type': 'keyUp', 'key': key, 'code': code, 'windowsVirtualKeyCode': virtual,
        'nativeVirtualKeyCode': virtual, 'modifiers': modifiers})


def click(browser, x, y):
    """A left click at a point of the page, in CSS pixels."""
    for kind in ('mouseMoved', 'mousePressed', 'mouseReleased'):
        event = {'type': kind, 'x': x, 'y': y}
        if kind != 'mouseMoved':
            event.update(button='left', buttons=1 if kind == 'mousePressed' else 0, clickCount=1)
        browser.execute_cdp_cmd('Input.dispatchMouseEvent', event)


def click_on(browser, selector, left=None):
    """A left click on the page's first element that the selector finds: at its middle, or that
    far from its left edge."""
    x, y = browser.execute_script(
        'var b = document.querySelector(arguments[0]).getBoundingClientRect();'
        'return [b.left + (arguments[1] === null ? b.width / 2 : arguments[1]),'
        '        b.top + b.height / 2];', selector, left)
    click(browser, x, y)


# What the page's clipboard holds, read by the page itself: its text and its HTML as they were
# written, empty where it holds no such type, or why it could not be read.
READ_CLIPBOARD = '''
var done = arguments[arguments.length - 1];
(async function () {
    var items = await navigator.clipboard.read({unsanitized: ['text/html']});
    var held = {text: '', html: ''};
    for (var item of items) {
        if (item.types.includes('text/plain'))
            held.text = await (await item.getType('text/plain')).text();
        if (item.types.includes('text/html'))
            held.html = await (await item.getType('text/html')).text();
    }
    return held;
})().then(done, function (error) { done({error: String(error)}); });
'''


def read_clipboard(browser):
    """What the page's clipboard holds, {text, html} or {error}, read by the page with the
    browser's leave to read it, as a user gives it, for the reading alone: before and after, its
    clipboard is the one a browser gives a page."""
    browser.execute_cdp_cmd('Browser.grantPermissions', {
        'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
    try:
        return browser.execute_async_script(READ_CLIPBOARD)
    finally:
        browser.execute_cdp_cmd('Browser.resetPermissions', {})


def give(browser, request):
    """Performs one input the page asked for (tests/web/PageInput.h), and returns what the page
    is to be answered, if anything."""
    if request['kind'] == 'steps':
        for step in request['steps']:
            give(browser, step)
    elif request['kind'] == 'click':
        click(browser, request['x'], request['y'])
    elif request['kind'] == 'clipboard':
        return read_clipboard(browser)
    else:
        press(browser, request['key'], request.get('shift', False), request.get('control', False),
              request.get('alt', False))


def console(browser):
    """The browser's console since last asked, as (level, message) pairs."""
    return [(entry['level'], entry['message']) for entry in browser.get_log('browser')]


class PageTest(unittest.TestCase):
    """What the page's tests share: a headless Chromium of the test's own, which must have nothing
    in its console at the end, since the program means to write nothing there; scripts run in
    the page, clicks on its elements, and screenshots, kept where SHOTS names a folder."""

    SHOTS = os.environ.get('SHOTS')

    def open_chromium(self, width=800, height=600, page_load='normal', stack=None):
        """Chromium, as chromium() opens it, for the rest of the test, or of the stack's
        context; its console is checked as it closes."""
        enter = stack.enter_context if stack else self.enterContext
        self.browser = enter(chromium(width, height, page_load))
        (stack.callback if stack else self.addCleanup)(self.quiet)
        return self.browser

    def quiet(self):
        """Nothing in the console since last asked."""
        self.assertEqual(console(self.browser), [])

    def js(self, script, *args):
        return self.browser.execute_script(script, *args)

    def click(self, selector, left=None):
        """A click on the middle of the element, or that far from its left edge."""
        click_on(self.browser, selector, left)

    def click_where_shown(self, selector):
        """A click on the element where another does not cover it: its first point from the left,
        at its middle's height, that the page finds the element at."""
        left = self.js(
            'var e = document.querySelector(arguments[0]), b = e.getBoundingClientRect();'
            'for (var x = 2; x < b.width; x += 4)'
            '  if (e.contains(document.elementFromPoint(b.left + x, b.top + b.height / 2)))'
            '    return x;'
            'return null;', selector)
        self.assertIsNotNone(left, selector + ' is covered')
        self.click(selector, left)

    def shot(self, name):
        if self.SHOTS:
            self.browser.save_screenshot(os.path.join(self.SHOTS, name))
