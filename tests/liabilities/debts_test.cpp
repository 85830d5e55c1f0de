// CO-MAKER and OWINGMIX: one pair of debt forms over two sets of texts.
// Every test runs in both programs: the entry screen, correction and the
// review field by field, and each program's own data file beside the other's.
// What every list program does alike is in tests/contract.
#include "programs/registry.h"
#include "liabilities/debts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "frame/category_shell.h"
#include "support/headless.h"
#include "support/screen.h"
#include "support/signals.h"

namespace {

using headless::kShortBeep;
using screen::Blanks;
using screen::Cells;
using screen::Nul;
using screen::Times;

// Runs the same scripted sessions against two debt-list programs, with this struct holding the
// texts, columns and file names in which they differ. Each test queues keys and check callbacks on
// the headless platform, and nothing happens until Start() plays them in order. Checks of the
// screen or tones therefore sit in callbacks between the keys, while stored files are mostly read
// after Start() returns. The field table, the typed record and the correction answers share one
// field order, so their indexes must stay in step.
struct DebtProgram {
  std::string slug;  // names the test instance and its pictures
  // A plain function pointer, so the registry is looked up when a test starts the program and not
  // while the constants below are being initialised.
  frame::CategoryParameters (*parameters)();
  std::string dataFile;
  std::string otherFile;  // the other program's data file, never touched
  // Stars and the blanks between them. The title is two characters shorter than the gap (51 in 53,
  // 22 in 24), which leaves one blank on each side of it; the checks use only this line's length.
  std::string starLine;
  int starColumn;
  std::string title;
  int titleColumn;
  std::string label1;
  std::string label2;
  std::string menuTitle;
  int menuTitleColumn;
};

const DebtProgram kCoMaker{"CoMaker",
                           [] { return programs::ProgramNamed("CO-MAKER").Parameters(); },
                           "CO-MAKER.DAT",
                           "ALL-DEBT.DAT",
                           "*" + Blanks(53) + "*",
                           13,
                           "ENDORSER OR CO-MAKER ON LOANS, LEASES, OR CONTRACTS",
                           15,
                           "DEBT IN NAME OF:",
                           "TRANSACTION DATE:",
                           "ENDORSER, OR CO-MAKER FOR OTHERS",
                           25};
// The two file names are those of kCoMaker swapped, so each program is tested beside the file that
// the other one writes.
const DebtProgram kOwingmix{"Owingmix",
                            [] { return programs::ProgramNamed("OWINGMIX").Parameters(); },
                            "ALL-DEBT.DAT",
                            "CO-MAKER.DAT",
                            "*" + Blanks(24) + "*",
                            29,
                            "ALL OTHER INDEBTEDNESS",
                            31,
                            "REASON FOR DEBT:",
                            "ORIGINATION DATE:",
                            "ALL OTHER INDEBTEDNESS",
                            30};

// Where each field is typed, its template before typing, and its marker.
struct FieldAt {
  int row;
  int column;
  // Empty for an amount, which has no template; the tests branch on that.
  std::string entryTemplate;
  int markerRow;
  int markerColumn;
};
// In typing order; rows and columns count from 1. The amounts start one cell after the "$" that
// ends their label, at columns 28 and 60.
const std::vector<FieldAt> kFields{{10, 30, Cells('_', 40), 10, 11},
                                   {12, 30, "__-__-__", 12, 11},
                                   {12, 49, Cells('_', 21), 12, 39},
                                   {14, 30, Cells('_', 40), 14, 11},
                                   {16, 30, Cells('_', 40), 16, 11},
                                   {18, 18, Cells('_', 23), 18, 11},
                                   {18, 50, "__", 18, 42},
                                   {18, 65, "_____", 18, 54},
                                   {20, 29, "", 20, 11},
                                   {20, 61, "", 20, 42}};

// The ten entries of one record as typed.
using Typed = std::vector<std::string>;
// Chosen for its edge cases: quotes and a comma inside a text, a date shorter than its template, a
// lower-case State, a three-digit zip code, an amount with "$" and cents, and an amount without a
// digit.
const Typed kFirst{"Jo \"Q\" Doe, Jr", "1-2-90", "ACC-1", "First Bank", "1 Main St",
                   "Springfield",      "il",     "627",   "$1500.75",   "abc"};
// The stored form of kFirst: texts quoted with inner quotes doubled, amounts bare, CR LF at the
// end. The State is upper-cased, "$1500.75" loses its "$" but keeps its cents, and "abc" becomes
// 0. The date is stored whole, although the screen covers two of its characters.
const std::string kFirstLine =
    "\"Jo \"\"Q\"\" Doe, Jr\",\"1-2-90\",\"ACC-1\",\"First Bank\",\"1 Main St\","
    "\"Springfield\",\"IL\",\"627\",1500.75,0\r\n";

// Only queues the entries. One Line() completes one field, so a record needs exactly ten of them,
// empty ones included, or the keys after it land in the wrong field.
void TypeRecord(headless::Platform& platform, const Typed& record) {
  for (const std::string& entry : record) platform.Line(entry);
}

// Records as a review reads them.
const std::string kAnnLine =
    "\"Ann Smith\",\"3-9\",\"A-1\",\"Big Bank\",\"1 St\",\"Town\",\"il\",\"12\",1500.75,20\r\n";
// The counterpart of kAnnLine: a ten-character date, a State already in capitals, a full zip code
// and a zero amount.
const std::string kBoLine =
    "\"Bo\",\"12-31-1989\",\"B-22\",\"Lender\",\"2 Ave\",\"City\",\"NY\",\"54321\",0,7\r\n";
// Has the shape of a record, eight texts and two numbers, but values found in no other record
// here, so a mix-up of the two files shows in the bytes.
const std::string kOtherFileBytes = "\"someone else's\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",1,2\r\n";

// Puts expected names in order for comparison with the folder's entries. Which of a program's two
// files comes first depends on the program: ALL-DEBT.DAT sorts before CO-MAKER.DAT, so {dataFile,
// otherFile} is out of order for CO-MAKER.
std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DebtProgram. Without it a failure would print the parameter as raw bytes.
void PrintTo(const DebtProgram& p, std::ostream* out) { *out << p.slug; }

// GoogleTest builds a new fixture for each test and program, so every test has its own Run.
// Callbacks may capture the test's locals by reference because Start() plays them before the test
// body ends.
class DebtForms : public ::testing::TestWithParam<DebtProgram> {
 protected:
  // Call it last, after all keys and callbacks are queued; what follows it sees the finished
  // session.
  void Start() {
    const DebtProgram& p = GetParam();
    run.Start([&p](runtime::Runtime& rt) { frame::CategoryShell(rt, p.parameters()); });
  }
  const runtime::Console& c() const { return run.screen(); }
  // Turns the instance name into the pictures' spelling: "CoMaker" with "entry" gives
  // "liabilities_co_maker_entry". Every other slug maps to "owingmix", so a further program needs
  // its own case here.
  std::string Golden(const std::string& screenName) const {
    std::string slug = GetParam().slug == "CoMaker" ? "co_maker" : "owingmix";
    return "liabilities_" + slug + "_" + screenName;
  }

