#!/usr/bin/python3
"""The site as a course serves it, from a folder of its server, in headless Chromium: opened once,
it opens again, scans and copies the breakdown's record with the server stopped; with a server that takes the request and does
not answer, it opens from what the worker keeps after a few seconds, and keeps what the server
says at last for the next visit; a new build served in its place runs on the next visit, and is
what opens without the server after that; two copies in two folders of one server each open
without it after both were visited; its worker keeps the site's files and nothing else; its
manifest says what a browser installs it by, and Chromium finds it installable. Arguments: the
site's folder, then the command that writes its worker."""

import contextlib
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import browser as web  # noqa: E402
from pytools import first_within, wait_for  # noqa: E402

SITE = WRITE_WORKER = None
# A worker's install fetches every file of the site: on a busy machine, a while.
KEPT_SECONDS = 60
# How long the worker waits for a server that does not answer before its kept file answers.
PATIENCE_SECONDS = 3

# What the worker keeps of the site, in the folder /zorvik/ of its server.
KEPT = ['/zorvik/', '/zorvik/index.html', '/zorvik/manifest.webmanifest', '/zorvik/zorvik-192.png',
        '/zorvik/zorvik-512.png', '/zorvik/zorvik.ico', '/zorvik/zorvik.js', '/zorvik/zorvik.wasm']
HEADING = 'Группа абонентских комплектов №'
NEW_HEADING = 'ГРУППА абонентских комплектов №'

CACHES = ('var done = arguments[arguments.length - 1];'
          'caches.keys().then(function (names) {'
          '    return Promise.all(names.map(function (name) {'
          '        return caches.open(name).then(function (cache) { return cache.keys(); })'
          '            .then(function (kept) { return [name, kept.map(function (r) {'
          '                return new URL(r.url).pathname; }).sort()]; }); })); })'
          '.then(done, function (error) { done(String(error)); });')
# The page's workers, by state, each as its script's build: what a failure says.
WORKERS = ('var done = arguments[arguments.length - 1];'
           'navigator.serviceWorker.getRegistration().then(function (r) {'
           '    return r ? ["installing", "waiting", "active"].map(function (state) {'
           '        return [state, r[state] && r[state].state]; }) : "none"; })'
           '.then(done, function (error) { done(String(error)); });')
# The text of the file the worker keeps at the address, or null.
KEPT_TEXT = ('var done = arguments[arguments.length - 1];'
             'caches.match(arguments[0]).then(function (r) { return r ? r.text() : null; })'
             '.then(done, function (error) { done(String(error)); });')
FETCHED = ('var done = arguments[arguments.length - 1];'
           'fetch(arguments[0]).then(function (r) { return r.text(); })'
           '.then(done, function (error) { done("failed: " + error.name); });')


