"""A list program interrupted in the middle of a line entry, on a real
terminal: ended by a signal (the records saved before stay as they were,
the terminal is put back in order), and its window made too small and large
again (the screen comes back as it stood and the typing goes on).

The program is OWINGMIX from SUITE_BIN_DIR; what is typed and stored is its
sample from the sample dump (SUITE_SAMPLE_DUMP).
"""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest
from dataclasses import replace

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_driver import (END_MARKER, Cell, Terminal, skip_without_tmux,  # noqa: E402
                         suite_program)

PROGRAM = "OWINGMIX"
ENTRY_PROMPT = "L = LIST ANOTHER   C = CORRECT INFORMATION   F = FINISHED HERE"
SIZE_NOTICE = "Please make this window at least 80 columns by 25 rows"
CLOCK = (5, 65, 8)  # row, column, length of the clock line


def fields(term, values):
    for value in values:
        if value:
            term.type(value)
        term.keys("Enter")


def changes(before, after):
    """The cells that differ: (row, column, before, after)."""
    return [(r, c, was, now)
            for r, (row_before, row_after) in enumerate(zip(before, after), start=1)
            for c, (was, now) in enumerate(zip(row_before, row_after), start=1) if was != now]


def seen(screen):
    """The 80 by 25 cells as they look: a blank shows its background only,
    and the clock line may move on while the test runs."""
    rows = []
    for r, cells in enumerate(screen.rows[:25], start=1):
        row = []
        for c, cell in enumerate(cells[:80], start=1):
            if r == CLOCK[0] and CLOCK[1] <= c < CLOCK[1] + CLOCK[2]:
                cell = Cell()
            if cell.char == " " and not cell.reverse:
                cell = replace(cell, fg=None, bold=False, blink=False)
            row.append(cell)
        rows.append(row)
    return rows


class InterruptedEntryTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        dump = os.environ.get("SUITE_SAMPLE_DUMP", "")
        if not dump or not os.environ.get("SUITE_BIN_DIR"):
            raise unittest.SkipTest("SUITE_BIN_DIR or SUITE_SAMPLE_DUMP is not set")
        table = json.loads(subprocess.run([dump], capture_output=True, check=True,
                                          timeout=30).stdout.decode("utf-8"))
        cls.p = next(p for p in table["programs"] if p["program"] == PROGRAM)
        cls.sample = cls.p["sample"]

    def setUp(self):
        self.data = tempfile.mkdtemp(prefix="suite-e2e-data-")
        self.addCleanup(shutil.rmtree, self.data, True)
        self.term = Terminal([suite_program(PROGRAM)], self.data, width=80, height=25)
        self.term.start()
        self.addCleanup(self.term.close)

    def data_file(self):
        with open(os.path.join(self.data, self.p["dataFile"]), "rb") as f:
            return f.read()

    def wait_for_action_menu(self):
        self.term.wait_for(lambda s: s.find(self.p["title"]) == (10, self.p["titleColumn"])
                           and "A  - ENTER INFORMATION" in s, what="the action menu")

    def start_entry(self):
        """A pressed; gives where the first field is typed, once it waits."""
        self.wait_for_action_menu()
        self.term.keys("a")
        self.term.wait_for(
            lambda s: s.text(8, self.p["formTitleColumn"], len(self.p["formTitle"]))
            == self.p["formTitle"], what="the entry form")
        return self.wait_for_typing()

    def wait_for_typing(self, at=None):
        """Waits until a line entry shows its cursor (at `at`, if given)."""
        term = self.term
        term.wait_for(lambda s: term.cursor()[2] and (at is None or term.cursor()[:2] == at),
                      what="a line entry at %s" % (at,))
        return term.cursor()[:2]

    def typed_half(self, text, at):
        """Types the first half of `text` at the entry at `at`, no Enter."""
        half = text[:max(1, len(text) // 2)]
        self.term.type(half)
        row, column = at
        self.term.wait_for(lambda s: s.text(row, column, len(half)) == half
                           and self.term.cursor()[:2] == (row, column + len(half)),
                           what="the echo of %r" % half)
        return half

    def interrupted_by(self, number):
        first_field = self.start_entry()
        fields(self.term, self.sample["first"])
        self.term.wait_for(lambda s: s.text(22, 10, len(ENTRY_PROMPT)) == ENTRY_PROMPT,
                           what="the entry prompt")
        self.term.keys("l")
        self.wait_for_typing(first_field)
        self.typed_half(self.sample["second"][0] or "Partly typed", first_field)

        self.term.signal(number)
        self.term.wait_for_end()
        self.term.wait_for_text(END_MARKER)
        self.assertEqual(self.data_file(), self.sample["firstLine"].encode("latin-1"))
        self.assertEqual(os.listdir(self.data), [self.p["dataFile"]])
        self.assertTrue(self.term.tty_modes_restored(), self.term.tty_modes())
        self.assertEqual(self.term.modes(), {"cursor": True, "alternate": False,
                                             "keypad": False, "keypad_cursor": False})

    def test_terminate_signal_during_entry(self):
        self.interrupted_by(signal.SIGTERM)

    def test_hangup_signal_during_entry(self):
        self.interrupted_by(signal.SIGHUP)

    def test_window_too_small_and_back_during_entry(self):
        term = self.term
        first = self.sample["first"]
        self.start_entry()
        # One field typed, the next half way.
        fields(term, first[:1])
        second_field = self.wait_for_typing()
        half = self.typed_half(first[1], second_field)
        before = seen(term.screen())
        cursor = term.cursor()

        # A column short, a row short, then both.
        for width, height in [(79, 25), (80, 24), (50, 12)]:
            term.resize(width, height)
            screen = term.wait_for(lambda s: SIZE_NOTICE in " ".join(str(s).split()),
                                   what="the size notice at %dx%d" % (width, height))
            self.assertNotIn(self.p["formTitle"], screen)
            term.resize(80, 25)
            try:
                after = term.wait_for(lambda s: seen(s) == before, what="the screen as it "
                                      "stood, after %dx%d" % (width, height))
            except AssertionError as failure:
                raise AssertionError("%s\nchanged cells: %s"
                                     % (failure, changes(before, seen(term.screen()))[:8]))
            self.assertEqual(term.cursor(), cursor)
            self.assertEqual(after.text(second_field[0], second_field[1], len(half)), half)

        # The typing goes on where it stood.
        fields(term, [first[1][len(half):]] + first[2:])
        term.wait_for(lambda s: s.text(22, 10, len(ENTRY_PROMPT)) == ENTRY_PROMPT,
                      what="the entry prompt")
        term.keys("f")
        self.wait_for_action_menu()
        self.assertEqual(self.data_file(), self.sample["firstLine"].encode("latin-1"))


if __name__ == "__main__":
    skip_without_tmux()
    unittest.main()