  // The screen at the start of a record: the title band over its star line
  // with nothing blanked beside it (no start blanking), the labels, the
  // template of the first field and the note between its blinking stars.
  // The cells that the form leaves ("·", o) still hold the backdrop's code
  // 0 before the first record and are blanks after L has cleared them.
  void CheckRecordStart(bool cleared) {
    const DebtProgram& p = GetParam();
    // The first column after the star line. For CO-MAKER it is 13 + 55 = 68, which leaves 72 - 68
    // = 4 untouched cells up to column 71.
    const int end = p.starColumn + static_cast<int>(p.starLine.size());
    // Swaps each "·" for a blank when the area has been cleared, and returns the row as it is
    // otherwise. The mark takes more than one byte in UTF-8, so its whole length is replaced, not
    // a single char.
    auto left = [cleared](std::string row) {
      for (std::size_t at; cleared && (at = row.find("·")) != std::string::npos;)
        row.replace(at, std::string("·").size(), " ");
      return row;
    };
    // Covers rows 8 to 22, columns 10 to 71. Only rows 10 to 20 go through left(): the band and
    // the note keep their code-0 cells in both cases. One colour picture serves both programs
    // because their labels are equally long, 16 characters for the first and 17 for the second.
    const ::testing::AssertionResult recordStart = screen::RegionIs(
        c(), {8, 10},
        {
            Times("·", p.starColumn - 10) + "* " + p.title + " *" + Times("·", 72 - end),
            "──────────────────────────────────────────────────────────────",
            left("··" + p.label1 + "··________________________________________··"),
            left("······························································"),
            left("··" + p.label2 + "···········ACCT NO:························"),
            left("······························································"),
            left("··NAME OF CREDITOR:···········································"),
            left("······························································"),
            left("··MAILING ADDRESS:············································"),
            left("······························································"),
            left("··CITY:··························STATE:······ZIP CODE:········"),
            left("······························································"),
            left("··ORIGINAL DEBT:  $··············CURRENT BALANCE: $···········"),
            "──────────────────────────────────────────────────────────────",
            left("········* AMOUNTS ARE TO BE ENTERED AS WHOLE DOLLARS *········"),
        },
        {
            std::string(p.starColumn - 8, 'b') + std::string(p.title.size(), 'r') +
                std::string(74 - end, 'b'),
            "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
            "oorrrrrrrrrrrrrrrroowwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwoo",
            "oooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooo",
            "oorrrrrrrrrrrrrrrrrooooooooooorrrrrrrroooooooooooooooooooooooo",
            "oooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooo",
            "oorrrrrrrrrrrrrrrrrooooooooooooooooooooooooooooooooooooooooooo",
            "oooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooo",
            "oorrrrrrrrrrrrrrrroooooooooooooooooooooooooooooooooooooooooooo",
            "oooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooo",
            "oorrrrroooooooooooooooooooooooooorrrrrroooooorrrrrrrrroooooooo",
            "oooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooo",
            "oorrrrrrrrrrrrrrrrroooooooooooooorrrrrrrrrrrrrrrrrrooooooooooo",
            "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
            "kkkkkkkksskkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkksskkkkkkkk",
        },
        {{'b', frame::kBrightOnBlack},
         {'r', frame::kRedOnBlack},
         {'w', frame::kWhiteOnBlack},
         {'o', cleared ? frame::kWhiteOnBlack : frame::kBrightOnBlack},
         {'k', frame::kBlackOnWhite},
         {'s', frame::kBlinkingRedOnWhite}});
    EXPECT_TRUE(recordStart);
  }
  // The title band on row 8 and nothing else there: the cells beside the
  // star line keep the backdrop's code 0.
  void CheckTitleBand() {
    const DebtProgram& p = GetParam();
    // For OWINGMIX 29 + 26 = 55, so 17 code-0 cells follow the band. In the colour row these join
    // the closing " *", hence 74 - end rather than 72 - end.
    const int end = p.starColumn + static_cast<int>(p.starLine.size());
    EXPECT_TRUE(screen::RegionIs(
        c(), {8, 10}, {Times("·", p.starColumn - 10) + "* " + p.title + " *" + Times("·", 72 - end)},
        {std::string(p.starColumn - 8, 'b') + std::string(p.title.size(), 'r') +
         std::string(74 - end, 'b')},
        {{'b', frame::kBrightOnBlack}, {'r', frame::kRedOnBlack}}));
  }
  void CheckBlueBackdrop() {
    EXPECT_TRUE(screen::Holds(c(), 1, 1, Cells(178, 80), 0, 1));
    EXPECT_TRUE(screen::Holds(c(), 25, 1, Cells(178, 80), 0, 1));
    for (int row = 2; row <= 24; ++row)
      EXPECT_TRUE(screen::Holds(c(), row, 78, Cells(178, 3), 0, 1)) << row;
    EXPECT_TRUE(screen::Holds(c(), 4, 32, "QUORVELLADINSTROMA", 15, 0));
    // The rule on row 9 with its two end pieces, in raw screen codes. It spans columns 9 to 72, so
    // the work area between the ends is the 62 cells that the region checks read.
    EXPECT_TRUE(screen::Holds(c(), 9, 9, "\xC3" + Cells(196, 62) + "\xB4", 15, 0));
  }
  // Compares row 22 cell by cell from column 10, since each "=" is red and the rest black. The
  // columns are listed by hand: in "L = LIST" the "=" has index 2 and so stands in column 12.
  void CheckPrompt(const std::string& text, std::vector<int> equals) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const int col = 10 + static_cast<int>(i);
      const bool red = std::find(equals.begin(), equals.end(), col) != equals.end();
      // Checks the list against the text in both directions: a listed column must hold "=", and an
      // "=" must be listed.
      EXPECT_EQ(red, text[i] == '=') << col;
      EXPECT_TRUE(screen::Holds(c(), 22, col, std::string(1, text[i]), red ? 4 : 0, 7));
    }
  }
  void CheckEntryPrompt() {
    CheckPrompt("L = LIST ANOTHER   C = CORRECT INFORMATION   F = FINISHED HERE", {12, 31, 57});
  }
  // The date's third and sixth cells show a red "-" whatever it holds there.
  void CheckDate(const std::string& first2, const std::string& middle2, const std::string& last2) {
    // The arguments leave out the two covered cells. "1-2-90" fills columns 30 to 35; the "2" in
    // 32 and the "0" in 35 are hidden by dashes, so it reads "1-", "-9" and two blanks. The last
    // part may be longer: a four-digit year runs to column 39.
    EXPECT_TRUE(screen::Holds(c(), 12, 30, first2, 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 12, 32, "-", 4, 0));
    EXPECT_TRUE(screen::Holds(c(), 12, 33, middle2, 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 12, 35, "-", 4, 0));
    EXPECT_TRUE(screen::Holds(c(), 12, 36, last2, 7, 0));
  }
  // Row 1 has the same shading on the form and on the menu; only the background, 7 here and 1 on
  // the form, tells them apart.
  void CheckMenuIsBack() {
    const DebtProgram& p = GetParam();
    EXPECT_TRUE(screen::Holds(c(), 1, 1, Cells(178, 80), 0, 7));
    EXPECT_TRUE(screen::Holds(c(), 10, p.menuTitleColumn, p.menuTitle, 4, 7));
  }
  // Must run before Start(), so that both files are there when the program opens its own.
  void WriteBothFiles(const std::string& data) {
    run.folder.Write(GetParam().dataFile, data);
    run.folder.Write(GetParam().otherFile, kOtherFileBytes);
  }
  void CheckOtherFileUntouched() {
    EXPECT_EQ(run.folder.Read(GetParam().otherFile), kOtherFileBytes);
  }

  headless::Run run;
};

