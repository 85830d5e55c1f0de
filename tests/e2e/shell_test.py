"""The category program shell on a real terminal: what the user sees and
types, the launch of the menu program, and the terminal after the end.

The program under test is named by SUITE_SHELL_PROBE: the shell of the
rental properties program with forms of its own (its entry form saves one
typed line to RENTALS.DAT and waits for a key; a typed FAIL fails with 61;
its review form fails as a missing file does).
"""

import os
import re
import shutil
import signal
import stat
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_driver import END_MARKER, Terminal, pc_colour, skip_without_tmux  # noqa: E402

PROGRAM = os.environ.get("SUITE_SHELL_PROBE", "")
BLACK, RED, WHITE, BRIGHT_WHITE = pc_colour(0), pc_colour(4), pc_colour(7), pc_colour(15)
TITLE = "RENTAL PROPERTIES"


def write_script(path, body):
    with open(path, "w") as f:
        f.write("#!/bin/sh\n" + body)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


class ShellTest(unittest.TestCase):
    def setUp(self):
        self.data = tempfile.mkdtemp(prefix="suite-e2e-data-")
        self.addCleanup(shutil.rmtree, self.data, True)

    def start(self, argv=None, **options):
        term = Terminal(argv or [PROGRAM], self.data, **options)
        term.start()
        self.addCleanup(term.close)
        return term

    def menu(self, term):
        # The whole menu, down to its clock line written after the title.
        return term.wait_for(
            lambda s: TITLE in s and s.cell(25, 80).char == "\u2593"
            and re.match(r"^(1[0-2]| [1-9]):[0-5]\d [AP]M$", s.text(5, 65, 8)),
            what="the whole action menu")

    def test_menu_on_the_terminal(self):
        term = self.start()
        screen = self.menu(term)
        # The title, red on white, where the program wrote it.
        self.assertEqual(screen.find(TITLE), (10, 32))
        title = screen.cell(10, 32)
        self.assertEqual((title.fg, title.bg), (RED, WHITE))
        # The grey shaded fill: shade 178 in black on white.
        for row, column in [(1, 1), (25, 80), (13, 3)]:
            fill = screen.cell(row, column)
            self.assertEqual((fill.char, fill.fg, fill.bg), ("\u2593", BLACK, WHITE))
        # The actions in black with their dash in red at column 32.
        for row, text in [(12, "A  - ENTER INFORMATION"), (14, "B  - REVIEW CURRENT FILE"),
                          (16, "C  - ADD ANOTHER RECORD"), (18, "ESC - RETURN TO THE MENU")]:
            self.assertEqual(screen.text(row, 32 - text.index("-"), len(text)), text)
            dash = screen.cell(row, 32)
            self.assertEqual((dash.char, dash.fg, dash.bg), ("-", RED, WHITE))
            self.assertEqual(screen.cell(row, 34).fg, BLACK)
        # Box lines, the full-block shadow and the bright suite title.
        self.assertEqual(screen.text(9, 22, 3), "\u250c\u2500\u2500")
        self.assertEqual(screen.text(11, 22, 2), "\u251c\u2500")
        self.assertEqual(screen.cell(10, 59).char, "\u2502")
        shadow = screen.cell(5, 76)
        self.assertEqual((shadow.char, shadow.fg, shadow.bg), ("\u2588", BLACK, BLACK))
        suite = screen.cell(4, 32)
        self.assertEqual((suite.char, suite.fg, suite.bg), ("Q", BRIGHT_WHITE, BLACK))
        # The clock line, black on white; the grid stands at the top left of
        # the larger window, nothing beyond column 80.
        self.assertRegex(screen.text(5, 65, 8), r"^(1[0-2]| [1-9]):[0-5]\d [AP]M$")
        self.assertEqual(screen.cell(5, 66).bg, WHITE)
        self.assertEqual(screen.text(1, 81).strip(), "")
        self.assertEqual(screen.text(26).strip(), "")

    def test_escape_without_menu_program_ends_quietly(self):
        # An ASSETS in the data folder, and on PATH, is not the one meant.
        write_script(os.path.join(self.data, "ASSETS"), "echo WRONG ASSETS STARTED\n")
        term = self.start(env={"PATH": self.data + ":" + os.environ.get("PATH", "")})
        self.menu(term)
        started = time.monotonic()
        term.keys("Escape")
        term.wait_for_end()
        elapsed = time.monotonic() - started
        # ESC acts well before the curses library's default second.
        self.assertLess(elapsed, 0.95)
        screen = term.wait_for_text(END_MARKER)
        self.assertNotIn("WRONG ASSETS", str(screen))
        self.assertNotIn("SAVE THIS NUMBER", str(screen))
        # The menu stays standing on the normal screen, the shell's modes back.
        self.assertEqual(screen.find(TITLE), (10, 32))
        self.assertEqual(screen.cell(10, 32).fg, RED)
        self.assertTrue(term.tty_modes_restored(), term.tty_modes())

    def test_arrow_key_sounds_the_alarm_only(self):
        term = self.start()
        self.menu(term)
        before = term.screen()
        term.keys("Up")
        # Seven tones in a row: one bell (no sound device here).
        term.wait_for_bells(1)
        time.sleep(0.6)
        self.assertEqual(term.bells(), 1)
        after = term.screen()
        self.assertFalse(term.ended())
        # Nothing changed but perhaps the clock line.
        for row in range(1, 26):
            if row != 5:
                self.assertEqual(after.rows[row - 1], before.rows[row - 1], "row %d" % row)
        # A function key and a keypad key count as any other key too.
        for key in ["F1", "Home"]:
            bells = term.bells()
            term.keys(key)
            term.wait_for_bells(bells + 1)
            time.sleep(0.6)
        self.assertFalse(term.ended())
        self.assertIn(TITLE, term.screen())

    def test_typed_line_in_code_page_437(self):
        term = self.start()
        self.menu(term)
        term.keys("a")
        term.wait_for_text("LINE:")
        # A character that code page 437 lacks is not taken; Backspace takes
        # back the last character.
        term.type("D\u00e9j\u00e0 vu \u20ac5x")
        term.keys("BSpace")
        term.wait_for(lambda s: s.text(10, 16, 10) == "D\u00e9j\u00e0 vu 5 ", what="the echo")
        term.keys("Enter")
        screen = term.wait_for_text("SAVED:")
        self.assertEqual(screen.text(12, 10, 16), "SAVED: D\u00e9j\u00e0 vu 5")
        with open(os.path.join(self.data, "RENTALS.DAT"), "rb") as f:
            self.assertEqual(f.read(), b'"D\x82j\x85 vu 5"\r\n')
        term.keys("x")
        screen = term.wait_for(lambda s: s.find(TITLE) == (10, 32) and "SAVED:" not in s,
                               what="the menu again")
        self.assertFalse(term.ended())

    def test_error_screen_stays_after_the_end(self):
        term = self.start()
        self.menu(term)
        term.keys("a")
        term.wait_for_text("LINE:")
        term.type("FAIL")
        term.keys("Enter")
        term.wait_for_end(timeout=15)
        screen = term.wait_for_text(END_MARKER)
        self.assertEqual(screen.text(1, 1, 21), " SAVE THIS NUMBER -61")
        self.assertEqual((screen.cell(1, 2).fg, screen.cell(1, 2).bg), (pc_colour(14), BLACK))
        arrow = screen.cell(2, 18)
        self.assertEqual((arrow.char, arrow.fg, arrow.blink), ("<", RED, True))
        self.assertTrue(term.tty_modes_restored(), term.tty_modes())

    def test_escape_starts_the_menu_program(self):
        programs = tempfile.mkdtemp(prefix="suite-e2e-bin-")
        self.addCleanup(shutil.rmtree, programs, True)
        shutil.copy(PROGRAM, os.path.join(programs, "LETSTEAD"))
        write_script(os.path.join(programs, "ASSETS"),
                     'echo "ASSETS STARTED IN $(pwd)"; stty -a > "$0.stty"\n')
        write_script(os.path.join(self.data, "ASSETS"), "echo WRONG ASSETS STARTED\n")
        term = self.start([os.path.join(programs, "LETSTEAD")])
        self.menu(term)
        term.keys("Escape")
        screen = term.wait_for_text("ASSETS STARTED")
        self.assertIn("ASSETS STARTED IN " + os.path.realpath(self.data), str(screen))
        self.assertNotIn("WRONG", str(screen))
        # The screen was handed over as it stood, and the terminal in the
        # shell's modes, which the next program takes as its own.
        self.assertIn(TITLE, screen)
        term.wait_for_end()
        with open(os.path.join(programs, "ASSETS.stty")) as f:
            flags = set(f.read().split())
        self.assertTrue({"icanon", "echo", "icrnl"} <= flags, flags)

    def test_terminate_signal_restores_the_terminal(self):
        term = self.start()
        self.menu(term)
        term.keys("a")
        term.wait_for_text("LINE:")
        term.type("KEPT")
        term.keys("Enter")
        term.wait_for_text("HIT ANY KEY")
        term.signal(signal.SIGTERM)
        term.wait_for_end()
        screen = term.wait_for_text(END_MARKER)
        self.assertIn("SAVED: KEPT", screen)
        self.assertTrue(term.tty_modes_restored(), term.tty_modes())
        with open(os.path.join(self.data, "RENTALS.DAT"), "rb") as f:
            self.assertEqual(f.read(), b'"KEPT"\r\n')

    def test_small_window_shows_a_notice(self):
        term = self.start(width=70, height=20)
        term.wait_for_text("Please make this window")
        # A key typed at the notice is dropped: no entry form afterwards.
        term.keys("a")
        time.sleep(1.0)
        term.resize(100, 30)
        screen = self.menu(term)
        self.assertEqual(screen.find(TITLE), (10, 32))
        self.assertNotIn("Please make", screen)
        time.sleep(0.3)
        self.assertNotIn("LINE:", term.screen())
        # Smaller again and back: the same screen, the program untouched.
        term.resize(80, 24)
        term.wait_for_text("Please make this window")
        term.resize(80, 25)
        screen = self.menu(term)
        self.assertEqual(screen.cell(10, 32).fg, RED)
        term.keys("a")
        term.wait_for_text("LINE:")


if __name__ == "__main__":
    skip_without_tmux()
    if not PROGRAM or not os.access(PROGRAM, os.X_OK):
        print("SUITE_SHELL_PROBE does not name the test program")
        sys.exit(1)
    unittest.main()
