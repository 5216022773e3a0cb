#!/usr/bin/python3
"""The browser program's page in headless Chromium, for what the window suite does not see: the
accessibility tree (the exercise's cells, their marks and its live result line among it), the
pixels of the state colours and of the breakdown's bits at one and two device pixels per CSS
pixel, how the program ends, and a console that holds nothing. Argument:
the site's folder."""

import os
import re
import shutil
import struct
import sys
import tempfile
import unittest
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import browser as web  # noqa: E402
from pytools import wait_for  # noqa: E402

SITE = None


def copy_site(folder, leaving_out):
    """The site's files into the folder, but for those named."""
    for name in os.listdir(SITE):
        if name not in leaving_out:
            shutil.copy(os.path.join(SITE, name), folder)


def decode_png(data):
    """Width, height and rows of RGB triples of an 8-bit, non-interlaced PNG."""
    assert data[:8] == b'\x89PNG\r\n\x1a\n'
    at, idat = 8, b''
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and colour in (2, 6), (depth, colour)
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


class Page(web.PageTest):
    def setUp(self):
        address = self.enterContext(web.served(SITE))
        self.open_chromium(800, 600)
        self.browser.get(address + 'index.html')
        self.main = wait_for(lambda: self.browser.execute_script(
            'var w = document.querySelector("[data-form=TMainW]");'
            'return w && w.style.visibility === "visible" && w;'), what='the main window')

    def tree(self):
        nodes = self.browser.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
        found = []
        for node in nodes:
            if node.get('ignored'):
                continue
            properties = {p['name']: p['value'].get('value') for p in node.get('properties', [])}
            found.append((node.get('role', {}).get('value'), node.get('name', {}).get('value'),
                          properties))
        return found

    def named(self, role):
        return [name for kind, name, _ in self.tree() if kind == role]

    def test_a_screen_reader_finds_the_controls_the_menu_and_the_modal_dialog(self):
        self.assertIn('Начать сканирование', self.named('button'))
        self.assertEqual(len(self.named('menubar')), 1)
        self.assertEqual(self.named('menuitem'), ['Файл', 'Помощь'])
        texts = self.named('StaticText')
        for text in ('Группа абонентских комплектов №', 'Состояние комплекта № 0 : ',
                     'Состояние комплекта № 7 : '):
            self.assertIn(text, texts)
        self.click('[data-name=Help1]')
        wait_for(lambda: 'О программе...' in self.named('menuitem'), what='the open menu')
        self.click('[data-name=About1]')
        dialogs = wait_for(lambda: [p for kind, name, p in self.tree()
                                    if kind == 'dialog' and name == 'О программе...'],
                           what='the About dialog')
        self.assertTrue(dialogs[0].get('modal'))
        self.assertIn('Табло с лампами и телефонный аппарат', self.named('image'))
        texts = self.named('StaticText')
        self.assertIn('Зорвик', texts)
        self.assertTrue(any(t.startswith('Данная программа призвана') for t in texts), texts)
        # The main window is inert meanwhile: a screen reader no longer finds its button.
        self.assertNotIn('Начать сканирование', self.named('button'))
        web.press(self.browser, 'Enter')
        wait_for(lambda: 'Начать сканирование' in self.named('button'), what='the main window')

    def shown(self, form):
        return self.js('var w = document.querySelector("[data-form=" + arguments[0] + "]");'
                       'return !!w && w.style.visibility === "visible";', form)

    def open_breakdown_and_press_twice(self):
        """The breakdown opened from the Help menu by the mouse; the main window brought to the
        front by its caption where the breakdown leaves it uncovered, its button clicked twice, and the breakdown brought back to the
        front by its caption where the main window leaves it uncovered, its start, showing
        group 1. What the breakdown read before the presses."""
        self.click('[data-name=Help1]')
        wait_for(lambda: 'Разбор группы' in self.named('menuitem'), what='the open menu')
        self.click('[data-name=Breakdown1]')
        wait_for(lambda: self.shown('TBreakdownW'), what='the breakdown')
        heard = self.heard_in('Разбор группы')
        self.click_where_shown('[data-form=TMainW] .zv-title span')
        for press in range(2):
            self.click('[data-form=TMainW] [data-name=NextButton]')
        self.click('[data-form=TBreakdownW] .zv-title span', left=8)
        wait_for(lambda: self.js('return document.querySelector('
                                 '"[data-form=TBreakdownW] [data-name=GroupLine]").textContent')
                 == 'Группа 1', what='group 1 in the breakdown')
        return heard

    def heard_in(self, window):
        """The texts a screen reader reads in the window of that name, in the tree's order."""
        nodes = {n['nodeId']: n for n in
                 self.browser.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']}
        found = [n for n in nodes.values() if not n.get('ignored') and
                 n.get('name', {}).get('value') == window and
                 n.get('role', {}).get('value') in ('dialog', 'region')]
        self.assertEqual(len(found), 1, window)
        heard = []

        def walk(node):
            if not node.get('ignored') and node.get('role', {}).get('value') == 'StaticText':
                heard.append(node['name']['value'])
            for child in node.get('childIds', []):
                walk(nodes[child])
        walk(found[0])
        return heard

    def test_each_row_of_the_breakdown_is_one_line_to_a_screen_reader_as_the_scan_goes(self):
        def expect(heard, group, first_row):
            """The window's name, its group line and the head row, then the seven bytes' rows,
            each one line, and the two buttons: every bit is in its row's line, none is heard by
            itself; the copy's line, empty, is not heard. The window suite hears every row's line; here the first, through Chromium's
            accessibility tree."""
            head = ['Разбор группы', group, 'Комплект', '7', '6', '5', '4', '3', '2', '1', '0',
                    'Код']
            self.assertEqual(heard[:len(head)], head)
            self.assertEqual(heard[len(head)], first_row)
            self.assertEqual(len(heard), len(head) + 7 + 2, heard)
            self.assertEqual(heard[-2:], ['Закрыть', 'Копировать'])
        expect(self.open_breakdown_and_press_twice(), 'Сканирование ещё не начато', 'Исправность')
        expect(self.heard_in('Разбор группы'), 'Группа 1', 'Исправность: 1 1 1 1 1 0 1 1, FB')

    def test_the_breakdown_opened_and_closed_by_keys_hands_the_keys_back_to_the_main_window(self):
        web.press(self.browser, 'п', alt=True)
        wait_for(lambda: self.js('return document.activeElement.dataset.name') == 'Breakdown1')
        web.press(self.browser, 'р')
        wait_for(lambda: self.js('return document.activeElement.dataset.name') == 'CloseButton')
        self.assertTrue(self.shown('TBreakdownW'))
        web.press(self.browser, 'Escape')
        # Freed as it closes; the page, as a window manager would, activates the window left.
        wait_for(lambda: not self.js('return document.querySelector("[data-form=TBreakdownW]")'),
                 what='the breakdown gone')
        web.press(self.browser, ' ')
        wait_for(lambda: self.js('return document.querySelector("[data-name=ComNum]")'
                                 '.textContent') == '0', what='group 0 in the main window')

    def focused(self):
        """The role and name of the node that has the focus in the accessibility tree, within the
        page, which has it too."""
        return [(kind, name) for kind, name, p in self.tree()
                if p.get('focused') and kind != 'RootWebArea']

    def live_regions(self):
        """Each live region of the page, not hidden: its politeness and the texts it holds."""
        nodes = {n['nodeId']: n for n in
                 self.browser.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']}

        def texts(node):
            found = [node['name']['value']] if (
                not node.get('ignored') and node.get('role', {}).get('value') == 'StaticText') else []
            for child in node.get('childIds', []):
                found += texts(nodes[child])
            return found
        regions = []
        for node in nodes.values():
            properties = {p['name']: p['value'].get('value') for p in node.get('properties', [])}
            if not node.get('ignored') and node.get('role', {}).get('value') == 'status':
                regions.append((properties.get('live'), texts(node)))
        return regions

    def test_a_screen_reader_hears_the_exercises_cells_their_marks_and_its_result_line(self):
        self.click('[data-name=Help1]')
        wait_for(lambda: 'Проверь себя...' in self.named('menuitem'), what='the open menu')
        self.click('[data-name=Exercise1]')
        wait_for(lambda: self.shown('TExerciseW'), what='the exercise')
        # Variant 0, as the field holds it, started by Enter: the focus goes to the first cell, a
        # button named by its set and its bit, as is every cell of set 7 in the four rows.
        wait_for(lambda: self.js('return document.activeElement.dataset.name') == 'VariantEdit',
                 what='the focus in the field')
        web.press(self.browser, 'Enter')
        wait_for(lambda: self.focused() == [('button', 'Комплект 7: 0')], what='the first cell')
        self.assertEqual(self.named('button').count('Комплект 7: 0'), 4)
        # The result line is a polite live region before anything is said in it.
        self.assertEqual(self.live_regions(), [('polite', [])])
        # Group 0 has set 1 change, counted and calling: the cells left at 0 are wrong in three
        # places, which the result line says and each such cell's name.
        web.press(self.browser, 'Enter')
        wait_for(lambda: self.live_regions() ==
                 [('polite', ['Неверно: 3 бита. Попробуйте ещё раз.'])], what='the first check')
        buttons = self.named('button')
        self.assertEqual(buttons.count('Комплект 1: 0, неверно'), 3)
        self.assertEqual(buttons.count('Комплект 1: 0'), 1)
        self.assertEqual(buttons.count('Комплект 7: 0'), 4)
        self.shot('exercise-wrong.png')
        web.press(self.browser, 'Enter')
        wait_for(lambda: self.live_regions() ==
                 [('polite', ['Неверно. Правильный ответ показан.'])], what='the second check')
        self.assertEqual(self.named('button').count('Комплект 1: 1, неверно'), 3)

        # Every other group by Enter alone: the cells left at 0, each check, then the next group.
        def state():
            return self.js(
                'var w = document.querySelector("[data-form=TExerciseW]");'
                'return [w.querySelector("[data-name=Heading]").textContent,'
                ' w.querySelector("[data-name=ResultLine]").textContent,'
                ' document.activeElement.dataset.name,'
                ' w.querySelector("[data-name=SummaryPage]").hidden];')
        for press in range(30):
            if not state()[3]:
                break
            before = state()
            web.press(self.browser, 'Enter')
            wait_for(lambda: state() != before, what='press %d' % press)
        self.assertEqual(self.live_regions(), [], 'the result line hides with its group')
        self.assertEqual(self.heard_in('Проверь себя')[:11], [
            'Проверь себя', 'Вариант 0', 'Группа 0: 0 баллов', 'Группа 1: 0 баллов',
            'Группа 2: 2 балла', 'Группа 3: 2 балла', 'Группа 4: 2 балла', 'Группа 5: 0 баллов',
            'Группа 6: 0 баллов', 'Группа 7: 2 балла', 'Всего: 8 из 16'])
        self.shot('exercise-summary.png')

    # The breakdown's client area, each of its labels and the head's set numbers by their layout
    # names, its caption's and its buttons' text widths against their boxes, in CSS pixels.
    BREAKDOWN = (
        'var w = document.querySelector("[data-form=TBreakdownW]");'
        'function box(e) { var b = e.getBoundingClientRect();'
        ' return [b.left, b.top, b.right, b.bottom]; }'
        'var labels = {};'
        'w.querySelectorAll(".zv-label").forEach(function (e) {'
        ' var r = document.createRange(); r.selectNodeContents(e);'
        ' labels[e.dataset.name] = {box: box(e), text: r.getBoundingClientRect().width}; });'
        'var caption = w.querySelector(".zv-title span");'
        'return {frame: box(w), client: box(w.querySelector(".zv-client")), labels: labels,'
        ' caption: [caption.scrollWidth, caption.clientWidth],'
        ' buttons: Array.from(w.querySelectorAll("button[data-name]"), function (b) {'
        '  return [b.dataset.name, b.scrollWidth, b.clientWidth]; })};')

    def test_the_breakdown_beside_or_over_the_main_window_at_either_density(self):
        red, green = 0, 1  # the channel that stands out in the colour's pixels

        def tinted(pixel, channel):
            # A glyph's edge blends its colour into the grey face: its own channel still stands
            # out above the other two, as neither black's nor grey's does.
            return all(pixel[channel] - v >= 60 for i, v in enumerate(pixel) if i != channel)
        # The main window's frame stands at 262, 162 and is 401 pixels wide; the breakdown's is
        # 400 by 259. A page 1280 wide has room on its right, one 800 by 600 on no side of it,
        # where it is centred.
        for width, height, left, top in ((1280, 720, 671, 162), (800, 600, 200, 170)):
            for scale in (1, 2):
                at = '%dx%d at %dx' % (width, height, scale)
                self.browser.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                    'width': width, 'height': height, 'deviceScaleFactor': scale,
                    'mobile': False})
                self.browser.get(self.browser.current_url)
                wait_for(lambda: self.shown('TMainW'), what='the main window')
                self.open_breakdown_and_press_twice()
                seen = self.js(self.BREAKDOWN)
                self.assertEqual([round(v) for v in seen['frame']],
                                 [left, top, left + 400, top + 259], at)
                png = self.browser.get_screenshot_as_png()
                if self.SHOTS:
                    with open(os.path.join(self.SHOTS, 'breakdown-%d-%dx.png' % (width, scale)),
                              'wb') as f:
                        f.write(png)
                labels = seen['labels']
                cl, ct, cr, cb = seen['client']
                # No text is cut: each label holds its text, lies inside the client area and
                # clear of the next one in its row; the caption and the button hold theirs.
                rows = {}
                for name, label in labels.items():
                    l, t, r, b = label['box']
                    self.assertLessEqual(label['text'], r - l + 0.5, (at, name))
                    self.assertTrue(cl <= l and r <= cr and ct <= t and b <= cb, (at, name))
                    rows.setdefault(round(t), []).append((l, r, name))
                for row in rows.values():
                    row.sort()
                    for (_, right, name), (next_left, _, _) in zip(row, row[1:]):
                        self.assertLessEqual(right, next_left, (at, name))
                self.assertLessEqual(seen['caption'][0], seen['caption'][1], at)
                self.assertEqual([name for name, _, _ in seen['buttons']],
                                 ['CloseButton', 'CopyButton'], at)
                for name, text, room in seen['buttons']:
                    self.assertLessEqual(text, room, (at, name))
                # Each bit stands under its set's number.
                for set_number in range(8):
                    hl, _, hr, _ = labels['Set%dHead' % set_number]['box']
                    for row in ('Service', 'Current', 'Previous', 'Changes', 'Counted', 'Calls',
                                'HangUps'):
                        l, _, r, _ = labels['%sBit%d' % (row, set_number)]['box']
                        self.assertLessEqual(abs((l + r) / 2 - (hl + hr) / 2), 1,
                                             (at, row, set_number))
                # In the client's pixels the only red is the 0 of set 2 in "Исправность", the
                # only green the 1 of set 7 in "Отбои".
                _, _, pixels = decode_png(png)
                for colour, head, bit in ((red, 'Set2Head', 'ServiceBit2'),
                                          (green, 'Set7Head', 'HangUpsBit7')):
                    hl, _, hr, _ = labels[head]['box']
                    _, bt, _, bb = labels[bit]['box']
                    where = [(x, y) for y in range(int(ct * scale), int(cb * scale))
                             for x in range(int(cl * scale), int(cr * scale))
                             if tinted(pixels[y][x], colour)]
                    self.assertGreater(len(where), 6 * scale * scale, (at, colour))
                    for x, y in where:
                        self.assertTrue(hl - 1 <= x / scale <= hr + 1 and bt <= y / scale <= bb,
                                        (at, colour, x / scale, y / scale))

    def rows(self):
        """Each state row's colour and its bounds in CSS pixels, as the page has them."""
        return self.js(
            'return Array.from({length: 8}, function (_, i) {'
            ' var e = document.querySelector("[data-name=KomSt" + i + "]");'
            ' var b = e.getBoundingClientRect();'
            ' return [getComputedStyle(e).color.match(/\\d+/g).map(Number),'
            '         [b.left, b.top, b.width, b.height]]; });')

    def test_the_rows_show_the_state_colours_in_their_pixels_at_either_density(self):
        named = {(0, 0, 255): 'blue', (255, 0, 0): 'red', (0, 128, 0): 'green', (0, 0, 0): 'black'}
        for scale in (1, 2):
            self.browser.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': 800, 'height': 600, 'deviceScaleFactor': scale, 'mobile': False})
            self.browser.get(self.browser.current_url)
            wait_for(lambda: self.js('var w = document.querySelector("[data-form=TMainW]");'
                                     'return w && w.style.visibility === "visible";'))
            seen = set()
            for press in range(1, 4):
                web.press(self.browser, ' ')
                wait_for(lambda: self.js('return document.querySelector("[data-name=ComNum]")'
                                         '.textContent') == str(press - 1))
                png = self.browser.get_screenshot_as_png()
                if self.SHOTS:
                    with open(os.path.join(self.SHOTS, 'rows-%dx-%d.png' % (scale, press)),
                              'wb') as f:
                        f.write(png)
                width, height, pixels = decode_png(png)
                self.assertEqual(width, 800 * scale)
                for colour, (left, top, w, h) in self.rows():
                    colour = tuple(colour)
                    inside = [pixels[y][x]
                              for y in range(int(top * scale), int((top + h) * scale))
                              for x in range(int(left * scale), int((left + w) * scale))]
                    # The text's strokes are drawn in the row's colour itself.
                    close = [p for p in inside if max(abs(a - b) for a, b in zip(p, colour)) < 40]
                    self.assertGreater(len(close), 10 * scale * scale,
                                       '%s at %dx, press %d' % (colour, scale, press))
                    seen.add(named[colour])
            self.assertEqual(seen, {'blue', 'red', 'green', 'black'}, scale)

    def frame_pixels(self):
        """The pixels just outside the button's four edges, halfway along each, in the page's
        screenshot at one device pixel per CSS pixel."""
        left, top, w, h = self.js(
            'var b = document.querySelector("[data-name=NextButton]").getBoundingClientRect();'
            'return [b.left, b.top, b.width, b.height].map(Math.round);')
        _, _, pixels = decode_png(self.browser.get_screenshot_as_png())
        middle, centre = left + w // 2, top + h // 2
        return {pixels[top - 1][middle], pixels[top + h][middle], pixels[centre][left - 1],
                pixels[centre][left + w]}

    def test_the_focused_button_wears_the_black_default_frame_until_it_is_disabled(self):
        self.assertEqual(self.frame_pixels(), {(0, 0, 0)})
        for press in range(1, 9):
            web.press(self.browser, ' ')
            wait_for(lambda: self.js('return document.querySelector("[data-name=ComNum]")'
                                     '.textContent') == str(press - 1))
        wait_for(lambda: self.js('return document.querySelector("[data-name=NextButton]")'
                                 '.disabled'), what='the finished scan')
        # Nothing but the window's grey face around it.
        self.assertEqual(self.frame_pixels(), {(212, 208, 200)})

    # Every part of the main window by where it is, what it says and how it looks, its focus and
    # its default frame too.
    LOOKS = ('var w = document.querySelector(arguments[0]);'
             'return [w].concat(Array.from(w.querySelectorAll("*"))).map(function (e) {'
             ' var b = e.getBoundingClientRect(), s = getComputedStyle(e);'
             ' return [e.localName, e.dataset.name || e.className, e.textContent,'
             '         [b.left, b.top, b.width, b.height].map(Math.round),'
             '         s.color, s.backgroundColor, s.fontFamily, s.fontSize, s.boxShadow,'
             '         s.outlineStyle]; });')

    def test_before_the_program_runs_the_page_shows_its_main_window_as_it_will_show_it(self):
        running = self.js(self.LOOKS, '.zv-desktop > [data-form=TMainW]')
        # The main window alone: every other is built only once it is asked for.
        self.assertEqual(self.js('return Array.from(document.querySelectorAll(".zv-stand-in, '
                                 '.zv-window"), function (e) { return e.dataset.form; })'),
                         ['TMainW'])
        # The page as it is before its program runs: the same, without its scripts.
        with open(os.path.join(SITE, 'index.html'), encoding='utf-8') as f:
            page = f.read()
        with tempfile.TemporaryDirectory() as folder:
            copy_site(folder, leaving_out=('index.html',))
            with open(os.path.join(folder, 'index.html'), 'w', encoding='utf-8') as f:
                f.write(re.sub(r'<script\b.*?</script>', '', page, flags=re.S))
            with web.served(folder) as address:
                self.browser.get(address + 'index.html')
                stand_in = self.js(self.LOOKS, '.zv-stand-in > [data-form=TMainW]')
                self.assertEqual(self.js('return Array.from(document.querySelectorAll('
                                         '".zv-window"), function (e) { return e.dataset.form; })'),
                                 ['TMainW'])
                # Hidden from screen readers: they meet the program's own window only.
                self.assertEqual([(kind, name) for kind, name, _ in self.tree()],
                                 [('RootWebArea', 'Зорвик'), ('main', '')])
        self.assertEqual(len(stand_in), len(running))
        for shown, built in zip(stand_in, running):
            # Its first button draws the focus the program gives it with a class of its own.
            shown[1] = ' '.join(c for c in shown[1].split() if c != 'zv-focus')
            self.assertEqual(shown[:3] + shown[4:], built[:3] + built[4:])
            for a, b in zip(shown[3], built[3]):
                self.assertLessEqual(abs(a - b), 1, (shown, built))

    def test_a_program_that_cannot_be_fetched_leaves_no_window_behind_and_says_why(self):
        with tempfile.TemporaryDirectory() as folder:
            copy_site(folder, leaving_out=('zorvik.wasm',))
            web.console(self.browser)  # what the running program wrote: nothing
            with web.served(folder) as address:
                self.browser.get(address + 'index.html')
                said = wait_for(lambda: [m for _, m in web.console(self.browser)
                                         if 'The program could not be started' in m],
                                what='the console\'s message')
                self.assertEqual(len(said), 1)
                self.assertEqual(self.js('return document.querySelectorAll(".zv-window").length'),
                                 0)

    def ended(self):
        return wait_for(lambda: self.js(
            'var p = document.getElementById("ended");'
            'return !p.hidden && !document.querySelector(".zv-window") && p.textContent;'),
            what='the ended line')

    def test_the_file_menus_exit_ends_the_program_with_code_0_and_it_starts_again(self):
        web.press(self.browser, 'ф', alt=True)
        wait_for(lambda: self.js('return document.activeElement.dataset.name') == 'Exit1')
        web.press(self.browser, 'ы')
        self.assertIn('с кодом 0.', self.ended())
        self.click('#again')
        wait_for(lambda: self.js('var w = document.querySelector("[data-form=TMainW]");'
                                 'return w && w.style.visibility === "visible";'),
                 what='the program started again')

    def test_the_close_box_ends_the_program_with_code_0(self):
        self.click('[data-form=TMainW] [data-close]')
        self.assertIn('с кодом 0.', self.ended())


if __name__ == '__main__':
    SITE = sys.argv.pop(1)
    unittest.main()