// --- entry

TEST_P(DebtForms, EntryScreenAndTemplatesFieldByField) {
  const DebtProgram& p = GetParam();
  run.platform.Keys("A");
  run.platform.Then([&] {
    CheckBlueBackdrop();
    CheckRecordStart(false);
    // Opening the form makes no sound and creates no file; both are checked before the first entry
    // is typed.
    EXPECT_TRUE(run.platform.tones().empty());
    EXPECT_FALSE(run.folder.Exists(p.dataFile));
  });
  // Each field shows its template just before it is typed; the amounts none.
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    // The index is captured by value because the loop has long moved on when the callback runs.
    // Queued ahead of the field's Line(), it sees the template still untyped.
    run.platform.Then([&, i] {
      SCOPED_TRACE("field " + std::to_string(i + 1));
      const FieldAt& f = kFields[i];
      if (!f.entryTemplate.empty()) {
        EXPECT_TRUE(screen::Holds(c(), f.row, f.column, f.entryTemplate, 7, 0));
      } else {
        // Nine code-0 cells in the backdrop's colour: the form writes nothing there before an
        // amount is typed.
        EXPECT_TRUE(screen::Holds(c(), f.row, f.column, Nul(9), 15, 0));
      }
      EXPECT_EQ(run.screen().CursorRow(), f.row);
      EXPECT_EQ(run.screen().CursorColumn(), f.column);
    });
    run.platform.Line(kFirst[i]);
  }
  Start();
  EXPECT_TRUE(run.exhausted());
}

