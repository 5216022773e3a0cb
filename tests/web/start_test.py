#!/usr/bin/python3
"""The page while its program loads, in headless Chromium, with the server holding back what the
program needs until the test lets it go: the site's code, or the single file's part after its
stand-in. What the user gives the stand-in is taken by the program's window as it comes, in its
order; what cannot be taken shows the busy cursor. On a phone, the stand-in and the program's
window stand whole in the page, at the same place, a tap presses the button, and "Разбор группы"
stands whole under the main window. Arguments: the site's folder, then zorvik.html."""

import contextlib
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import browser as web  # noqa: E402
from pytools import wait_for  # noqa: E402

SITE = ONE_FILE = None

NEXT = 'Состояние следующей группы комплектов'
NO_CHANGE = ['Изменений не происходило', 'rgb(0, 0, 0)']
FAULTY = ['Комплект неисправен', 'rgb(255, 0, 0)']
CALL = ['Зафиксирован вызов', 'rgb(0, 0, 255)']
HANG_UP = ['Зафиксирован отбой', 'rgb(0, 128, 0)']
GROUP_0 = ['0', NEXT, [NO_CHANGE, CALL] + [NO_CHANGE] * 6]
GROUP_1 = ['1', NEXT, [NO_CHANGE, NO_CHANGE, FAULTY] + [NO_CHANGE] * 4 + [HANG_UP]]

ENDED = 'Программа завершилась с кодом 0. Запустить снова'
ENDED_LINE = ('var p = document.getElementById("ended");'
              'return !p.hidden && !document.querySelector(".zv-window") &&'
              ' p.textContent.split(/\\s+/).join(" ").trim();')
SHOWN = ('return [document.querySelector("[data-name=ComNum]").textContent,'
         '        document.querySelector("[data-name=NextButton]").textContent,'
         '        Array.from({length: 8}, function (_, i) {'
         '            var e = document.querySelector("[data-name=KomSt" + i + "]");'
         '            return [e.textContent, getComputedStyle(e).color]; })];')
# The stand-in is painted, and the program has not come.
LOADING = ('return !!performance.getEntriesByName("first-contentful-paint").length &&'
           ' !!document.querySelector(".zv-stand-in") &&'
           ' document.querySelectorAll("[data-form=TMainW]").length === 1;')
FRAME = ('var b = document.querySelector(arguments[0]).getBoundingClientRect();'
         'return [b.left, b.top, b.width, b.height];')


