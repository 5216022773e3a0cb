#!/usr/bin/python3
"""The page's protocol on both sides: the listeners' template makes every event it queues by the
program's protocol, each of a kind the program has, with as many fields as the program reads, and
names no field by itself; the listeners the build wrote, and the site's page and the single file
that carry them, have the program's protocol in them. Arguments: events.js.in, the built
events.js, the site's folder, zorvik.html, then the command that prints the program's protocol
(zorvik_write_page, less its "protocol")."""

import json
import os
import re
import subprocess
import sys
import unittest

TEMPLATE = LISTENERS = SITE = ONE_FILE = None
WRITE_PAGE = []


def made_events(script):
    """Each made(...) call of the script: its first argument, a quoted kind, and how many
    arguments follow it."""
    calls = []
    for found in re.finditer(r'(?<!function )\bmade\(', script):
        at, depth, quote, arguments, start = found.end(), 0, None, [], found.end()
        while True:
            c = script[at]
            if quote:
                if c == '\\':
                    at += 1
                elif c == quote:
                    quote = None
            elif c in '\'"':
                quote = c
            elif c in '([{':
                depth += 1
            elif c in ')]}' and depth:
                depth -= 1
            elif c == ')' or (c == ',' and depth == 0):
                arguments.append(script[start:at].strip())
                start = at + 1
                if c == ')':
                    break
            at += 1
        kind = re.fullmatch(r"'([^']*)'", arguments[0])
        calls.append((kind.group(1) if kind else arguments[0], len(arguments) - 1))
    return calls


def string_literals(script):
    """The quoted texts of the script but the kinds of the events it makes, its comments left
    out (the listeners' have none in strings)."""
    code = re.sub(r"\bmade\('[^']*'", '', re.sub(r'//[^\n]*', '', script))
    return set(re.findall(r"'([^'\\\n]*)'", code)) | set(re.findall(r'"([^"\\\n]*)"', code))


class Protocol(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        printed = subprocess.run(WRITE_PAGE + ['protocol'], check=True, capture_output=True,
                                 text=True).stdout.strip()
        cls.printed = printed
        cls.protocol = json.loads(printed)
        with open(TEMPLATE, encoding='utf-8') as f:
            cls.template = f.read()

    def test_the_program_has_the_events_the_listeners_queue_with_their_fields(self):
        # As the program reads them: the kind of each, the window it is for, and what it says; the
        # clipboard's answer is for the copy asked, by its number.
        self.assertEqual(self.protocol['kind'], 'kind')
        self.assertEqual(self.protocol['events'], {
            'click': ['window', 'stop'],
            'edit': ['window', 'stop', 'text'],
            'key': ['window', 'answer'],
            'stroke': ['window', 'key', 'shift', 'control', 'alt', 'meta'],
            'close': ['window'],
            'menu': ['window', 'item'],
            'menukey': ['window', 'key'],
            'mousedown': ['window', 'inMenu'],
            'resize': ['window'],
            'ok': [],
            'copied': ['asked', 'refused'],
        })
        self.assertEqual(self.protocol['keys'], ['Enter', ' ', 'Tab', 'Escape', 'ArrowLeft',
                                                 'ArrowRight', 'ArrowUp', 'ArrowDown', '0', '1'])
        self.assertEqual(self.protocol['spent'], 1)
        self.assertEqual(self.protocol['barKey'], 'F10')

    def test_every_event_the_listeners_make_is_the_programs_with_all_its_fields(self):
        calls = made_events(self.template)
        events = self.protocol['events']
        for kind, given in calls:
            self.assertIn(kind, events, 'the listeners make an event the program has not')
            self.assertEqual(given, len(events[kind]), 'the fields of "%s"' % kind)
        self.assertEqual({kind for kind, _ in calls}, set(events),
                         'the program reads events the listeners never make')
        # No event made by hand, no field named but by the protocol.
        self.assertIsNone(re.search(r'[{,]\s*kind\s*:', self.template))
        fields = {field for fields in events.values() for field in fields}
        fields.add(self.protocol['kind'])
        self.assertEqual(string_literals(self.template) & fields, set())

    def test_the_built_listeners_and_both_pages_carry_the_programs_protocol(self):
        self.assertEqual(self.template.count('@PAGE_PROTOCOL@'), 1)
        with open(LISTENERS, encoding='utf-8') as f:
            listeners = f.read()
        self.assertEqual(listeners, self.template.replace('@PAGE_PROTOCOL@', self.printed))
        for page in (os.path.join(SITE, 'index.html'), ONE_FILE):
            with open(page, encoding='utf-8') as f:
                self.assertIn(listeners, f.read(), page)


if __name__ == '__main__':
    TEMPLATE, LISTENERS, SITE, ONE_FILE = sys.argv[1:5]
    WRITE_PAGE = sys.argv[5:]
    del sys.argv[1:]
    unittest.main()