TEST_P(DebtForms, TypedRecordAtTheEntryPrompt) {
  TypeRecord(run.platform.Keys("A"), kFirst);
  run.platform.Then([&] {
    EXPECT_TRUE(screen::MatchesGolden(c(), Golden("entry")));
    // Texts over as many blanks as their template is wide.
    EXPECT_TRUE(screen::Holds(c(), 10, 30, "Jo \"Q\" Doe, Jr" + Blanks(26), 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 12, 49, "ACC-1" + Blanks(16), 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 14, 30, "First Bank" + Blanks(30), 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 16, 30, "1 Main St" + Blanks(31), 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 18, 18, "Springfield" + Blanks(12), 7, 0));
    // The short date over 8 blanks: no underscore stays.
    CheckDate("1-", "-9", "  ");
    // The State upper-cased, the short zip code with the rest of its template.
    EXPECT_TRUE(screen::Holds(c(), 18, 50, "IL", 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 18, 65, "627__", 7, 0));
    // Amounts from the label's "$" in whole dollars; no digit reads as 0.
    EXPECT_TRUE(screen::Holds(c(), 20, 28, "$    1,501", 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 20, 60, "$        0", 7, 0));
    CheckEntryPrompt();
    // The single beep belongs to the prompt, as no tone had sounded when the first field opened.
    EXPECT_EQ(run.platform.tones(), std::vector<headless::Tone>{kShortBeep});
  });
  Start();
  EXPECT_TRUE(run.exhausted());
}

