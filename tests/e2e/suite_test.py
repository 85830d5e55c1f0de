"""The suite's own programs on a real terminal: records entered and reviewed
in LETSTEAD, the cash on hand entered and reviewed in TILLBOX, walks from
the liabilities menu into each liability program and back, and the
programs' scratch files: two TILLBOX programs storing in one folder at
once, a TEMP.DAT planted as a link before a review; and a model year
refused in MOTRIKEL, the row it was asked on left as it was.

SUITE_BIN_DIR names the folder of the built programs, where each program
finds the others it starts.
"""

import os
import shutil
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_driver import Terminal, pc_colour, tmux_available  # noqa: E402

BIN = os.environ.get("SUITE_BIN_DIR", "")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def fields(term, values):
    """Types each value and Enter, as the form takes its fields in turn."""
    for value in values:
        term.type(value)
        term.keys("Enter")


@unittest.skipUnless(tmux_available(), "tmux is not installed")
class SuiteTest(unittest.TestCase):
    def setUp(self):
        if not BIN:
            self.skipTest("SUITE_BIN_DIR is not set")
        self.data = tempfile.mkdtemp(prefix="suite-e2e-data-")
        self.addCleanup(shutil.rmtree, self.data, True)

    def start(self, program):
        term = Terminal([os.path.join(BIN, program)], self.data, width=80, height=25)
        term.start()
        self.addCleanup(term.close)
        return term

    def data_file(self, name):
        with open(os.path.join(self.data, name), "rb") as f:
            return f.read()

    def test_rental_records_entered_and_reviewed(self):
        term = self.start("LETSTEAD")
        term.wait_for_text("RENTAL PROPERTIES")
        term.keys("a")
        term.wait_for_text("PHYSICAL ADDRESS:")
        fields(term, ["12 Elm St", "Springfield", "il", "62701", "Jo Doe", "01-02-90", "r",
                      "800", "900", "300"])
        screen = term.wait_for_screen("F = FINISHED HERE")
        self.assertEqual(screen.text(20, 60, 10), "$     -200")
        term.keys("l")
        term.wait_until_gone("Springfield")
        fields(term, ['9 Oak Ave, Apt "B"', "Peoria", "IL", "61602", "Ann Roe", "03-04-85",
                      "x", "c", "$1,200", "5000", "250.50"])
        term.wait_for_text("COMMERCIAL")
        term.wait_for_text("F = FINISHED HERE")
        term.keys("f")
        term.wait_for_text("A  - ENTER INFORMATION")
        expected = (b'"12 Elm St","Springfield","IL","62701","Jo Doe","01-02-90","RESIDENTIAL",'
                    b'800,900,300,-200\r\n'
                    b'"9 Oak Ave, Apt ""B""","Peoria","IL","61602","Ann Roe","03-04-85",'
                    b'"COMMERCIAL",1200,5000,250.5,3549.5\r\n')
        self.assertEqual(self.data_file("RENTALS.DAT"), expected)

        term.keys("b")
        screen = term.wait_for_text("D = DELETE THIS RECORD")
        self.assertEqual(screen.text(10, 30, 9), "12 Elm St")
        term.keys("Space")
        screen = term.wait_for(lambda s: s.text(20, 60, 10) == "$    3,550",
                               what="the second record's profit")
        self.assertEqual(screen.text(10, 30, 18), '9 Oak Ave, Apt "B"')
        term.keys("Space")
        screen = term.wait_for_screen("ESC = RETURN TO MENU")
        star = screen.cell(22, 29)
        self.assertEqual((star.char, star.fg, star.bg, star.blink),
                         ("*", pc_colour(4), pc_colour(7), True))
        term.keys("Escape")
        term.wait_for_text("A  - ENTER INFORMATION")
        self.assertEqual(self.data_file("RENTALS.DAT"), expected)
        self.assertFalse(os.path.exists(os.path.join(self.data, "TEMP.DAT")))

        # No assets menu beside it: ESC ends the program without a message.
        term.keys("Escape")
        term.wait_for_end()
        self.assertTrue(term.tty_modes_restored())

    def test_cash_on_hand_entered_and_reviewed(self):
        term = self.start("TILLBOX")
        screen = term.wait_for_screen("CASH ON HAND")
        self.assertEqual(screen.find("ESC - RETURN TO THE MENU"), (17, 28))
        self.assertNotIn("ADD ANOTHER RECORD", screen)
        term.keys("c")  # no command in TILLBOX: the alarm only
        term.wait_for_bells(1)
        term.keys("a")
        term.wait_for_text("ALL AMOUNTS ARE TO BE STATED IN DOLLARS ONLY")
        fields(term, ["100", "250.75", "", "$300", "1,25.60"])
        screen = term.wait_for_screen("F = FINISHED HERE")
        self.assertEqual(screen.text(12, 49, 17), "$        251     ")
        self.assertEqual(screen.text(20, 21, 40), "TOTAL AMOUNT OF CASH        $        776")
        total = screen.cell(20, 58)
        self.assertEqual((total.fg, total.bg), (pc_colour(4), pc_colour(0)))
        label = screen.cell(20, 21)
        self.assertEqual((label.fg, label.bg), (pc_colour(7), pc_colour(0)))
        # The first amount corrected from 100 to 40.
        term.keys("c")
        term.wait_for_text("ENTER KEY = EDIT FIELD")
        term.keys("Enter")
        term.type("40")
        term.keys("Enter")
        term.wait_for(lambda s: s.text(20, 49, 12) == "$        716", what="the corrected total")
        term.keys("Space", "Space", "Space", "Space")
        term.wait_for_text("F = FINISHED HERE")
        term.keys("f")
        term.wait_for_text("A  - ENTER INFORMATION")
        self.assertEqual(self.data_file("CASH.DAT"), b"40,250.75,0,300,125.6,716.35\r\n")

        # Reviewed: the second amount corrected, stored again at ESC.
        term.keys("b")
        screen = term.wait_for_screen("ESC = RETURN TO MENU")
        self.assertEqual(screen.text(10, 49, 12), "$         40")
        self.assertEqual(screen.text(20, 49, 12), "$        716")
        term.keys("c")
        term.wait_for_text("ENTER KEY = EDIT FIELD")
        term.keys("Space", "Enter")
        term.type("1,000")
        term.keys("Enter")
        term.wait_for(lambda s: s.text(20, 49, 12) == "$      1,466", what="the moved total")
        term.keys("Space", "Space", "Space")
        term.wait_for_text("ESC = RETURN TO MENU")
        term.keys("Escape")
        term.wait_for_text("A  - ENTER INFORMATION")
        self.assertEqual(self.data_file("CASH.DAT"), b"40,1000,0,300,125.6,1465.6\r\n")
        self.assertEqual(sorted(os.listdir(self.data)), ["CASH.DAT"])

        # No assets menu beside it: TILLBOX ends with error 53 on its screen.
        term.keys("Escape")
        term.wait_for_end()
        screen = term.wait_for_text(" SAVE THIS NUMBER -53")
        self.assertEqual(screen.find(" SAVE THIS NUMBER -53"), (1, 1))
        self.assertTrue(term.tty_modes_restored())

    def menu_in_full(self, term):
        """Waits for the liabilities menu drawn whole: every item, the date,
        the blue fill."""
        screen = term.wait_for(
            lambda s: "RETURN TO MAIN MENU" in s and s.cell(25, 80).char == "\u2593",
            what="the whole liabilities menu")
        for text in ["NOTES DUE TO BANKS", "ALL OTHER NOTES DUE", "ALL CREDIT CARD DEBTS",
                     "ALL OTHER DEBTS DUE", "ALL PAST DUE TAXES", "AS ENDORSER / CO-MAKER",
                     "OUTSTANDING JUDGMENTS", "ACTIVE GARNISHMENTS", "ALL LEGAL ACTIONS",
                     "RETURN TO MAIN MENU", "DETERMINE QUORVELLADINSTROMA"]:
            self.assertIn(text, screen)
        self.assertEqual(screen.find("ESC"), (19, 43))
        fill = screen.cell(25, 80)
        self.assertEqual((fill.char, fill.fg, fill.bg), ("\u2593", pc_colour(0), pc_colour(1)))
        return screen

    def walk_in_and_back(self, term, key, title, first_label, values):
        """From the menu: the key's program, one record entered, ESC back to
        the menu."""
        term.keys(key)
        term.wait_for_text(title)
        term.keys("A")
        term.wait_for_text(first_label)
        fields(term, values)
        term.wait_for_text("F = FINISHED HERE")
        term.keys("F")
        term.wait_for_text("A  - ENTER INFORMATION")
        term.keys("Escape")
        self.menu_in_full(term)

    def test_from_the_menu_into_co_maker_and_back(self):
        term = self.start("OWEDMENU")
        term.wait_for_text("P E R S O N A L   L I A B I L I T I E S   M E N U")
        self.walk_in_and_back(term, "F", "ENDORSER, OR CO-MAKER FOR OTHERS", "DEBT IN NAME OF:",
                              ["Sam Poe", "05-06-91", "12-345", "First Bank", "1 Main St",
                               "Decatur", "il", "62521", "5000", "4200"])
        self.assertEqual(self.data_file("CO-MAKER.DAT"),
                         b'"Sam Poe","05-06-91","12-345","First Bank","1 Main St","Decatur",'
                         b'"IL","62521",5000,4200\r\n')

    def test_from_the_menu_into_each_further_liability_program_and_back(self):
        walks = [
            ("H", "GARNISHMENTS BEING COLLECTED", "DATE OF RULING:",
             ["01-15-91", "$50 weekly", "County Clerk", "1 Court Sq", "Peoria", "il", "61602",
              "2000", "1250"],
             "GARNISH.DAT",
             b'"01-15-91","$50 weekly","County Clerk","1 Court Sq","Peoria","IL","61602",'
             b'2000,1250\r\n'),
            ("I", "PENDING LEGAL ACTIONS", "DATE SUIT FILED:",
             ["03-09-91", "CV-91-42", "Circuit Court", "Acme, Inc.", "9 Oak Ave", "Decatur",
              "IL", "62521", "12500"],
             "LEGAL.DAT",
             b'"03-09-91","CV-91-42","Circuit Court","Acme, Inc.","9 Oak Ave","Decatur","IL",'
             b'"62521",12500\r\n'),
            ("c", "CREDIT CARD BALANCES DUE", "THE NAME OF THE CREDIT CARD:",
             ["Visa", "4000 1234", "First Bank", "PO Box 5", "Wilmington", "de", "19801",
              "5000", "1234.56"],
             "PLASTIKA.DAT",
             b'"Visa","4000 1234","First Bank","PO Box 5","Wilmington","DE","19801",'
             b'5000,1234.56\r\n'),
            ("e", "UNPAID TAXES AND (OR) INTEREST", "DATE TAXES DUE:",
             ["04-15-90", "1200", "85.25", "Internal Revenue Service", "PO Box 1",
              "Kansas City", "mo", "64999"],
             "TAXES.DAT",
             b'"04-15-90",1200,85.25,1285.25,"Internal Revenue Service","PO Box 1",'
             b'"Kansas City","MO","64999"\r\n'),
        ]
        term = self.start("OWEDMENU")
        term.wait_for_text("P E R S O N A L   L I A B I L I T I E S   M E N U")
        for key, title, first_label, values, name, expected in walks:
            with self.subTest(program=name):
                self.walk_in_and_back(term, key, title, first_label, values)
                self.assertEqual(self.data_file(name), expected)
        self.assertEqual(sorted(os.listdir(self.data)),
                         ["GARNISH.DAT", "LEGAL.DAT", "PLASTIKA.DAT", "TAXES.DAT"])

    # Curses writes to the terminal on its own as the cursor is shown or
    # hidden: the colours in force after it are not taken for known, so the
    # shade of the first form stands in its own colours.
    def test_entry_form_backdrop_in_its_colours(self):
        for program, backdrop, title in [("LETSTEAD", 4, "RENTAL INCOME FROM RESIDENTIAL"),
                                         ("OWINGMIX", 1, "ALL OTHER INDEBTEDNESS")]:
            with self.subTest(program=program):
                term = self.start(program)
                term.wait_for_screen("A  - ENTER INFORMATION")
                term.keys("a")
                screen = term.wait_for(
                    lambda s: title in s.text(8) and s.cell(25, 80).bg == pc_colour(backdrop),
                    what="the form backdrop")
                shades = {(c.fg, c.bg) for row in screen.rows[:25] for c in row[:80]
                          if c.char == "\u2593"}
                self.assertEqual(shades, {(pc_colour(0), pc_colour(backdrop))})
                term.close()

    def test_error_number_stays_in_view_after_the_end(self):
        # A terminal of exactly 80 by 25: the error screen's first rows must
        # still be in view once the program has ended and the shell is back.
        term = self.start("OWEDMENU")
        term.wait_for_text("P E R S O N A L   L I A B I L I T I E S   M E N U")
        term.keys("Escape")  # ZOL is no program of this suite
        term.wait_for_end()
        screen = term.wait_for_text(" SAVE THIS NUMBER -53")
        self.assertEqual(screen.find(" SAVE THIS NUMBER -53"), (1, 1))
        self.assertEqual(screen.text(2, 1, 23), " NOTIFY VELTRADO <---- ")
        self.assertTrue(term.tty_modes_restored())

    def test_control_and_alt_keys_are_keys_like_any_other(self):
        term = self.start("LETSTEAD")
        before = term.wait_for_screen("RENTAL PROPERTIES")
        # Ctrl-C, Ctrl-backslash, Ctrl-S and Alt with a command letter: each
        # only sounds the alarm.
        for number, key in enumerate(["C-c", "C-\\", "C-s", "M-a", "M-b"], start=1):
            term.keys(key)
            term.wait_for_bells(number)
            time.sleep(0.5)  # the alarm's seven tones
        self.assertFalse(term.ended())
        self.assertEqual(str(term.screen()), str(before))
        # The program still takes its keys.
        term.keys("a")
        term.wait_for_text("PHYSICAL ADDRESS:")

    def test_keys_typed_while_a_tone_sounds_keep_their_order_and_kind(self):
        term = self.start("LETSTEAD")
        term.wait_for_screen("RENTAL PROPERTIES")
        # While the alarm for x sounds, ESC and then another x: ESC is read as
        # ESC (no assets menu beside it: the program ends), not as Alt with x.
        term.keys("x")
        time.sleep(0.05)
        term.keys("Escape")
        time.sleep(0.2)  # well past the terminal's escape delay, within the alarm
        term.keys("x")
        term.wait_for_end()
        self.assertTrue(term.tty_modes_restored())


    def path(self, name):
        return os.path.join(self.data, name)

    def test_two_cash_stores_at_once(self):
        with open(self.path("CASH.DAT"), "wb") as f:
            f.write(b"1,2,3,4,5,15\r\n")
        # A link by the name the store's scratch file once had is not followed.
        elsewhere = tempfile.mkdtemp(prefix="suite-e2e-elsewhere-")
        self.addCleanup(shutil.rmtree, elsewhere, True)
        notes = os.path.join(elsewhere, "notes")
        with open(notes, "wb") as f:
            f.write(b"my own notes\r\n")
        os.symlink(notes, self.path("CASH.NEW"))

        terms = [self.start("TILLBOX"), self.start("TILLBOX")]
        for term, amount in zip(terms, ["100", "200"]):
            term.wait_for_text("CASH ON HAND")
            term.keys("a")
            term.wait_for_text("ALL AMOUNTS ARE TO BE STATED IN DOLLARS ONLY")
            term.type(amount)
            term.keys("Enter", "Enter", "Enter", "Enter", "Enter")
            term.wait_for_text("F = FINISHED HERE")
        for term in terms:
            term.keys("f")
        for term in terms:
            screen = term.wait_for_screen("A  - ENTER INFORMATION")
            self.assertNotIn("SAVE THIS NUMBER", screen)
        self.assertIn(read(self.path("CASH.DAT")),
                      [b"100,0,0,0,0,100\r\n", b"200,0,0,0,0,200\r\n"])
        self.assertFalse(os.path.islink(self.path("CASH.DAT")))
        self.assertEqual(sorted(os.listdir(self.data)), ["CASH.DAT", "CASH.NEW"])
        self.assertTrue(os.path.islink(self.path("CASH.NEW")))
        self.assertEqual(read(notes), b"my own notes\r\n")

    def test_review_with_temp_dat_planted_as_a_link(self):
        elsewhere = tempfile.mkdtemp(prefix="suite-e2e-elsewhere-")
        self.addCleanup(shutil.rmtree, elsewhere, True)
        notes = os.path.join(elsewhere, "notes")
        with open(notes, "wb") as f:
            f.write(b"my own notes\r\n")
        line = (b'"12 Elm St","Springfield","IL","62701","Jo Doe","01-02-90","RESIDENTIAL",'
                b'800,900,300,-200\r\n')
        with open(self.path("RENTALS.DAT"), "wb") as f:
            f.write(line)
        os.symlink(os.path.relpath(notes, self.data), self.path("TEMP.DAT"))

        term = self.start("LETSTEAD")
        term.wait_for_text("RENTAL PROPERTIES")
        term.keys("b")
        term.wait_for_text("D = DELETE THIS RECORD")
        term.keys("Space")
        term.wait_for_text("ESC = RETURN TO MENU")
        term.keys("Escape")
        term.wait_for_text("A  - ENTER INFORMATION")
        self.assertEqual(read(notes), b"my own notes\r\n")
        self.assertEqual(os.listdir(self.data), ["RENTALS.DAT"])
        self.assertFalse(os.path.islink(self.path("RENTALS.DAT")))
        self.assertEqual(read(self.path("RENTALS.DAT")), line)

    def test_refused_model_year_leaves_the_row_as_asked(self):
        term = self.start("MOTRIKEL")
        term.wait_for_text("VEHICLES")
        term.keys("a")
        term.wait_for_text("MODEL NAME:")
        term.type("Car")
        term.keys("Enter")
        asked = term.wait_for(lambda s: s.text(12, 24, 4) == "____", what="the year's template")
        term.type("999999999")
        term.wait_for(lambda s: s.text(12, 24, 9) == "999999999", what="the echo")
        term.keys("Enter")
        screen = term.wait_for(lambda s: s.text(12, 24, 4) == "____", what="the year asked again")
        term.wait_for_bells(1)
        self.assertEqual(screen.text(12), asked.text(12))
        self.assertEqual(screen.text(12, 32, 11), "MODEL NAME:")
        for column in range(1, 81):
            # A blank shows no foreground: the terminal is sent whichever.
            now, then = screen.cell(12, column), asked.cell(12, column)
            seen = (now.char, now.bg) + ((now.fg, now.blink) if now.char != " " else ())
            wanted = (then.char, then.bg) + ((then.fg, then.blink) if then.char != " " else ())
            self.assertEqual(seen, wanted, "column %d" % column)
        label = screen.cell(12, 32)
        self.assertEqual((label.fg, label.bg), (pc_colour(4), pc_colour(0)))
        term.type("1985")
        term.keys("Enter")
        term.wait_for(lambda s: s.text(12, 24, 4) == "1985", what="the year taken")


if __name__ == "__main__":
    unittest.main()
