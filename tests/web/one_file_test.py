#!/usr/bin/python3
"""The program as one file, opened from the disk in headless Chromium with nothing beside it:
it paints the site's stand-in, then runs as the site does: the eight presses, About opened and
closed, the breakdown's copy on the page's clipboard, the line after Exit; and the console holds
nothing. Arguments: zorvik.html, the site's
folder."""

import os
import re
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import browser as web  # noqa: E402
from pytools import wait_for  # noqa: E402

ONE_FILE = SITE = None

NEXT = 'Состояние следующей группы комплектов'
NO_CHANGE = ('Изменений не происходило', 'rgb(0, 0, 0)')
FAULTY = ('Комплект неисправен', 'rgb(255, 0, 0)')
CALL = ('Зафиксирован вызов', 'rgb(0, 0, 255)')
HANG_UP = ('Зафиксирован отбой', 'rgb(0, 128, 0)')
# Each press: the group shown, the button's caption and whether it can be pressed again, and
# the sets that show something other than no change.
PRESSES = [
    ('0', NEXT, True, {1: CALL}),
    ('1', NEXT, True, {2: FAULTY, 7: HANG_UP}),
    ('2', NEXT, True, {}),
    ('3', NEXT, True, {4: FAULTY, 5: FAULTY}),
    ('4', NEXT, True, {}),
    ('5', NEXT, True, {4: FAULTY}),
    ('6', NEXT, True, {0: HANG_UP}),
    ('7', 'Сканирование завершено', False, {}),
]

# The record after two presses, as the page's clipboard holds it: how it begins, group 1's head
# and first row, how it ends; its HTML's beginning and the faulty set of group 1 in red. The
# window suite compares the whole.
RECORD_BEGINS = 'Зорвик: протокол сканирования\n\nГруппа 0\n'
GROUP_1_BEGINS = ('\nГруппа 1\n'
                  'Комплект                           \t7\t6\t5\t4\t3\t2\t1\t0\tКод\n'
                  'Исправность                        \t1\t1\t1\t1\t1\t0\t1\t1\tFB\n')
RECORD_ENDS = 'Комплект 6: Изменений не происходило\nКомплект 7: Зафиксирован отбой\n'
RECORD_HTML_BEGINS = '<p><b>Зорвик: протокол сканирования</b></p>\n<p><b>Группа 0</b></p>\n<table'
SET_2_OF_GROUP_1_HTML = 'Комплект 2: <span style="color:#FF0000">Комплект неисправен</span><br>'

SHOWN = ('var button = document.querySelector("[data-name=NextButton]");'
         'return [document.querySelector("[data-name=ComNum]").textContent,'
         '        button.textContent, !button.disabled,'
         '        Array.from({length: 8}, function (_, i) {'
         '            var e = document.querySelector("[data-name=KomSt" + i + "]");'
         '            return [e.textContent, getComputedStyle(e).color]; })];')


def without_scripts(page):
    return re.sub(r'<script\b.*?</script>', '', page, flags=re.S)