TEST_P(DebtForms, ClockMovesOnWhileAFieldIsTyped) {
  // The clock line is written between two keys of a field; the echo goes on
  // where it was and in its own colours.
  run.platform.Keys("A").Keys("Jo").WaitSeconds(60).Then(
      [&] { EXPECT_TRUE(screen::Holds(c(), 5, 65, " 9:06 AM", 0, 7)); });
  // Had the clock left the cursor on its own line, " Doe" would show up there. Six typed
  // characters and 34 underscores still make up the 40-cell template.
  run.platform.Keys(" Doe").Then(
      [&] { EXPECT_TRUE(screen::Holds(c(), 10, 30, "Jo Doe" + Cells('_', 34), 7, 0)); });
  run.platform.Enter().Then([&] {
    EXPECT_TRUE(screen::Holds(c(), 10, 30, "Jo Doe" + Blanks(34), 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 12, 30, "__-__-__", 7, 0));
  });
  Start();
  EXPECT_TRUE(run.exhausted());
}

TEST_P(DebtForms, CorrectionTakesFieldsAnew) {
  TypeRecord(run.platform.Keys("A"), kFirst);
  run.platform.Keys("C").Then([&] {
    CheckPrompt("  SPACE BAR = NEXT FIELD               ENTER KEY = EDIT FIELD  ", {22, 59});
    // This prompt is 63 characters long, so its last blank falls in column 72, one past the work
    // area.
    EXPECT_TRUE(screen::Holds(c(), 22, 72, " ", 0, 7));
    EXPECT_EQ(run.platform.tones(), (std::vector<headless::Tone>{kShortBeep, kShortBeep}));
  });
  // What each field gets in this pass: a key that passes it, or Enter and
  // the new entry.
  const std::vector<std::string> answers{" ", "\r7-4", "x",    "\x1b",   " ",
                                         "q", "\rny",  "\r12", "\r2500", " "};
  // An answer without a leading "\r" is a single key that passes the field. Besides the space bar,
  // "x", "q" and even Esc do so, without ending the correction or entering the field.
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    run.platform.Then([&, i] {
      SCOPED_TRACE("marker " + std::to_string(i + 1));
      const FieldAt& f = kFields[i];
      EXPECT_TRUE(screen::Holds(c(), f.markerRow, f.markerColumn, "*", 31, 0));
      // The marker moves: the previous one must be blanked by the time the next is shown.
      if (i > 0) {
        const FieldAt& before = kFields[i - 1];
        EXPECT_TRUE(screen::Holds(c(), before.markerRow, before.markerColumn, " ", 7, 0));
      }
    });
    const std::string& answer = answers[i];
    if (answer[0] != '\r') {
      run.platform.Keys(answer);
      continue;
    }
    // Enter is queued apart from the text so that a check can run between them, while the field is
    // open and still empty.
    run.platform.Enter();
    if (i == 8) {
      // The amount is typed over 9 blanks; the label's "$" stays.
      run.platform.Then([&] {
        EXPECT_TRUE(screen::Holds(c(), 20, 28, "$", 7, 0));
        EXPECT_TRUE(screen::Holds(c(), 20, 29, Blanks(9), 7, 0));
        EXPECT_TRUE(screen::Holds(c(), 20, 11, " ", 7, 0));
      });
    }
    // Drops the "\r" already sent as Enter, so "\r7-4" types "7-4" into the date.
    run.platform.Line(answer.substr(1));
  }
  run.platform.Then([&] {
    // The date over 8 blanks again, its dashes red; the zip code over its template.
    CheckDate("7-", "  ", "  ");
    EXPECT_TRUE(screen::Holds(c(), 18, 50, "NY", 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 18, 65, "12___", 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 20, 28, "$    2,500", 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 20, 60, "$        0", 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 10, 30, "Jo \"Q\" Doe, Jr", 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 20, 42, " ", 7, 0));
    CheckEntryPrompt();
    // One beep for each prompt so far: entry, correction, and entry again.
    EXPECT_EQ(run.platform.tones(),
              (std::vector<headless::Tone>{kShortBeep, kShortBeep, kShortBeep}));
  });
  run.platform.Keys("F");
  Start();
  // The corrected record is stored once, with no line for its earlier state. Passed fields keep
  // their values, and the new texts go in without the underscores shown on screen, "12" and not
  // "12___".
  EXPECT_EQ(run.folder.Read(GetParam().dataFile),
            "\"Jo \"\"Q\"\" Doe, Jr\",\"7-4\",\"ACC-1\",\"First Bank\",\"1 Main St\","
            "\"Springfield\",\"NY\",\"12\",2500,0\r\n");
}

