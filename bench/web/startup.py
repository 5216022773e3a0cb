#!/usr/bin/python3
"""The browser program's size and start-up. Sizes: what the site and the single file transfer,
gzip-compressed (level 9, as a server would send them). Start-up, in headless Chromium with the
browser's cache off: from navigation start to the page's first paint (the browser's paint
timing), to the program's own window taking the place of the stand-in, and to the frame that
shows the first press's result, the button pressed (by the mouse's events on it) as the first
paint is reported; for the site as on a first visit (its worker bypassed) and on a later one
(through its worker), for the single file served and for the single file opened from the disk,
against a static page of the same elements written by hand. Paired, alternating
runs, every other round in reverse order, served on the loopback address with responses
gzip-compressed, once as they come and once through Chromium's network throttling set to
DevTools' "Fast 3G" profile (562.5 ms latency, 180 000 bytes a second down, 84 375 up); and
once more, with DevTools' network domain off (it records every data address a page reads, and
so slows the single file), the single file and the static page both opened from the disk.
Arguments: the web build's folder (with site/ and zorvik.html), the number of pairs on the
loopback address (a third as many throttled), and, to compare, the folder of another web build
(the one before a change), whose pages are measured in the same rounds, each of its figures
named "before"."""

import gzip
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'web'))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests'))
import browser as web  # noqa: E402
from pytools import wait_for  # noqa: E402

# Put into every page before its own scripts: when the page's window, shown from its markup
# until the program runs, gave way to the program's own; and, the button pressed as the first
# paint is reported, when the frame began that shows group 0.
WATCH_STAND_IN = """
new MutationObserver(function (changes, observer) {
    if (document.querySelector('.zv-desktop') && !document.querySelector('.zv-stand-in')) {
        window.zorvikLive = performance.now();
        observer.disconnect();
    }
}).observe(document, {childList: true, subtree: true});
new PerformanceObserver(function (list, observer) {
    var button = document.querySelector('[data-name=NextButton]');
    if (!list.getEntriesByName('first-contentful-paint').length || !button)
        return;
    observer.disconnect();
    new MutationObserver(function (changes, watching) {
        var group = document.querySelector('.zv-desktop:not(.zv-stand-in) [data-name=ComNum]');
        if (group && group.textContent === '0') {
            watching.disconnect();
            requestAnimationFrame(function () { window.zorvikPressed = performance.now(); });
        }
    }).observe(document, {childList: true, subtree: true, characterData: true});
    ['mousedown', 'mouseup', 'click'].forEach(function (kind) {
        button.dispatchEvent(new MouseEvent(kind, {bubbles: true, cancelable: true, view: window}));
    });
}).observe({type: 'paint', buffered: true});
"""

FAST_3G = {'offline': False, 'latency': 562.5, 'downloadThroughput': 180000,
           'uploadThroughput': 84375}
UNTHROTTLED = {'offline': False, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1}


def packed(path):
    with open(path, 'rb') as f:
        return len(gzip.compress(f.read(), 9))


class GzipHandler(web.QuietHandler):
    """Sends each file gzip-compressed where the browser takes that, as web servers do."""
    packed = {}

    def send_head(self):
        path = self.translate_path(self.path)
        if 'gzip' not in self.headers.get('Accept-Encoding', '') or not os.path.isfile(path):
            return super().send_head()
        if path not in self.packed:
            with open(path, 'rb') as f:
                self.packed[path] = gzip.compress(f.read(), 9)
        body = self.packed[path]
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        return _Body(body)


class _Body:
    def __init__(self, data):
        self.data = data

    def read(self, *args):
        data, self.data = self.data, b''
        return data

    def close(self):
        pass


def value_of(browser, script, address):
    """The script's first true value in the page at the address, within a minute."""
    return wait_for(lambda: browser.execute_script(script), what=address, seconds=60)


def start_up(browser, address, program=True, through_worker=False):
    """First paint and, for the program, its own window in place and the first press shown, in
    ms from navigation."""
    browser.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': not through_worker})
    browser.get(address)
    paint = value_of(browser, 'var p = performance.getEntriesByName("first-contentful-paint")[0];'
                     'return p && p.startTime;', address)
    if not program:
        return paint, None, None
    return (paint, value_of(browser, 'return window.zorvikLive;', address),
            value_of(browser, 'return window.zorvikPressed;', address))


