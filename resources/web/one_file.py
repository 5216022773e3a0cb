#!/usr/bin/python3
"""Writes the program as one HTML file, from the site's page and the files beside it: the same
page, with the parts it names carried in it as data addresses, so that it needs no server.

    one_file.py SITE OUT

The page names its parts: the code in its script's data-code, the script in data-program and
the icon in the link rel="icon" (and the window that shows it). The code goes gzip-compressed,
which the page inflates; the worker and the manifest are the site's alone and are left out."""

import base64
import gzip
import os
import re
import sys
import urllib.parse


def replace_once(page, pattern, replacement):
    page, count = re.subn(pattern, lambda _: replacement, page)
    if count != 1:
        raise ValueError('the page has %d matches of %s, not one' % (count, pattern))
    return page


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: one_file.py SITE OUT')
    site, out = sys.argv[1:]

    def read(name):
        with open(os.path.join(site, name), 'rb') as f:
            return f.read()

    page = read('index.html').decode('utf-8')

    def named(pattern):
        found = re.findall(pattern, page)
        if len(found) != 1:
            raise ValueError('the page names %d files by %s, not one' % (len(found), pattern))
        return found[0]

    code = named(r' data-code="([^"]+)"')
    program = named(r' data-program="([^"]+)"')
    icon = named(r'<link rel="icon" href="([^"]+)">')

    # mtime 0: the same site makes the same file.
    packed = base64.b64encode(gzip.compress(read(code), 9, mtime=0)).decode('ascii')
    page = replace_once(page, r' data-code="[^"]+"', ' data-code="data:application/gzip;base64,%s"'
                        % packed)
    # Written out, not in base64, the script stays text that gzip packs as well as the file.
    script = urllib.parse.quote(read(program).decode('utf-8'), safe="!$'()*+,-./:;=?@[]^_`{|}~")
    page = replace_once(page, r' data-program="[^"]+"',
                        ' data-program="data:text/javascript;charset=utf-8,%s"' % script)
    page = replace_once(page, r' data-worker="[^"]+"', '')
    page = replace_once(page, r'<link rel="manifest" href="[^"]+">\n', '')
    icon_address = 'data:image/x-icon;base64,' + base64.b64encode(read(icon)).decode('ascii')
    page, count = re.subn('="%s"' % re.escape(icon), lambda _: '="%s"' % icon_address, page)
    if count < 2:
        raise ValueError('the page shows its icon %d times, not in its head and its window' % count)

    with open(out, 'w', encoding='utf-8') as f:
        f.write(page)


if __name__ == '__main__':
    try:
        main()
    except (OSError, ValueError) as error:
        sys.exit('one_file.py: %s' % error)