TEST_P(DebtForms, RecordsWrittenAsLinesOfTheirOwnFile) {
  const DebtProgram& p = GetParam();
  WriteBothFiles("\"an older file\"\r\n");  // action A writes it anew
  TypeRecord(run.platform.Keys("A"), kFirst);
  run.platform.Keys("l").Then([&] {
    // The next record starts on a cleared work area under the same title band.
    CheckRecordStart(true);
  });
  // Empty entries are accepted: the texts are stored as "" and the empty amount as 0. The 12.5
  // keeps its fraction in the file.
  TypeRecord(run.platform, {"Acme, Inc.", "", "", "Bank", "", "", "t", "", "", "12.5"});
  run.platform.Then([&] {
    // A one-letter State keeps the rest of its template on screen, unlike the date, but the
    // underscore is not stored.
    EXPECT_TRUE(screen::Holds(c(), 18, 50, "T_", 7, 0));
    CheckDate("  ", "  ", "  ");
  });
  run.platform.Keys("F").Then([&] { CheckMenuIsBack(); });
  Start();
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(p.dataFile),
            kFirstLine + "\"Acme, Inc.\",\"\",\"\",\"Bank\",\"\",\"\",\"T\",\"\",0,12.5\r\n");
  CheckOtherFileUntouched();
  // Nothing besides the two data files is left in the folder.
  EXPECT_EQ(run.folder.Entries(), Sorted({p.dataFile, p.otherFile}));
}

