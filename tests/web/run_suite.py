#!/usr/bin/python3
"""Runs the window suite inside the page in headless Chromium: serves the suite's build folder
on the loopback address, gives the real inputs the page asks for, and ends with the suite's
result. Arguments: --screen=WIDTHxHEIGHT, the page's size, where it is not 1024x768; the folder;
then GoogleTest's options."""

import os
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser as web  # noqa: E402

# The whole suite runs in one page; a hung one ends here.
BOUND_SECONDS = int(os.environ.get('SUITE_SECONDS', '500'))


def main():
    arguments = sys.argv[1:]
    screen = (1024, 768)
    if arguments[0].startswith('--screen='):
        screen = tuple(int(n) for n in arguments.pop(0)[len('--screen='):].split('x'))
    folder, options = arguments[0], arguments[1:]
    query = ('?' + urllib.parse.quote('&'.join(options))) if options else ''
    with web.served(folder) as address, web.chromium(*screen) as browser:
        # The page's viewport is the screen its windows are placed on: all of the window's size,
        # which headless Chromium would otherwise make shorter by its own frame's height.
        browser.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': screen[0], 'height': screen[1], 'deviceScaleFactor': 1, 'mobile': False})
        browser.get(address + 'suite.html' + query)
        end = time.monotonic() + BOUND_SECONDS
        result = None
        while result is None:
            if time.monotonic() > end:
                print('The suite did not end within %d s; the page asks for %s' % (
                    BOUND_SECONDS, browser.execute_script('return zorvikRequests;')))
                for level, message in web.console(browser):
                    print('console %s: %s' % (level, message))
                return 1
            state = browser.execute_script(
                'return {output: zorvikOutput.splice(0), result: zorvikResult,'
                ' requests: zorvikRequests.filter(function (r) { return !r.done; })'
                '.map(function (r) { return Object.assign({}, r); })};')
            for line in state['output']:
                print(line, flush=True)
            for request in state["requests"]:
                answer = web.give(browser, request)
                browser.execute_script(
                    'var id = arguments[0], answer = arguments[1];'
                    'zorvikRequests.forEach(function (r) {'
                    '    if (r.id === id) { r.done = true; r.answer = answer; } });'
                    'zorvikRequests = zorvikRequests.filter(function (r) { return !r.done; });',
                    request['id'], answer)
            result = state['result']
            if not state['requests']:
                time.sleep(0.005)
        for line in browser.execute_script('return zorvikOutput.splice(0);'):
            print(line)
        for level, message in web.console(browser):
            if level != 'INFO':
                print('console %s: %s' % (level, message))
        return result


if __name__ == '__main__':
    sys.exit(main())
