#!/usr/bin/python3
"""The browser program's size and start-up: what its page transfers, gzip-compressed (HTML, JS,
WASM), and the first paint of its main window in headless Chromium from navigation start (the
browser's paint timing), against a static page of the same elements written by hand; paired,
alternating runs, every other pair in reverse order, with the cache off; and when the program's
own window takes the place of the one the page shows until then. Arguments: the site's folder,
the number of pairs."""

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
# until the program runs, gave way to the program's own.
WATCH_STAND_IN = """
new MutationObserver(function (changes, observer) {
    if (document.querySelector('.zv-desktop') && !document.querySelector('.zv-stand-in')) {
        window.zorvikLive = performance.now();
        observer.disconnect();
    }
}).observe(document, {childList: true, subtree: true});
"""


def first_paint(browser, address):
    browser.get(address)
    return wait_for(lambda: browser.execute_script(
        'var p = performance.getEntriesByName("first-contentful-paint")[0];'
        'return p ? p.startTime : null;'), 'the first paint at ' + address, 30, 0.01)


def main():
    site, pairs = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 21
    sizes = {name: len(gzip.compress(open(os.path.join(site, name), 'rb').read(), 9))
             for name in ('index.html', 'zorvik.js', 'zorvik.wasm')}
    for name, size in sizes.items():
        print('%-12s %8d bytes gzip-compressed' % (name, size))
    print('%-12s %8d bytes (%.1f KB)' % ('together', sum(sizes.values()), sum(sizes.values()) / 1024))

    folder = tempfile.mkdtemp()
    try:
        for name in os.listdir(site):
            shutil.copy(os.path.join(site, name), folder)
        shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'baseline.html'), folder)
        program, baseline, live = [], [], []
        with web.served(folder) as address, web.chromium(1024, 768) as browser:
            browser.execute_cdp_cmd('Network.enable', {})
            browser.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
            browser.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                    {'source': WATCH_STAND_IN})
            first_paint(browser, address + 'index.html')  # warms the browser itself
            for pair in range(pairs):
                order = [(program, 'index.html'), (baseline, 'baseline.html')]
                for runs, page in (order if pair % 2 == 0 else order[::-1]):
                    runs.append(first_paint(browser, address + page))
                    if page == 'index.html':
                        live.append(wait_for(
                            lambda: browser.execute_script('return window.zorvikLive || null;'),
                            "the program's own window in " + page, 30, 0.01))
    finally:
        shutil.rmtree(folder)
    p, b = statistics.median(program), statistics.median(baseline)
    print('first paint, median of %d pairs: program %.1f ms, static page %.1f ms, ratio %.2f'
          % (pairs, p, b, p / b))
    print('the program\'s own window in place of the page\'s, median: %.1f ms'
          % statistics.median(live))


if __name__ == '__main__':
    main()