TEST_P(DebtForms, AddAppendsAfterTheRecordsOnFile) {
  const DebtProgram& p = GetParam();
  WriteBothFiles(kAnnLine);
  // On the menu "c" adds to the records on file, where "A" starts the file anew. At the entry
  // prompt the same letter means a correction.
  TypeRecord(run.platform.Keys("c"), kFirst);
  run.platform.Keys("F");
  Start();
  // The old line keeps its lower-case "il": adding does not rewrite the records already there.
  EXPECT_EQ(run.folder.Read(p.dataFile), kAnnLine + kFirstLine);
  CheckOtherFileUntouched();
}

// --- review

TEST_P(DebtForms, ReviewShowsEachRecordAsRead) {
  const DebtProgram& p = GetParam();
  WriteBothFiles(kAnnLine + kBoLine);
  run.platform.Keys("B").Then([&] {
    EXPECT_TRUE(screen::MatchesGolden(c(), Golden("review")));
    CheckTitleBand();
    EXPECT_TRUE(screen::Holds(c(), 10, 30, "Ann Smith" + Blanks(31), 7, 0));
    // The short date over its template: the underscores it leaves show.
    CheckDate("3-", "__", "__");
    EXPECT_TRUE(screen::Holds(c(), 12, 49, "A-1" + Blanks(18), 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 14, 30, "Big Bank" + Blanks(32), 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 16, 30, "1 St" + Blanks(36), 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 18, 18, "Town" + Blanks(19), 7, 0));
    // The State as read, the short zip code over blanks.
    EXPECT_TRUE(screen::Holds(c(), 18, 50, "il", 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 18, 65, "12" + Blanks(3), 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 20, 28, "$    1,501", 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 20, 60, "$       20", 7, 0));
    CheckPrompt("SPACE BAR = ANOTHER   D = DELETE THIS RECORD   C = CHANGE INFO", {20, 34, 59});
    EXPECT_TRUE(run.platform.tones().empty());
  });
  run.platform.Keys(" ").Then([&] {
    // Kept records go to the scratch file; the next record replaces every value.
    EXPECT_TRUE(run.folder.Exists("TEMP.DAT"));
    // The data file stays whole while the review is under way; it changes only once the review has
    // ended.
    EXPECT_EQ(run.folder.Read(p.dataFile), kAnnLine + kBoLine);
    EXPECT_TRUE(screen::Holds(c(), 10, 30, "Bo" + Blanks(38), 7, 0));
    // "12-31-1989" has dashes of its own in the two covered cells, so nothing is hidden and the
    // year takes four cells.
    CheckDate("12", "31", "1989");
    EXPECT_TRUE(screen::Holds(c(), 12, 49, "B-22" + Blanks(17), 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 18, 18, "City" + Blanks(19), 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 18, 50, "NY", 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 18, 65, "54321", 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 20, 28, "$        0", 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 20, 60, "$        7", 7, 0));
  });
  // Deletes the second record only. The first was kept by the space bar before it and is the one
  // expected in the file at the end.
  run.platform.Keys("d").Then([&] {
    EXPECT_EQ(run.platform.tones(), headless::Then(headless::DeleteChirp(), {kShortBeep}));
    EXPECT_TRUE(screen::Holds(c(), 22, 29, "* ", 20, 7));
    EXPECT_TRUE(screen::Holds(c(), 22, 31, "ESC ", 0, 7));
    EXPECT_TRUE(screen::Holds(c(), 22, 35, "=", 4, 7));
    EXPECT_TRUE(screen::Holds(c(), 22, 36, " RETURN TO MENU", 0, 7));
  });
  run.platform.Esc().Then([&] { CheckMenuIsBack(); });
  Start();
  EXPECT_TRUE(run.exhausted());
  // The record kept, byte for byte as it was read: the State not upper-cased.
  EXPECT_EQ(run.folder.Read(p.dataFile), kAnnLine);
  CheckOtherFileUntouched();
  // The scratch file seen during the review must be gone by now.
  EXPECT_EQ(run.folder.Entries(), Sorted({p.dataFile, p.otherFile}));
}