def measure(browser, pages, pairs):
    """Each page's medians of first paint, of the program's window and of the first press
    shown, over alternating runs."""
    runs = {name: ([], [], []) for name, *_ in pages}
    for pair in range(pairs):
        for name, address, program, *worker in (pages if pair % 2 == 0 else pages[::-1]):
            for figure, value in zip(runs[name], start_up(browser, address, program, *worker)):
                if value is not None:
                    figure.append(value)
    return {name: [statistics.median(figure) if figure else None for figure in figures]
            for name, figures in runs.items()}


def report(title, figures, pairs):
    base = figures['static page'][0]
    print('%s, medians of %d alternating runs of each (ms from navigation):' % (title, pairs))
    for name, (paint, live, pressed) in figures.items():
        line = '  %-22s first paint %7.1f (%.2f of the static page\'s)' % (name, paint,
                                                                          paint / base)
        if live is not None:
            line += ', the program\'s window in place %7.1f (%.2f)' % (live, live / base)
            line += ', the press shown %7.1f (%.2f)' % (pressed, pressed / base)
        print(line)


def sizes(build, label=''):
    site, one_file = os.path.join(build, 'site'), os.path.join(build, 'zorvik.html')
    files = sorted(os.listdir(site))
    for name in files:
        print('%s%-22s %8d bytes gzip-compressed, %8d as it is' % (
            label, name, packed(os.path.join(site, name)), os.path.getsize(os.path.join(site, name))))
    page = sum(packed(os.path.join(site, name)) for name in ('index.html', 'zorvik.js', 'zorvik.wasm'))
    print('%s%-22s %8d bytes (%.1f KB)' % (label, 'the page and program', page, page / 1024))
    whole = sum(packed(os.path.join(site, name)) for name in files)
    print('%s%-22s %8d bytes (%.1f KB)' % (label, 'the whole site', whole, whole / 1024))
    print('%s%-22s %8d bytes (%.1f KB), %d bytes as it is' % (
        label, 'zorvik.html', packed(one_file), packed(one_file) / 1024, os.path.getsize(one_file)))


def copied(build, folder):
    """The build's site and single file copied into the folder."""
    site = os.path.join(build, 'site')
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(site):
        shutil.copy(os.path.join(site, name), folder)
    shutil.copy(os.path.join(build, 'zorvik.html'), folder)


def main():
    build, pairs = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 21
    before = sys.argv[3] if len(sys.argv) > 3 else None
    sizes(build)
    if before:
        sizes(before, 'before: ')

    folder = tempfile.mkdtemp()
    try:
        builds = [('', build)] + ([('before: ', before)] if before else [])
        for label, made in builds:
            copied(made, os.path.join(folder, 'before' if label else 'after'))
        shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'baseline.html'), folder)
        with web.served(folder, handler=GzipHandler) as address, web.chromium(1024, 768) as browser:
            browser.execute_cdp_cmd('Network.enable', {})
            browser.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
            browser.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                    {'source': WATCH_STAND_IN})
            served, later = [('static page', address + 'baseline.html', False)], []
            for label, _ in builds:
                at = address + ('before/' if label else 'after/')
                on_disk = 'file://' + os.path.join(folder, 'before' if label else 'after')
                served += [(label + 'site', at + 'index.html', True),
                           (label + 'single file, served', at + 'zorvik.html', True)]
                later += [(label + 'site, later visit', at + 'index.html', True, True),
                          (label + 'single file, from disk', on_disk + '/zorvik.html', True)]
                # Warms the browser itself, and lets the site's worker keep its files.
                start_up(browser, at + 'index.html', through_worker=True)
                wait_for(lambda: browser.execute_async_script(
                    'var done = arguments[arguments.length - 1];'
                    'navigator.serviceWorker.ready.then(function () { done(true); });'),
                    what='the worker')
            report('On the loopback address', measure(browser, served + later, pairs), pairs)
            browser.execute_cdp_cmd('Network.emulateNetworkConditions', FAST_3G)
            slow = max(3, pairs // 3)
            report('Throttled to "Fast 3G"', measure(browser, served, slow), slow)
            browser.execute_cdp_cmd('Network.emulateNetworkConditions', UNTHROTTLED)
            browser.execute_cdp_cmd('Network.disable', {})
            from_disk = [('static page', 'file://' + os.path.join(folder, 'baseline.html'), False)]
            from_disk += [(label + 'single file, from disk',
                           'file://' + os.path.join(folder, 'before' if label else 'after',
                                                    'zorvik.html'), True) for label, _ in builds]
            report('From the disk, without the network domain', measure(browser, from_disk, pairs),
                   pairs)
    finally:
        shutil.rmtree(folder)


if __name__ == '__main__':
    main()
