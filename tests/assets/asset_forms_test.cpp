// LANDHOLM, MOTRIKEL and POLISURR on the list-form dialogue: each program's
// fields asked at their places with their templates and markers, the lines
// it writes on entry and append, its limit box, and a review that keeps,
// changes and deletes, byte by byte in its own data file.
#include <ostream>

#include "asset_fixture.h"

namespace {

using namespace assettest;

// One typed field of a form. `row` and `column` are both the first cell of its template and the
// place the cursor must wait; the marker cell is where the correction pass puts its star.
struct FieldAt {
  int row;
  int column;
  std::string entryTemplate;  // empty: an amount, typed without one
  int markerRow;
  int markerColumn;
};

// Everything the four tests need to know of one program. The strings depend on each other: a
// review file is `stored` + `firstLine` + `secondLine`, and once the middle record is deleted and
// the last corrected, `storedKept` + `secondCorrected` must remain. A change to one amount
// therefore has to be carried through each line and computed value that uses it.
struct Sample {
  // Becomes the last part of the test's name, so it must be unique among the samples and hold only
  // letters, digits and underscores.
  std::string slug;
  std::string program;
  std::string dataFile;
  std::string menuTitle;
  int menuColumn;
  TitleBandAt band;
  std::vector<LabelAt> labels;
  // Must be as long as `first`, because the tests take `first[i]` for each index of this list.
  std::vector<FieldAt> fields;  // the typed fields in entry order
  Typed first;
  std::string firstLine;
  std::string firstComputed;  // at (20, 60) once `first` is typed
  Typed second;
  std::string secondLine;
  // A stored line whose computed field is not the one computed, shown with
  // the computed value and kept with it.
  std::string stored;
  std::string storedComputed;
  // The computed field is not all that may differ from `stored`: in LANDHOLM the state "de" also
  // comes back as "DE".
  std::string storedKept;
  // The keys of a correction pass over `second` in the review (after C), and
  // the line kept.
  std::string correction;
  // Follows from `correction`, where each space leaves a field as it is, the first \r opens the
  // marked one and the second ends the new amount. In LANDHOLM eight spaces pass to the ninth
  // field, 600 becomes 1000, a last space passes the tenth, and the computed field goes from -300
  // to 1000 - 900 = 100.
  std::string secondCorrected;
};

// Found by GoogleTest through the argument's namespace, so it must stay beside Sample; without it
// a failure would print the struct as raw bytes.
void PrintTo(const Sample& s, std::ostream* out) { *out << s.slug; }

std::string Underscores(int n) { return Cells('_', n); }

// Ten typed fields. `first` covers amounts typed with "$" and commas ("$250,000" is written as
// 250000) and a state raised to capitals; 250000 - 75000 gives the computed 175000. `second`
// covers empty text, an empty amount written as 0, inner quotes written doubled, and a negative
// result, 600 - 900 = -300.
Sample RealEstate() {
  return {
      .slug = "LANDHOLM",
      .program = "LANDHOLM",
      .dataFile = "LANDHOLM.DAT",
      .menuTitle = "REAL ESTATE HOLDINGS",
      .menuColumn = 31,
      .band = {"ALL REAL ESTATE - PARTIALLY, OR WHOLLY OWNED", 19, 17, 48, 12, 58},
      .labels = {{10, 12, "PHYSICAL ADDRESS:"},
                 {12, 12, "CITY:"},
                 {12, 44, "STATE:"},
                 {12, 55, "ZIP CODE:"},
                 {14, 12, "TITLE IN NAME OF:"},
                 {16, 12, "DATE ACQUIRED:"},
                 {16, 43, "ANNUAL PAYMENTS: $"},
                 {18, 12, "PURCHASE PRICE: $"},
                 {18, 43, "CURRENT VALUE:   $"},
                 {20, 12, "UNPAID BALANCE: $"},
                 {20, 43, "VALUE - BALANCE: $"}},
      .fields = {{10, 30, Underscores(40), 10, 11},
                 {12, 18, Underscores(24), 12, 11},
                 {12, 51, "__", 12, 43},
                 {12, 65, "_____", 12, 54},
                 {14, 30, Underscores(40), 14, 11},
                 {16, 30, "__-__-__", 16, 11},
                 {16, 61, "", 16, 42},
                 {18, 29, "", 18, 11},
                 {18, 61, "", 18, 42},
                 {20, 29, "", 20, 11}},
      .first = {"12 Elm St", "Springfield", "il", "62701", "Jo Doe", "01-02-90", "1,200", "150000",
                "$250,000", "75000"},
      .firstLine =
          "\"12 Elm St\",\"Springfield\",\"IL\",\"62701\",\"Jo Doe\",\"01-02-90\","
          "1200,150000,250000,75000,175000\r\n",
      .firstComputed = "$  175,000",
      .second = {"", "Salem", "or", "973", "Bo \"Li\", Jr", "", "", "12.5", "600", "900"},
      .secondLine =
          "\"\",\"Salem\",\"OR\",\"973\",\"Bo \"\"Li\"\", Jr\",\"\",0,12.5,600,900,-300\r\n",
      .stored =
          "\"1 Oak Rd\",\"Dover\",\"de\",\"19901\",\"Al Poe\",\"03-04-85\","
          "900,80000,120000,30000,1\r\n",
      .storedComputed = "$   90,000",
      .storedKept =
          "\"1 Oak Rd\",\"Dover\",\"DE\",\"19901\",\"Al Poe\",\"03-04-85\","
          "900,80000,120000,30000,90000\r\n",
      .correction = "        \r1000\r ",
      .secondCorrected =
          "\"\",\"Salem\",\"OR\",\"973\",\"Bo \"\"Li\"\", Jr\",\"\",0,12.5,1000,900,100\r\n",
  };
}

// Eight typed fields, and a data file not named after the program. The model year is written as a
// number, without quotes, so "'85" ends up as 85. The cents check fractions: 500 - 750.25 =
// -250.25, and 1000 - 750.25 = 249.75 after the correction.
Sample Vehicles() {
  return {
      .slug = "MOTRIKEL",
      .program = "MOTRIKEL",
      .dataFile = "VEHICLES.DAT",
      .menuTitle = "VEHICLES AND BOATS",
      .menuColumn = 32,
      .band = {"AUTOMOBILES, TRUCKS, MOTOR HOMES, MOTOR CYCLES & BOATS", 14, 12, 58, 10, 62},
      .labels = {{10, 12, "GENERAL DESCRIPTION OF VEHICLE:"},
                 {12, 12, "MODEL YEAR:"},
                 {12, 32, "MODEL NAME:"},
                 {14, 12, "IDENTIFICATION NUMBER:"},
                 {16, 12, "TITLE IN NAME OF:"},
                 {18, 12, "DATE ACQUIRED:"},
                 {18, 43, "CURRENT VALUE:   $"},
                 {20, 12, "UNPAID BALANCE: $"},
                 {20, 43, "NET VALUE:       $"}},
      .fields = {{10, 44, Underscores(26), 10, 11},
                 {12, 24, "____", 12, 11},
                 {12, 44, Underscores(26), 12, 31},
                 {14, 35, Underscores(35), 14, 11},
                 {16, 30, Underscores(40), 16, 11},
                 {18, 30, "__-__-__", 18, 11},
                 {18, 61, "", 18, 42},
                 {20, 29, "", 20, 11}},
      .first = {"Blue pickup, 4x4", "1985", "F-150", "1FTEF14N5FL", "Jo Doe", "03-04-85", "18,000",
                "6500"},
      .firstLine =
          "\"Blue pickup, 4x4\",1985,\"F-150\",\"1FTEF14N5FL\",\"Jo Doe\",\"03-04-85\","
          "18000,6500,11500\r\n",
      .firstComputed = "$   11,500",
      .second = {"Boat", "'85", "Skiff", "", "Bo \"Li\"", "", "500", "750.25"},
      .secondLine = "\"Boat\",85,\"Skiff\",\"\",\"Bo \"\"Li\"\"\",\"\",500,750.25,-250.25\r\n",
      .stored = "\"Van\",1990,\"Astro\",\"X1\",\"Al Poe\",\"1-1-90\",9000,1000,5\r\n",
      .storedComputed = "$    8,000",
      .storedKept = "\"Van\",1990,\"Astro\",\"X1\",\"Al Poe\",\"1-1-90\",9000,1000,8000\r\n",
      .correction = "      \r1000\r ",
      .secondCorrected = "\"Boat\",85,\"Skiff\",\"\",\"Bo \"\"Li\"\"\",\"\",1000,750.25,249.75\r\n",
  };
}

// Eight typed fields. The computed value leaves the face amount out: 12000 - 2000 = 10000,
// whatever the 100000 says. The date typed with slashes is stored as typed although the template
// shows dashes, and the comma in "Acme, Inc." stays inside its quotes.
Sample LifeInsurance() {
  return {
      .slug = "POLISURR",
      .program = "POLISURR",
      .dataFile = "POLISURR.DAT",
      .menuTitle = "LIFE INSURANCE CASH VALUES",
      .menuColumn = 28,
      .band = {"LIFE INSURANCE - CASH SURRENDER VALUES", 22, 20, 42, 10, 62},
      .labels = {{10, 12, "NAME OF INSURED:"},
                 {12, 12, "NAME OF BENEFICIARY:"},
                 {14, 12, "NAME OF INSURANCE CO:"},
                 {16, 12, "ISSUE DATE:"},
                 {16, 34, "POLICY NUMBER:"},
                 {18, 12, "FACE AMOUNT:    $"},
                 {18, 43, "CASH SUR VALUE:  $"},
                 {20, 12, "PENDING LOANS:  $"},
                 {20, 43, "NET CASH VALUE:  $"}},
      .fields = {{10, 34, Underscores(36), 10, 11},
                 {12, 34, Underscores(36), 12, 11},
                 {14, 34, Underscores(36), 14, 11},
                 {16, 24, "__-__-__", 16, 11},
                 {16, 49, Underscores(21), 16, 33},
                 {18, 29, "", 18, 11},
                 {18, 61, "", 18, 42},
                 {20, 29, "", 20, 11}},
      .first = {"Jo Doe", "Ann Doe", "Mutual Life", "04/15/79", "PL-123", "100,000", "12000",
                "2000"},
      .firstLine =
          "\"Jo Doe\",\"Ann Doe\",\"Mutual Life\",\"04/15/79\",\"PL-123\","
          "100000,12000,2000,10000\r\n",
      .firstComputed = "$   10,000",
      .second = {"Bo Li", "", "Acme, Inc.", "", "", "", "300", "450"},
      .secondLine = "\"Bo Li\",\"\",\"Acme, Inc.\",\"\",\"\",0,300,450,-150\r\n",
      .stored = "\"Al Poe\",\"Di Poe\",\"Term Co\",\"1-1-80\",\"T-9\",50000,4000,1000,0\r\n",
      .storedComputed = "$    3,000",
      .storedKept = "\"Al Poe\",\"Di Poe\",\"Term Co\",\"1-1-80\",\"T-9\",50000,4000,1000,3000\r\n",
      .correction = "      \r1000\r ",
      .secondCorrected = "\"Bo Li\",\"\",\"Acme, Inc.\",\"\",\"\",0,1000,450,550\r\n",
  };
}

// Each test first queues its keys and checks on `run.platform`, then calls Start(), which plays
// them against the program. The queued lambdas hold references to the test's locals, so those must
// live until Start() returns. GoogleTest builds a new fixture for each test, so no folder, screen
// or tone carries over.
class AssetForms : public ::testing::TestWithParam<Sample> {
 protected:
  void Start() { StartProgram(run, GetParam().program); }
  const runtime::Console& c() const { return run.screen(); }
  headless::Run run;
};

TEST_P(AssetForms, EntryAsksEachFieldAtItsPlace) {
  const Sample& s = GetParam();
  auto& p = run.platform;
  p.Keys("A").Then([&] {
    CheckTitleBand(c(), s.band, true);
    CheckLabels(c(), s.labels, false);
    // The work area cleared; the note between its blinking stars.
    EXPECT_TRUE(screen::Holds(c(), 11, 10, Blanks(62), 7, 0));
    // Together with the note, these pieces account for row 22 from column 10 to 71: blanks at 10
    // to 17, a star pair at 18, the note from 20, a star pair at 62, and blanks from 64.
    EXPECT_TRUE(screen::Holds(c(), 22, 10, Blanks(8), 0, 7));
    EXPECT_TRUE(screen::Holds(c(), 22, 18, "* ", 20, 7));
    EXPECT_TRUE(screen::Holds(c(), 22, 20, kNote, 0, 7));
    EXPECT_TRUE(screen::Holds(c(), 22, 62, " *", 20, 7));
    EXPECT_TRUE(screen::Holds(c(), 22, 64, Blanks(8), 0, 7));
    EXPECT_TRUE(p.tones().empty());
  });
  for (std::size_t i = 0; i < s.fields.size(); ++i) {
    // `i` is captured by value because the loop is long over when the check runs. The check is
    // queued ahead of the typed line, so it sees the field still untouched.
    p.Then([&, i] {
      SCOPED_TRACE("field " + std::to_string(i + 1));
      const FieldAt& f = s.fields[i];
      // An amount has no template; its nine blank cells follow the "$" that ends its label.
      const std::string before = f.entryTemplate.empty() ? Blanks(9) : f.entryTemplate;
      EXPECT_TRUE(screen::Holds(c(), f.row, f.column, before, 7, 0));
      EXPECT_EQ(c().CursorRow(), f.row);
      EXPECT_EQ(c().CursorColumn(), f.column);
    });
    p.Line(s.first[i]);
  }
  p.Then([&] {
    EXPECT_TRUE(screen::Holds(c(), 20, 60, s.firstComputed, 7, 0));
    CheckLabels(c(), s.labels, true);
    EXPECT_TRUE(screen::PromptHolds(c(), kEntryPrompt));
    // Exactly one beep for the whole entry, sounded with the prompt after the last field.
    EXPECT_EQ(p.tones(), std::vector<headless::Tone>{kShortBeep});
    // A fully typed record is not yet on disk; it is written only when the prompt is answered.
    EXPECT_FALSE(run.folder.Exists(s.dataFile));
  });
  Start();
  // Checks the script never reached would fail silently, so a test counts only if its whole script
  // was used up.
  EXPECT_TRUE(run.exhausted());
}

TEST_P(AssetForms, EntryWritesEachRecordAsOneLine) {
  const Sample& s = GetParam();
  auto& p = run.platform;
  run.folder.Write(s.dataFile, s.stored);  // action A writes the file anew
  std::string recordStart;
  p.Keys("A").Then([&] { recordStart = screen::Picture(c()); });
  TypeLines(p, s.first);
  // Choosing A and typing a record leave the old file alone; the save is what replaces it.
  p.Then([&] { EXPECT_EQ(run.folder.Read(s.dataFile), s.stored); });
  // L saves the record at once; the next one starts as the first did.
  p.Keys("l").Then([&] {
    EXPECT_EQ(run.folder.Read(s.dataFile), s.firstLine);
    EXPECT_EQ(screen::Picture(c()), recordStart);
  });
  TypeLines(p, s.second);
  // F saves the record on the screen as well before it returns to the menu, which is why
  // `secondLine` is expected below.
  p.Keys("F").Then([&] { CheckMenu(c(), s.menuTitle, s.menuColumn); });
  Start();
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(s.dataFile), s.firstLine + s.secondLine);
  // The data file must be the only entry, so a leftover work file would fail here.
  EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{s.dataFile});
}

