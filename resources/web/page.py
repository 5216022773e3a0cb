#!/usr/bin/python3
"""Fills in the browser program's page where it names its parts: the page the build has written
with the main window and the listeners in it, which has {{icon}}, {{code}}, {{program}} and
{{worker}} for the addresses of the icon, the program's code and script and the worker,
{{manifest}} where the link to the manifest goes and {{preloads}} where the links that fetch the
code and script early go.

    page.py site PAGE SITE NAME
        The site's index.html, in the folder SITE, naming the files beside it: NAME.ico,
        NAME.wasm, NAME.js, worker.js and manifest.webmanifest. The code and script are fetched
        as the page is read, not once it is painted, which saves the round trips of asking
        for them then.
    page.py one-file PAGE SITE NAME OUT
        The program as one HTML file, OUT: the same page, with the site's icon and script carried
        in it as data addresses, so that it needs no server, and its code, gzip-compressed in
        base64, in an element at its end (named by its id), which the page inflates: the
        browser paints the stand-in before it has read the code. The worker and the manifest
        are the site's alone and are left out, and so are the early fetches."""

import base64
import gzip
import os
import re
import sys
import urllib.parse

PARTS = ('icon', 'code', 'program', 'worker', 'manifest', 'preloads')
# Where the single file's code goes, and the element that carries it.
CODE_PLACE = '</body>'
CODE_ELEMENT = '<script type="application/gzip" id="zv-code">%s</script>\n'


def filled(page, parts):
    """The page with each part's placeholder replaced by its text, in one pass, so that no text
    put in is read for placeholders again; each part must have its place in the page."""
    for name in PARTS:
        if '{{%s}}' % name not in page:
            raise ValueError('the page has no place for its %s' % name)
    return re.sub(r'\{\{(%s)\}\}' % '|'.join(PARTS), lambda found: parts[found.group(1)], page)


def main():
    args = sys.argv[1:]
    if len(args) == 4 and args[0] == 'site':
        _, page_file, site, name = args
        out = os.path.join(site, 'index.html')
    elif len(args) == 5 and args[0] == 'one-file':
        _, page_file, site, name, out = args
    else:
        sys.exit('usage: page.py site PAGE SITE NAME\n'
                 '       page.py one-file PAGE SITE NAME OUT')
    with open(page_file, encoding='utf-8') as f:
        page = f.read()
    code, program, icon = name + '.wasm', name + '.js', name + '.ico'

    if args[0] == 'site':
        parts = {'icon': icon, 'code': code, 'program': program, 'worker': 'worker.js',
                 'manifest': '<link rel="manifest" href="manifest.webmanifest">',
                 # As the page's own fetch() asks, so that it takes what has come.
                 'preloads': '<link rel="preload" href="%s" as="fetch" crossorigin>\n'
                             '<link rel="preload" href="%s" as="script">' % (code, program)}
    else:
        def read(file):
            with open(os.path.join(site, file), 'rb') as f:
                return f.read()
        # mtime 0: the same site makes the same file.
        packed = base64.b64encode(gzip.compress(read(code), 9, mtime=0)).decode('ascii')
        # Written out, not in base64, the script stays text that gzip packs as well as the file.
        script = urllib.parse.quote(read(program).decode('utf-8'),
                                    safe="!$'()*+,-./:;=?@[]^_`{|}~")
        parts = {'icon': 'data:image/x-icon;base64,' + base64.b64encode(read(icon)).decode('ascii'),
                 'code': '#zv-code',
                 'program': 'data:text/javascript;charset=utf-8,' + script,
                 'worker': '', 'manifest': '', 'preloads': ''}
        if page.count(CODE_PLACE) != 1:
            raise ValueError('the page has no one place for its code')
        page = page.replace(CODE_PLACE, CODE_ELEMENT % packed + CODE_PLACE)

    with open(out, 'w', encoding='utf-8') as f:
        f.write(filled(page, parts))


if __name__ == '__main__':
    try:
        main()
    except (OSError, ValueError) as error:
        sys.exit('page.py: %s' % error)