class OneFile(web.PageTest):
    def setUp(self):
        # Alone in its folder, as a student finds it in a mail.
        self.folder = self.enterContext(tempfile.TemporaryDirectory())
        self.file = os.path.join(self.folder, 'zorvik.html')
        shutil.copy(ONE_FILE, self.file)
        self.open_chromium(800, 600)
        self.browser.get('file://' + self.file)
        wait_for(lambda: self.js(web.PROGRAM_RUNS), what='the program')

    def choose(self, menu, item):
        """The menu opened by the mouse, then its item."""
        self.click('[data-name=%s]' % menu)
        wait_for(lambda: self.js('return !document.querySelector("[data-name=%s]")'
                                 '.closest(".zv-popup").hidden' % item), what='the menu ' + menu)
        self.click('[data-name=%s]' % item)

    def test_the_eight_presses_show_each_group_in_its_texts_and_colours(self):
        for press, (group, caption, enabled, marks) in enumerate(PRESSES):
            # By the mouse and by the keyboard in turn.
            if press % 2 == 0:
                self.click('[data-name=NextButton]')
            else:
                web.press(self.browser, 'Enter')
            shown = wait_for(lambda: (lambda s: s[0] == group and s)(self.js(SHOWN)),
                             what='group %s' % group)
            sets = [list(marks.get(i, NO_CHANGE)) for i in range(8)]
            self.assertEqual(shown, [group, caption, enabled, sets], 'press %d' % (press + 1))
        self.shot('one-file-eight-presses.png')

    def test_about_opens_over_the_main_window_and_closes(self):
        self.choose('Help1', 'About1')
        about = wait_for(lambda: self.js(
            'var w = document.querySelector("[data-form=TAboutBox]");'
            'return w && w.style.visibility === "visible" &&'
            ' [w.querySelector(".zv-title").textContent,'
            '  w.querySelector("[data-name=Label1]").textContent,'
            '  w.querySelector("[data-name=OKButton]").textContent];'), what='About')
        self.assertEqual(about, ['О программе...', 'Зорвик', 'OK'])
        self.shot('one-file-about.png')
        self.click('[data-form=TAboutBox] [data-name=OKButton]')
        wait_for(lambda: self.js('return !document.querySelector("[data-form=TAboutBox]")'),
                 what='About closed')
        # The main window takes the keys again.
        web.press(self.browser, ' ')
        wait_for(lambda: self.js('return document.querySelector("[data-name=ComNum]")'
                                 '.textContent') == '0', what='group 0')

    def test_exit_ends_the_program_with_its_line_and_it_starts_again(self):
        self.choose('File1', 'Exit1')
        line = wait_for(lambda: self.js(
            'var p = document.getElementById("ended");'
            'return !p.hidden && !document.querySelector(".zv-window") && p.textContent;'),
            what='the ended line')
        self.assertEqual(' '.join(line.split()),
                         'Программа завершилась с кодом 0. Запустить снова')
        self.shot('one-file-ended.png')
        self.click('#again')
        wait_for(lambda: self.js(web.PROGRAM_RUNS), what='the program started again')

    def test_the_breakdown_copies_the_scan_so_far_from_the_disk(self):
        for _ in range(2):
            web.press(self.browser, 'Enter')
        wait_for(lambda: self.js('return document.querySelector("[data-name=ComNum]")'
                                 '.textContent') == '1', what='group 1')
        self.choose('Help1', 'Breakdown1')
        self.click('[data-form=TBreakdownW] [data-name=CopyButton]')
        line = wait_for(lambda: self.js('return document.querySelector('
                                        '"[data-form=TBreakdownW] [data-name=CopyLine]")'
                                        '.textContent'), what='the copy\'s line')
        self.assertEqual(line, 'Скопировано')
        self.shot('one-file-copied.png')
        held = web.read_clipboard(self.browser)
        self.assertNotIn('error', held)
        self.assertTrue(held['text'].startswith(RECORD_BEGINS), held['text'])
        self.assertIn(GROUP_1_BEGINS, held['text'])
        self.assertTrue(held['text'].endswith(RECORD_ENDS), held['text'])
        self.assertTrue(held['html'].startswith(RECORD_HTML_BEGINS), held['html'])
        self.assertIn(SET_2_OF_GROUP_1_HTML, held['html'])

    def test_before_it_runs_it_paints_the_sites_stand_in_to_the_pixel(self):
        shots = []
        with tempfile.TemporaryDirectory() as folder:
            for name in os.listdir(SITE):
                shutil.copy(os.path.join(SITE, name), folder)
            for name, page in (('index.html', os.path.join(SITE, 'index.html')),
                               ('one.html', ONE_FILE)):
                with open(page, encoding='utf-8') as f:
                    text = without_scripts(f.read())
                with open(os.path.join(folder, name), 'w', encoding='utf-8') as f:
                    f.write(text)
            with web.served(folder) as address:
                for name in ('index.html', 'one.html'):
                    self.browser.get(address + name)
                    # Its icon drawn, as the window's every other part is.
                    wait_for(lambda: self.js('var i = document.querySelector(".zv-title img");'
                                             'return i.complete && i.naturalWidth > 0;'),
                             what='the icon of %s' % name)
                    shots.append(self.browser.get_screenshot_as_png())
                    self.shot('one-file-stand-in-%s.png' % name)
        self.assertEqual(shots[0], shots[1])


if __name__ == '__main__':
    ONE_FILE, SITE = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main()