TEST_P(AssetForms, CorrectionMarksEachTypedFieldInTurn) {
  const Sample& s = GetParam();
  auto& p = run.platform;
  TypeLines(p.Keys("A"), s.first);
  p.Keys("C").Then([&] {
    EXPECT_TRUE(screen::PromptHolds(c(), kCorrectPrompt));
    EXPECT_EQ(p.tones(), (std::vector<headless::Tone>{kShortBeep, kShortBeep}));
  });
  for (std::size_t i = 0; i < s.fields.size(); ++i) {
    p.Then([&, i] {
      SCOPED_TRACE("marker " + std::to_string(i + 1));
      const FieldAt& f = s.fields[i];
      EXPECT_TRUE(screen::Holds(c(), f.markerRow, f.markerColumn, "*", 31, 0));
      if (i > 0) {
        const FieldAt& before = s.fields[i - 1];
        EXPECT_TRUE(screen::Holds(c(), before.markerRow, before.markerColumn, " ", 7, 0));
      }
      // Spoils the computed field just before the last key, so that finding the value again
      // afterwards proves it was redrawn and not merely left standing.
      if (i + 1 == s.fields.size()) Scribble(run, 20, 60, "##########");
    });
    // Alternates two keys that must both pass a field unchanged; the file's single line, equal to
    // `firstLine`, confirms it at the end.
    p.Keys(i % 2 ? "x" : " ");
  }
  // Nothing changed, and still the computed field is shown again.
  p.Then([&] {
    const FieldAt& last = s.fields.back();
    EXPECT_TRUE(screen::Holds(c(), last.markerRow, last.markerColumn, " ", 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 20, 60, s.firstComputed, 7, 0));
    EXPECT_TRUE(screen::PromptHolds(c(), kEntryPrompt));
  });
  p.Keys("F");
  Start();
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(s.dataFile), s.firstLine);
}

