#!/usr/bin/python3
"""A press of the main window's button with "Разбор группы" open beside it, in headless
Chromium: the eight presses of a scan, each the mouse's events dispatched on the button, in
pages that alternate the builds given, every other round in reverse order, served on the
loopback address. For each press, from the events to the moment the program has shown the
press's group in the breakdown and is waiting again (its handler, the scan and the layout of
both windows, some seventy of the breakdown's labels with a new text among them), and to the
page's having laid out what it then shows, as its next frame would. Medians over every press of
every round, and the median of each round's ratio of the first build's to each other's.
Arguments: the web builds' folders, each with site/; the number of rounds (11 unless given)."""

import contextlib
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'web'))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests'))
import browser as web  # noqa: E402
from pytools import wait_for  # noqa: E402

# Presses the button eight times, one after the frame of the last; gives back, for each, the ms
# to the program's having shown its group, and to the page's having laid out what it shows.
PRESSES = """
var done = arguments[arguments.length - 1];
var button = document.querySelector('[data-form=TMainW] [data-name=NextButton]');
var line = document.querySelector('[data-form=TBreakdownW] [data-name=GroupLine]');
var times = [];
function press(group) {
    if (group === 8)
        return done(times);
    var start = performance.now(), shown = null;
    var watch = new MutationObserver(function () {
        if (line.textContent !== 'Группа ' + group)
            return;
        watch.disconnect();
        shown = performance.now() - start;
        document.body.getBoundingClientRect();
        times.push([shown, performance.now() - start]);
        requestAnimationFrame(function () {
            setTimeout(function () { press(group + 1); }, 30);
        });
    });
    watch.observe(line, {childList: true, characterData: true, subtree: true});
    ['mousedown', 'mouseup', 'click'].forEach(function (kind) {
        button.dispatchEvent(new MouseEvent(kind, {bubbles: true, cancelable: true, view: window}));
    });
}
press(0);
"""

BREAKDOWN_SHOWS = ('var w = document.querySelector("[data-form=TBreakdownW]");'
                   'return !!w && w.style.visibility === "visible";')


def scan(browser, address):
    browser.get(address)
    wait_for(lambda: browser.execute_script(web.PROGRAM_RUNS), 'the program', 60)
    web.click_on(browser, '[data-name=Help1]')
    wait_for(lambda: browser.execute_script(
        'return !document.querySelector("[data-name=Breakdown1]").parentNode.hidden;'), 'the menu')
    web.click_on(browser, '[data-name=Breakdown1]')
    wait_for(lambda: browser.execute_script(BREAKDOWN_SHOWS), 'the breakdown')
    return browser.execute_async_script(PRESSES)


def main():
    builds = [a for a in sys.argv[1:] if not a.isdigit()]
    rounds = int(next((a for a in sys.argv[1:] if a.isdigit()), 11))
    presses = {build: [] for build in builds}
    ratios = {build: ([], []) for build in builds[1:]}
    with contextlib.ExitStack() as stack:
        browser = stack.enter_context(web.chromium(1280, 800))
        browser.set_script_timeout(60)
        order = [(build, stack.enter_context(web.served(os.path.join(build, 'site'))) +
                  'index.html') for build in builds]
        scan(browser, order[0][1])  # warms the browser
        for round_ in range(rounds):
            medians = {}
            for build, address in (order if round_ % 2 == 0 else order[::-1]):
                times = scan(browser, address)
                presses[build] += times
                medians[build] = [statistics.median(t[i] for t in times) for i in (0, 1)]
            for build in builds[1:]:
                for i in (0, 1):
                    ratios[build][i].append(medians[builds[0]][i] / medians[build][i])
    print('A press with the breakdown open, medians of %d presses in %d rounds (ms):'
          % (8 * rounds, rounds))
    for build in builds:
        times = presses[build]
        print('  %-40s shown %6.2f, laid out %6.2f' % (
            build, statistics.median(t[0] for t in times), statistics.median(t[1] for t in times)))
    for build in builds[1:]:
        print('  %s against %s, paired: shown %.2f, laid out %.2f' % (
            builds[0], build, statistics.median(ratios[build][0]),
            statistics.median(ratios[build][1])))


if __name__ == '__main__':
    main()
