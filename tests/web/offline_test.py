#!/usr/bin/python3
"""The site as a course serves it, from a folder of its server, in headless Chromium: opened once,
it opens again and scans with the server stopped; a new build served in its place runs on the
next visit, and is what opens without the server after that; its worker keeps the site's files
and nothing else; its manifest says what a browser installs it by, and Chromium finds it
installable. Arguments: the site's folder, then the command that writes its worker."""

import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import browser as web  # noqa: E402
from pytools import wait_for  # noqa: E402

SITE = WRITE_WORKER = None
SHOTS = os.environ.get('SHOTS')  # a folder to keep the screenshots in, to look at
# A worker's install fetches every file of the site: on a busy machine, a while.
KEPT_SECONDS = 60

# What the worker keeps of the site, in the folder /zorvik/ of its server.
KEPT = ['/zorvik/', '/zorvik/index.html', '/zorvik/manifest.webmanifest', '/zorvik/zorvik-192.png',
        '/zorvik/zorvik-512.png', '/zorvik/zorvik.ico', '/zorvik/zorvik.js', '/zorvik/zorvik.wasm']
HEADING = 'Группа абонентских комплектов №'

CACHES = ('var done = arguments[arguments.length - 1];'
          'caches.keys().then(function (names) {'
          '    return Promise.all(names.map(function (name) {'
          '        return caches.open(name).then(function (cache) { return cache.keys(); })'
          '            .then(function (kept) { return [name, kept.map(function (r) {'
          '                return new URL(r.url).pathname; }).sort()]; }); })); })'
          '.then(done, function (error) { done(String(error)); });')
FETCHED = ('var done = arguments[arguments.length - 1];'
           'fetch(arguments[0]).then(function (r) { return r.text(); })'
           '.then(done, function (error) { done("failed: " + error.name); });')


class Site(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.site = os.path.join(self.root, 'zorvik')
        shutil.copytree(SITE, self.site)
        # In the worker's scope but not of the site; and beside the site, out of its scope.
        with open(os.path.join(self.site, 'notes.txt'), 'w') as f:
            f.write('a teacher\'s notes')
        with open(os.path.join(self.root, 'other.txt'), 'w') as f:
            f.write('another course')
        self.chromium = web.chromium(800, 600)
        self.browser = self.chromium.__enter__()
        self.port = 0

    def tearDown(self):
        try:
            self.assertEqual(web.console(self.browser), [])
        finally:
            self.chromium.__exit__(None, None, None)
            shutil.rmtree(self.root)

    def js(self, script, *args):
        return self.browser.execute_script(script, *args)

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

    def kept(self, other_than=None):
        """The worker's caches, once it keeps the site's files in one cache other than the one
        named."""
        def one():
            found = self.browser.execute_async_script(CACHES)
            return (len(found) == 1 and found[0][0] != other_than and
                    len(found[0][1]) == len(KEPT) and found)
        return wait_for(one, seconds=KEPT_SECONDS, what='the kept files')[0]

    def scans(self):
        web.press(self.browser, ' ')
        wait_for(lambda: self.js('return document.querySelector("[data-name=ComNum]").textContent')
                 == '0', what='group 0')
        self.assertEqual(self.js('return document.querySelector("[data-name=KomSt1]").textContent'),
                         'Зафиксирован вызов')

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
        if SHOTS:
            self.browser.save_screenshot(os.path.join(SHOTS, 'offline.png'))
        self.assertEqual(web.console(self.browser), [])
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

        # A new build, whose main window's heading reads otherwise, with its worker written as
        # the build writes it.
        path = os.path.join(self.site, 'zorvik.wasm')
        with open(path, 'rb') as f:
            code = f.read()
        self.assertEqual(code.count(HEADING.encode()), 1)
        with open(path, 'wb') as f:
            f.write(code.replace(HEADING.encode(), 'ГРУППА абонентских комплектов №'.encode()))
        subprocess.run(WRITE_WORKER + ['-DSITE=' + self.site, '-P', WRITE_WORKER_SCRIPT],
                       check=True)
        server, address = self.serve(for_an_hour)
        self.assertEqual(self.visit(address), 'ГРУППА абонентских комплектов №')
        self.assertEqual(self.kept(other_than=first)[1], KEPT)
        self.without_server(server)

        self.assertEqual(self.visit(address), 'ГРУППА абонентских комплектов №')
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