TEST_P(AssetForms, ReviewKeepsChangesAndDeletes) {
  const Sample& s = GetParam();
  auto& p = run.platform;
  // Three records for three outcomes: the first is kept, the second deleted, the third changed.
  const std::string original = s.stored + s.firstLine + s.secondLine;
  run.folder.Write(s.dataFile, original);
  p.Keys("B").Then([&] {
    CheckTitleBand(c(), s.band, false);
    CheckLabels(c(), s.labels, true);
    // The computed field from the amounts read, not the value stored.
    EXPECT_TRUE(screen::Holds(c(), 20, 60, s.storedComputed, 7, 0));
    EXPECT_TRUE(screen::PromptHolds(c(), kReviewPrompt));
    EXPECT_TRUE(p.tones().empty());
  });
  p.Keys(" ").Then([&] { EXPECT_TRUE(screen::Holds(c(), 20, 60, s.firstComputed, 7, 0)); });
  p.Keys("d").Then([&] {
    EXPECT_EQ(p.tones(), DeleteChirp());
    // Clears the chirp so that the next tone check counts only the beep of the change prompt.
    p.ClearTones();
  });
  p.Keys("c").Keys(s.correction).Then([&] {
    EXPECT_TRUE(screen::PromptHolds(c(), kChangePrompt));
    EXPECT_EQ(p.tones(), std::vector<headless::Tone>{kShortBeep});
  });
  p.Keys(" ").Then([&] {
    CheckEndPrompt(c());
    // All three records are decided, yet the file is still the original; the results show in it
    // only after ESC and the end of the run.
    EXPECT_EQ(run.folder.Read(s.dataFile), original);
  });
  p.Esc().Then([&] { CheckMenu(c(), s.menuTitle, s.menuColumn); });
  Start();
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(s.dataFile), s.storedKept + s.secondCorrected);
  EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{s.dataFile});
}

// Runs each test once per program, under names such as
// Programs/AssetForms.ReviewKeepsChangesAndDeletes/LANDHOLM. A further program on the same form
// needs only a Sample function listed here.
INSTANTIATE_TEST_SUITE_P(Programs, AssetForms,
                         ::testing::Values(RealEstate(), Vehicles(), LifeInsurance()),
                         [](const auto& info) { return info.param.slug; });

}  // namespace