TEST_P(DebtForms, ReviewCorrectionTakesFieldsAnew) {
  const DebtProgram& p = GetParam();
  WriteBothFiles(kAnnLine);
  run.platform.Keys("B").Keys("c").Then([&] {
    CheckPrompt("  SPACE BAR = NEXT FIELD               ENTER KEY = EDIT FIELD  ", {22, 59});
    EXPECT_EQ(run.platform.tones(), std::vector<headless::Tone>{kShortBeep});
  });
  run.platform.Keys(" ").Enter().Line("5").Then([&] {
    // Taken anew, the date stands over 8 blanks: no underscore stays.
    CheckDate("5 ", "  ", "  ");
  });
  // Four spaces pass the account number, creditor, address and city. The last Enter opens the
  // original debt, so the check sees its nine blanks before "99.5" is typed.
  run.platform.Keys("    ").Enter().Line("tx").Enter().Line("9").Enter().Then([&] {
    EXPECT_TRUE(screen::Holds(c(), 18, 50, "TX", 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 18, 65, "9____", 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 20, 28, "$" + Blanks(9), 7, 0));
  });
  // The space passes the current balance and so ends the correction. The review then has its own
  // prompt, and the amount shows as 100 while 99.5 is what gets stored.
  run.platform.Line("99.5").Keys(" ").Then([&] {
    EXPECT_TRUE(screen::Holds(c(), 20, 28, "$      100", 7, 0));
    CheckPrompt("  SPACE BAR = REVIEW ANOTHER         C = CORRECT INFORMATION  ", {22, 49});
  });
  // The space keeps the corrected record; as it is the only one, the review is over and Esc
  // returns to the menu.
  run.platform.Keys(" ").Esc();
  Start();
  EXPECT_EQ(run.folder.Read(p.dataFile),
            "\"Ann Smith\",\"5\",\"A-1\",\"Big Bank\",\"1 St\",\"Town\",\"TX\",\"9\",99.5,20\r\n");
  CheckOtherFileUntouched();
  EXPECT_FALSE(run.folder.Exists("TEMP.DAT"));
}

TEST_P(DebtForms, ReviewKeepingNoRecordRemovesOnlyItsOwnFile) {
  const DebtProgram& p = GetParam();
  WriteBothFiles(kBoLine);
  run.platform.Keys("B").Keys("D").Esc();
  Start();
  // With its one record deleted the program's file is removed, not left behind empty, and no
  // scratch file remains.
  EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{p.otherFile});
  CheckOtherFileUntouched();
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, DebtForms, ::testing::Values(kCoMaker, kOwingmix),
                         [](const ::testing::TestParamInfo<DebtProgram>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the slug is used; "CO-MAKER" with its hyphen would be
                           // refused.
                           return info.param.slug;
                         });

}  // namespace