class Site(web.PageTest):
    def setUp(self):
        self.root = self.enterContext(tempfile.TemporaryDirectory())
        self.site = os.path.join(self.root, 'zorvik')
        shutil.copytree(SITE, self.site)
        # In the worker's scope but not of the site; and beside the site, out of its scope.
        with open(os.path.join(self.site, 'notes.txt'), 'w') as f:
            f.write('a teacher\'s notes')
        with open(os.path.join(self.root, 'other.txt'), 'w') as f:
            f.write('another course')
        self.open_chromium(800, 600)
        self.port = 0

    def serve(self, headers=()):
        """The server's folder served, at the same port each time: the same origin."""
        server = web.served(self.root, self.port, headers)
        address = server.__enter__()
        self.port = urllib.parse.urlsplit(address).port
        return server, address + 'zorvik/'

    def without_server(self, server):
        """The server stopped, and the browser's own cache of what it sent emptied: what opens
        now opens from what the worker keeps."""
        server.__exit__(None, None, None)
        self.browser.execute_cdp_cmd('Network.clearBrowserCache', {})

    def visit(self, address):
        """The site opened as a user opens it: the program runs; what its heading says."""
        self.browser.get(address)
        wait_for(lambda: self.js(web.PROGRAM_RUNS), seconds=KEPT_SECONDS, what='the program')
        return self.js('return document.querySelector("[data-form=TMainW] [data-name=Label1]")'
                       '.textContent')

    def stores(self):
        """The worker's stores: each one's name and the paths of the files it keeps."""
        return self.browser.execute_async_script(CACHES)

    def kept(self, other_than=None):
        """The worker's caches, once it keeps the site's files in one cache other than the one
        named."""
        last = []

        def one():
            last[:] = [self.stores()]
            found = last[0]
            return (len(found) == 1 and found[0][0] != other_than and
                    len(found[0][1]) == len(KEPT) and found)
        found = first_within(one, seconds=KEPT_SECONDS)
        if not found:
            self.fail(f'the kept files did not come within {KEPT_SECONDS} s; the stores: {last}; '
                      f'the workers: {self.browser.execute_async_script(WORKERS)}')
        return found[0]

    def scans(self):
        web.press(self.browser, ' ')
        wait_for(lambda: self.js('return document.querySelector("[data-name=ComNum]").textContent')
                 == '0', what='group 0')
        self.assertEqual(self.js('return document.querySelector("[data-name=KomSt1]").textContent'),
                         'Зафиксирован вызов')

    def copies(self):
        """The breakdown's "Копировать" after the one press puts group 0's record on the page's
        clipboard with the network gone."""
        self.click('[data-name=Help1]')
        wait_for(lambda: self.js('return !document.querySelector("[data-name=Breakdown1]")'
                                 '.closest(".zv-popup").hidden'), what='the menu')
        self.click('[data-name=Breakdown1]')
        self.click('[data-form=TBreakdownW] [data-name=CopyButton]')
        self.assertEqual(wait_for(lambda: self.js(
            'var line = document.querySelector("[data-form=TBreakdownW] [data-name=CopyLine]");'
            'return line && line.textContent;'), what='the copy\'s line'), 'Скопировано')
        held = web.read_clipboard(self.browser)
        self.assertTrue(held.get('text', '').startswith(
            'Зорвик: протокол сканирования\n\nГруппа 0\n'), held)
        self.assertTrue(held['text'].endswith(
            'Комплект 1: Зафиксирован вызов\n' +
            ''.join('Комплект %d: Изменений не происходило\n' % n for n in range(2, 8))), held)
        self.assertNotIn('Группа 1', held['text'])
        self.assertIn('Комплект 1: <span style="color:#0000FF">Зафиксирован вызов</span>',
                      held['html'])

    def test_opened_once_it_opens_and_scans_without_the_server_from_the_sites_files_alone(self):
        server, address = self.serve()
        self.assertEqual(self.visit(address), HEADING)
        self.assertEqual(self.kept()[1], KEPT)
        # What is not the site's own goes to the server alone, and is not kept.
        self.assertEqual(self.browser.execute_async_script(FETCHED, 'notes.txt'),
                         'a teacher\'s notes')
        self.assertEqual(self.browser.execute_async_script(FETCHED, '../other.txt'),
                         'another course')
        self.assertEqual(self.kept()[1], KEPT)
        self.without_server(server)

        # As a course's page may link it, with a query.
        self.assertEqual(self.visit(address + '?from=course'), HEADING)
        self.scans()
        self.shot('offline.png')
        self.copies()
        self.quiet()
        for name in ('notes.txt', '../other.txt'):
            self.assertEqual(self.browser.execute_async_script(FETCHED, name),
                             'failed: TypeError', name)
        # The browser's word on those two, and nothing else.
        said = web.console(self.browser)
        self.assertEqual(len(said), 2, said)
        self.assertIn('notes.txt', said[0][1])
        self.assertIn('other.txt', said[1][1])

    def test_a_new_build_runs_on_the_next_visit_and_is_kept_in_place_of_the_old(self):
        # A server that lets browsers keep its files for an hour without asking.
        for_an_hour = [('Cache-Control', 'max-age=3600')]
        server, address = self.serve(for_an_hour)
        self.assertEqual(self.visit(address), HEADING)
        first = self.kept()[0]
        server.__exit__(None, None, None)

        self.rebuild(self.site)
        server, address = self.serve(for_an_hour)
        self.assertEqual(self.visit(address), NEW_HEADING)
        self.assertEqual(self.kept(other_than=first)[1], KEPT)
        self.without_server(server)

        self.assertEqual(self.visit(address), NEW_HEADING)
        self.scans()

    def rebuild(self, folder):
        """A new build of the site in the folder, whose main window's heading reads otherwise,
        with its worker written as the build writes it."""
        path = os.path.join(folder, 'zorvik.wasm')
        with open(path, 'rb') as f:
            code = f.read()
        self.assertEqual(code.count(HEADING.encode()), 1)
        with open(path, 'wb') as f:
            f.write(code.replace(HEADING.encode(), NEW_HEADING.encode()))
        subprocess.run(WRITE_WORKER + ['-DSITE=' + folder, '-P', WRITE_WORKER_SCRIPT], check=True)

    def test_a_server_that_takes_the_request_and_says_nothing_is_waited_for_only_a_few_seconds(
            self):
        server, address = self.serve()
        self.assertEqual(self.visit(address), HEADING)
        self.kept()
        server.__exit__(None, None, None)
        # The page the server has now has another title; and it takes the page's request, as a
        # portal's network may, and answers nothing until it is let go.
        index = os.path.join(self.site, 'index.html')
        with open(index, encoding='utf-8') as f:
            page = f.read()
        self.assertEqual(page.count('<title>Зорвик</title>'), 1)
        with open(index, 'w', encoding='utf-8') as f:
            f.write(page.replace('<title>Зорвик</title>', '<title>Зорвик, второй курс</title>'))
        server = self.enterContext(contextlib.ExitStack())
        address, release = server.enter_context(web.holding_back(
            self.root, ['/zorvik/', '/zorvik/index.html'], answering=False, port=self.port))
        address += 'zorvik/'
        self.browser.execute_cdp_cmd('Network.clearBrowserCache', {})
        # The browser itself would wait for minutes.
        self.browser.set_page_load_timeout(KEPT_SECONDS)
        asked = time.monotonic()
        self.assertEqual(self.visit(address), HEADING)
        # The kept page, after the server was given its few seconds.
        self.assertGreaterEqual(time.monotonic() - asked, PATIENCE_SECONDS)
        self.assertEqual(self.browser.title, 'Зорвик')
        self.scans()

        # What the server says at last is kept for the next visit, which opens it without the
        # server.
        release()
        wait_for(lambda: 'второй курс' in (self.browser.execute_async_script(
            KEPT_TEXT, address) or ''), seconds=KEPT_SECONDS, what='the server\'s late page')
        self.without_server(server)
        self.assertEqual(self.visit(address), HEADING)
        self.assertEqual(self.browser.title, 'Зорвик, второй курс')

    def test_two_copies_in_two_folders_of_one_server_each_open_without_it_once_both_were_visited(
            self):
        # Last year's build beside this year's.
        last_year = os.path.join(self.root, 'zorvik-2025')
        shutil.copytree(SITE, last_year)
        self.rebuild(last_year)
        server, address = self.serve()
        old_address = urllib.parse.urljoin(address, '../zorvik-2025/')
        self.assertEqual(self.visit(address), HEADING)
        self.kept()
        self.assertEqual(self.visit(old_address), NEW_HEADING)
        both = sorted([KEPT, [path.replace('/zorvik/', '/zorvik-2025/') for path in KEPT]])
        # Once the second folder's worker has taken its page, its removals are done.
        wait_for(lambda: self.js('return !!navigator.serviceWorker.controller') and
                 sorted(files for _, files in self.stores()) == both,
                 seconds=KEPT_SECONDS, what='a store for each folder')
        self.without_server(server)

        for at, heading in ((address, HEADING), (old_address, NEW_HEADING)):
            self.assertEqual(self.visit(at), heading, at)
            self.scans()

    def test_the_manifest_names_the_program_its_start_and_its_icons_and_chromium_can_install_it(
            self):
        with open(os.path.join(self.site, 'manifest.webmanifest'), encoding='utf-8') as f:
            manifest = json.load(f)
        self.assertEqual(manifest['name'], 'Зорвик')
        self.assertEqual(manifest['display'], 'standalone')
        start = urllib.parse.urljoin('https://school.example/zorvik/manifest.webmanifest',
                                     manifest['start_url'])
        self.assertTrue(start.startswith('https://school.example/zorvik/'), start)
        said = {icon['src']: (icon['type'], icon['sizes']) for icon in manifest['icons']}
        self.assertEqual(said, {'zorvik-192.png': ('image/png', '192x192'),
                                'zorvik-512.png': ('image/png', '512x512'),
                                'zorvik.ico': ('image/x-icon', '16x16 32x32 48x48')})
        for name, (kind, sizes) in said.items():
            with open(os.path.join(self.site, name), 'rb') as f:
                data = f.read()
            if kind == 'image/png':
                self.assertEqual(data[:8], b'\x89PNG\r\n\x1a\n', name)
                found = ['%dx%d' % struct.unpack('>II', data[16:24])]
            else:
                reserved, kind_of_file, count = struct.unpack('<HHH', data[:6])
                self.assertEqual((reserved, kind_of_file), (0, 1), name)
                found = sorted({'%dx%d' % (data[6 + 16 * i] or 256, data[7 + 16 * i] or 256)
                                for i in range(count)}, key=lambda s: int(s.split('x')[0]))
            self.assertEqual(' '.join(found), sizes, name)

        server, address = self.serve()
        try:
            self.visit(address)
            self.kept()
            self.assertEqual(self.browser.execute_cdp_cmd('Page.getInstallabilityErrors', {}),
                             {'installabilityErrors': []})
        finally:
            server.__exit__(None, None, None)


if __name__ == '__main__':
    SITE = sys.argv.pop(1)
    # The command that writes the worker, less the folder; its script last.
    WRITE_WORKER, WRITE_WORKER_SCRIPT = sys.argv[1:-1], sys.argv[-1]
    del sys.argv[1:]
    unittest.main()