class Start(web.PageTest):
    def open_held(self, stack, page, width=800, height=600, phone=False):
        """The page opened in a browser of the stack's with what its program needs held back,
        once its stand-in is painted; returns release()."""
        if page == 'site':
            held = web.holding_back(SITE, ['/zorvik.wasm'])
        else:
            held = web.holding_back(os.path.dirname(ONE_FILE), ['/' + os.path.basename(ONE_FILE)],
                                    b'<script type="application/gzip"')
        address, release = stack.enter_context(held)
        self.open_chromium(width, height, 'none', stack)
        if phone:
            self.browser.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': width, 'height': height, 'deviceScaleFactor': 2, 'mobile': True})
            self.browser.execute_cdp_cmd('Emulation.setTouchEmulationEnabled',
                                         {'enabled': True, 'maxTouchPoints': 1})
        self.browser.get(address + ('index.html' if page == 'site' else
                                    os.path.basename(ONE_FILE)))
        wait_for(lambda: self.js(LOADING), what='the stand-in of the ' + page)
        return release

    def heard(self):
        """The names a screen reader meets in the page: those of every node it does not skip."""
        return [node.get('name', {}).get('value') for node in
                self.browser.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
                if not node.get('ignored')]

    def runs(self):
        wait_for(lambda: self.js(web.PROGRAM_RUNS), what='the program')

    def test_what_the_stand_in_is_given_is_taken_in_its_order_once_the_program_runs(self):
        click = ('click', '.zv-stand-in [data-name=NextButton]')
        cases = [
            ('a click on the button, then Enter', [click, ('key', 'Enter')], GROUP_1),
            ('Space twice', [('key', ' '), ('key', ' ')], GROUP_1),
            # The menu opens after the press, and its first item has the keys.
            ('Enter, then a click on a menu', [('key', 'Enter'),
                                               ('click', '.zv-stand-in [data-name=Help1]')],
             GROUP_0),
            # The program ends as it comes, as the user asked.
            ('a click on the close box', [('click', '.zv-stand-in [data-close]')], ENDED),
        ]
        for page in ('site', 'single file'):
            for what, inputs, shown in cases:
                with self.subTest(page=page, inputs=what), contextlib.ExitStack() as stack:
                    release = self.open_held(stack, page)
                    for kind, given in inputs:
                        if kind == 'click':
                            web.click_on(self.browser, given)
                        else:
                            web.press(self.browser, given)
                    # Given while the program had not come; and the stand-in took no focus, nor
                    # does a screen reader meet it (it hears the page's title alone).
                    self.assertTrue(self.js(LOADING))
                    self.assertTrue(self.js('return document.activeElement === document.body'))
                    heard = self.heard()
                    for text in ('Начать сканирование', NEXT, 'Файл', 'Помощь'):
                        self.assertNotIn(text, heard)
                    release()
                    if shown == ENDED:
                        self.assertEqual(wait_for(lambda: self.js(ENDED_LINE), what='the end'),
                                         ENDED)
                        self.quiet()
                        continue
                    self.runs()
                    self.assertEqual(self.js(SHOWN), shown)
                    heard = self.heard()
                    for text in (NEXT, 'Файл', 'Помощь'):
                        self.assertIn(text, heard)
                    menu_open = 'Help1' in inputs[-1][1]
                    self.assertEqual(self.js(
                        'return !document.querySelector("[data-name=Breakdown1]")'
                        '.closest(".zv-popup").hidden &&'
                        ' document.activeElement.dataset.name;'),
                        'Breakdown1' if menu_open else False)
                    self.shot('start-%s-%s.png' % (page.replace(' ', '-'), len(inputs)))
                    self.quiet()

    def test_the_stand_ins_corner_shows_the_busy_cursor_and_resizes_nothing(self):
        release = self.open_held(self.enterContext(contextlib.ExitStack()), 'site')
        right, bottom, width, height = self.js(
            'var c = document.querySelector(".zv-stand-in .zv-client");'
            'var b = c.getBoundingClientRect();'
            'return [b.right, b.bottom, c.clientWidth, c.clientHeight];')
        self.assertEqual([width, height], [393, 227])
        x, y = right - 3, bottom - 3
        self.assertEqual(self.js('return getComputedStyle(document.elementFromPoint('
                                 'arguments[0], arguments[1])).cursor', x, y), 'progress')
        self.assertEqual(self.js('return getComputedStyle(document.querySelector('
                                 '".zv-stand-in [data-name=NextButton]")).cursor'), 'pointer')
        for kind, at in (('mousePressed', (x, y)), ('mouseMoved', (x + 60, y + 40)),
                         ('mouseReleased', (x + 60, y + 40))):
            self.browser.execute_cdp_cmd('Input.dispatchMouseEvent', {
                'type': kind, 'x': at[0], 'y': at[1], 'button': 'left',
                'buttons': 1 if kind != 'mouseReleased' else 0, 'clickCount': 1})
        self.assertEqual(self.js('var c = document.querySelector(".zv-stand-in .zv-client");'
                                 'return [c.clientWidth, c.clientHeight];'), [393, 227])
        release()
        self.runs()
        self.quiet()

    def test_the_stand_in_stands_where_the_program_puts_its_window_at_the_width_that_moves_it(self):
        # The main window's frame is 401 pixels wide at 262 from the left: whole on a page 663
        # pixels wide, cut off on one a pixel narrower.
        for width, left in ((663, 262), (662, 0)):
            with self.subTest(width=width), contextlib.ExitStack() as stack:
                release = self.open_held(stack, 'site', width, 600)
                self.browser.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                    'width': width, 'height': 600, 'deviceScaleFactor': 1, 'mobile': False})
                wait_for(lambda: self.js('return innerWidth') == width, what='the page\'s width')
                self.assertEqual(self.js(FRAME, '.zv-stand-in > .zv-window'), [left, 162, 401, 271])
                release()
                self.runs()
                self.assertEqual(self.js(FRAME, '[data-form=TMainW]'), [left, 162, 401, 271])
                self.quiet()

    def test_on_a_phone_the_window_stands_whole_where_the_stand_in_stood_and_a_tap_presses(self):
        release = self.open_held(self.enterContext(contextlib.ExitStack()), 'site', 390, 844,
                                 phone=True)
        stand_in = self.js(FRAME, '.zv-stand-in > .zv-window')
        self.shot('phone-stand-in.png')
        release()
        self.runs()
        # Its left edge at the page's, its top as designed, and the page no wider than it: the
        # phone shows the page 401 pixels wide, not 663.
        self.assertEqual(self.js(FRAME, '[data-form=TMainW]'), [0, 162, 401, 271])
        self.assertEqual(stand_in, [0, 162, 401, 271])
        self.assertEqual(self.js('return [document.documentElement.scrollWidth, innerWidth]'),
                         [401, 401])
        self.tap('[data-name=NextButton]')
        wait_for(lambda: self.js(SHOWN) == GROUP_0, what='group 0')
        self.shot('phone-group-0.png')
        # The breakdown, from the menu by taps: no side of the main window has room, so it stands
        # under it, lefts level and 8 pixels apart, both whole in the page.
        self.tap('[data-name=Help1]')
        wait_for(lambda: self.js('return !document.querySelector("[data-name=Breakdown1]")'
                                 '.closest(".zv-popup").hidden'), what='the Help menu')
        self.tap('[data-name=Breakdown1]')
        wait_for(lambda: self.js('var w = document.querySelector("[data-form=TBreakdownW]");'
                                 'return w && w.style.visibility === "visible";'),
                 what='the breakdown')
        self.shot('phone-breakdown.png')
        page_width, page_height = self.js('return [innerWidth, innerHeight]')
        self.assertEqual(self.js(FRAME, '[data-form=TMainW]'), [0, 162, 401, 271])
        left, top, width, height = self.js(FRAME, '[data-form=TBreakdownW]')
        self.assertEqual([left, top, width, height], [0, 441, 400, 259])
        self.assertTrue(left + width <= page_width and top + height <= page_height,
                        (page_width, page_height))
        self.tap('[data-form=TBreakdownW] [data-name=CloseButton]')
        wait_for(lambda: not self.js('return document.querySelector("[data-form=TBreakdownW]")'),
                 what='the breakdown gone')
        # About, from the menu by taps, centred in the page and whole in it.
        self.tap('[data-name=Help1]')
        wait_for(lambda: self.js('return !document.querySelector("[data-name=About1]")'
                                 '.closest(".zv-popup").hidden'), what='the Help menu')
        self.tap('[data-name=About1]')
        wait_for(lambda: self.js('var w = document.querySelector("[data-form=TAboutBox]");'
                                 'return w && w.style.visibility === "visible";'), what='About')
        left, top, width, height = self.js(FRAME, '[data-form=TAboutBox]')
        page_width, page_height = self.js('return [innerWidth, innerHeight]')
        self.assertLessEqual(abs(left - (page_width - width) / 2), 1)
        self.assertLessEqual(abs(top - (page_height - height) / 2), 1)
        self.assertTrue(left >= 0 and left + width <= 401, (left, width))
        self.shot('phone-about.png')
        self.quiet()

    def tap(self, selector):
        """A finger's tap on the middle of the element."""
        x, y = self.js('var b = document.querySelector(arguments[0]).getBoundingClientRect();'
                       'return [b.left + b.width / 2, b.top + b.height / 2];', selector)
        for kind in ('touchStart', 'touchEnd'):
            self.browser.execute_cdp_cmd('Input.dispatchTouchEvent', {
                'type': kind, 'touchPoints': [{'x': x, 'y': y}] if kind == 'touchStart' else []})


if __name__ == '__main__':
    SITE, ONE_FILE = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main()
