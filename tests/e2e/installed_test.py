"""The suite as installed, walked on a real terminal program by program.

The build is installed into a temporary prefix and every program runs from
there, in a temporary data folder. A liability program is entered from its
group menu by the menu's key and left back to the menu; an asset program is
started by name and ends at ESC (its group menu is no program of the suite).
In each list program two records are entered, one is added, and a review
changes the first, deletes the second and keeps the third; the data file
then holds exactly the changed record and the added one.

What is typed and stored comes from the list programs' samples, which the
sample dump prints with the suite's table (SUITE_SAMPLE_DUMP): a program
added to the table is walked here too. Run with a program's name to walk
that program alone, without one to walk them all.

Environment: SUITE_BUILD_DIR (the build to install), SUITE_CMAKE (the cmake
that installs it), SUITE_INSTALL_BINDIR (the programs' folder under the
prefix) and SUITE_SAMPLE_DUMP.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_driver import Terminal, pc_colour, skip_without_tmux  # noqa: E402

BUILD = os.environ.get("SUITE_BUILD_DIR", "")
CMAKE = os.environ.get("SUITE_CMAKE", "cmake")
BINDIR = os.environ.get("SUITE_INSTALL_BINDIR", "bin")
DUMP = os.environ.get("SUITE_SAMPLE_DUMP", "")

ENTRY_PROMPT = "L = LIST ANOTHER   C = CORRECT INFORMATION   F = FINISHED HERE"
CORRECTION_PROMPT = "  SPACE BAR = NEXT FIELD               ENTER KEY = EDIT FIELD  "
REVIEW_PROMPT = "SPACE BAR = ANOTHER   D = DELETE THIS RECORD   C = CHANGE INFO"
CHANGE_PROMPT = "  SPACE BAR = REVIEW ANOTHER         C = CORRECT INFORMATION  "
END_OF_REVIEW = "ESC = RETURN TO MENU"
LIABILITIES_HEADING = "P E R S O N A L   L I A B I L I T I E S   M E N U"
SHADE = "\u2593"

# Walked by name when the script is given one; every program otherwise.
ONLY = sys.argv.pop(1) if len(sys.argv) > 1 and not sys.argv[1].startswith("-") else None


def suite_table():
    """The sample dump's table: the programs, and the liabilities menu's keys."""
    out = subprocess.run([DUMP], capture_output=True, check=True, timeout=30).stdout
    return json.loads(out.decode("utf-8"))


def stored(line):
    """A stored line of the dump as bytes: each code point is one byte."""
    return line.encode("latin-1")


def fields(term, values):
    """Types each value and Enter, as the form takes its fields in turn."""
    for value in values:
        if value:
            term.type(value)
        term.keys("Enter")


def prompt_reads(text):
    return lambda s: s.text(22, 10, len(text)) == text


class InstalledTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not (BUILD and DUMP):
            raise unittest.SkipTest("SUITE_BUILD_DIR or SUITE_SAMPLE_DUMP is not set")
        cls.table = suite_table()
        cls.prefix = tempfile.mkdtemp(prefix="suite-e2e-prefix-")
        subprocess.run([CMAKE, "--install", BUILD, "--prefix", cls.prefix], check=True,
                       capture_output=True, timeout=60)
        cls.bin = os.path.join(cls.prefix, BINDIR)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.prefix, ignore_errors=True)

    def setUp(self):
        self.data = tempfile.mkdtemp(prefix="suite-e2e-data-")
        self.addCleanup(shutil.rmtree, self.data, True)

    # --- helpers
    def program(self, name):
        for p in self.table["programs"]:
            if p["program"] == name:
                return p
        self.fail("%s is not in the suite's table" % name)

    def installed(self, name):
        return os.access(os.path.join(self.bin, name), os.X_OK)

    def start(self, name):
        self.assertTrue(self.installed(name), "%s is not installed in %s" % (name, self.bin))
        term = Terminal([os.path.join(self.bin, name)], self.data, width=80, height=25)
        term.start()
        self.addCleanup(term.close)
        return term

    def assert_runs_installed(self, term, name):
        """The program on the terminal is the installed one: a launch found it
        beside the program that started it."""
        exe = os.readlink("/proc/%d/exe" % term.program_pid())
        self.assertEqual(exe, os.path.join(os.path.realpath(self.bin), name))

    def data_file(self, name):
        with open(os.path.join(self.data, name), "rb") as f:
            return f.read()

    def wait_for_action_menu(self, term, p):
        return term.wait_for(
            lambda s: s.find(p["title"]) == (10, p["titleColumn"])
            and "A  - ENTER INFORMATION" in s and s.cell(25, 80).char == SHADE,
            what="the action menu of %s" % p["program"])

    def wait_for_liabilities_menu(self, term):
        items = self.table["groupMenu"]
        screen = term.wait_for(
            lambda s: s.text(9, 16, len(LIABILITIES_HEADING)) == LIABILITIES_HEADING
            and all(i["text"] in s.text(i["row"]) for i in items)
            and s.cell(25, 80).char == SHADE,
            what="the whole liabilities menu")
        # Every key in bright white where the table puts it, the fill blue.
        for i in items:
            self.assertEqual(screen.text(i["row"], i["column"], len(i["label"])), i["label"])
            self.assertEqual(screen.cell(i["row"], i["column"]).fg, pc_colour(15))
        fill = screen.cell(25, 80)
        self.assertEqual((fill.fg, fill.bg), (pc_colour(0), pc_colour(1)))
        return screen

    def menu_key(self, name):
        for i in self.table["groupMenu"]:
            if i["program"] == name:
                return i["key"]
        self.fail("no key of the liabilities menu starts %s" % name)

    def enters_from_group_menu(self, p):
        menu = p["menuProgram"]
        return self.installed(menu) and self.program(menu)["kind"] == "menu"

    # --- the walks
    def walk(self, name):
        p = self.program(name)
        if p["kind"] == "list":
            self.walk_list(p)
        elif name == "TILLBOX":
            self.walk_cash(p)
        else:
            self.fail("no walk for %s (%s)" % (name, p["kind"]))

    def walk_list(self, p):
        name = p["program"]
        s = p["sample"]
        self.assertIsNotNone(s, "%s has no sample" % name)
        for record in (s["first"], s["second"]):
            self.assertEqual(len(record), p["typedFields"])
        typed = s["first"] + s["second"] + [s["correctedText"]]
        if any(ord(c) < 0x20 for value in typed for c in value):
            self.skipTest("%s's sample types control characters" % name)
        first, second = stored(s["firstLine"]), stored(s["secondLine"])
        corrected = stored(s["correctedFirstLine"])
        data_file = p["dataFile"]

        from_menu = self.enters_from_group_menu(p)
        if from_menu:
            term = self.start(p["menuProgram"])
            self.wait_for_liabilities_menu(term)
            term.keys(self.menu_key(name))
        else:
            term = self.start(name)
        self.wait_for_action_menu(term, p)
        self.assert_runs_installed(term, name)

        def entry(key, records):
            term.keys(key)
            term.wait_for(
                lambda scr: scr.text(8, p["formTitleColumn"], len(p["formTitle"]))
                == p["formTitle"], what="the entry form")
            for number, record in enumerate(records):
                if number:
                    term.keys("l")
                fields(term, record)
                term.wait_for(prompt_reads(ENTRY_PROMPT), what="the entry prompt")
            term.keys("f")
            self.wait_for_action_menu(term, p)

        entry("a", [s["first"], s["second"]])
        self.assertEqual(self.data_file(data_file), first + second)
        entry("c", [s["first"]])
        self.assertEqual(self.data_file(data_file), first + second + first)

        # The review: the first record changed and kept, the second deleted,
        # the third kept.
        term.keys("b")
        term.wait_for(prompt_reads(REVIEW_PROMPT), what="the first record")
        term.keys("c")
        term.wait_for(prompt_reads(CORRECTION_PROMPT), what="the correction")
        for stop in range(p["typedFields"]):
            if stop == s["correctedStop"]:
                term.keys("Enter")
                fields(term, [s["correctedText"]])
            else:
                term.keys("Space")
        term.wait_for(prompt_reads(CHANGE_PROMPT), what="the change prompt")
        term.keys("Space")
        term.wait_for(prompt_reads(REVIEW_PROMPT), what="the second record")
        term.keys("d")
        term.keys("Space")
        term.wait_for(lambda scr: END_OF_REVIEW in scr.text(22), what="the end of the review")
        self.assertEqual(self.data_file(data_file), first + second + first)
        term.keys("Escape")
        self.wait_for_action_menu(term, p)
        self.assertEqual(self.data_file(data_file), corrected + first)
        self.assertEqual(sorted(os.listdir(self.data)), [data_file])

        term.keys("Escape")
        if from_menu:
            self.wait_for_liabilities_menu(term)
            self.assert_runs_installed(term, p["menuProgram"])
        else:
            term.wait_for_end()
            self.assertTrue(term.tty_modes_restored(), term.tty_modes())
        self.assertEqual(self.data_file(data_file), corrected + first)

    def walk_cash(self, p):
        term = self.start(p["program"])
        self.wait_for_action_menu(term, p)
        self.assert_runs_installed(term, p["program"])
        term.keys("a")
        term.wait_for_text("ALL AMOUNTS ARE TO BE STATED IN DOLLARS ONLY")
        fields(term, ["100", "250.75", "", "$300", "1,25.60"])
        term.wait_for_text("F = FINISHED HERE")
        term.keys("f")
        self.wait_for_action_menu(term, p)
        self.assertEqual(self.data_file(p["dataFile"]), b"100,250.75,0,300,125.6,776.35\r\n")

        # Reviewed: the first amount taken anew, the total moved with it.
        term.keys("b")
        term.wait_for(lambda s: END_OF_REVIEW in s.text(22), what="the review")
        term.keys("c")
        term.wait_for_text("ENTER KEY = EDIT FIELD")
        term.keys("Enter")
        fields(term, ["40"])
        term.keys("Space", "Space", "Space", "Space")
        term.wait_for(lambda s: END_OF_REVIEW in s.text(22), what="the review's end again")
        term.keys("Escape")
        self.wait_for_action_menu(term, p)
        self.assertEqual(self.data_file(p["dataFile"]), b"40,250.75,0,300,125.6,716.35\r\n")
        self.assertEqual(sorted(os.listdir(self.data)), [p["dataFile"]])

        # No assets menu beside it: the program ends on the error screen.
        term.keys("Escape")
        term.wait_for_end()
        term.wait_for_text(" SAVE THIS NUMBER -53")
        self.assertTrue(term.tty_modes_restored(), term.tty_modes())

    def test_walk(self):
        names = [ONLY] if ONLY else [p["program"] for p in self.table["programs"]
                                      if p["kind"] != "menu"]
        for name in names:
            with self.subTest(program=name):
                try:
                    self.walk(name)
                finally:
                    # The next program on a terminal and in a data folder of its own.
                    self.doCleanups()
                    self.setUp()


if __name__ == "__main__":
    skip_without_tmux()
    unittest.main()
