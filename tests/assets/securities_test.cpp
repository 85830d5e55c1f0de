// PRIVSHAR and LISTSHAR: one pair of securities forms with two title bands
// and two data files. Every test runs in both programs: the screens where
// these forms differ from the other list forms (no templates, two decimals,
// a blank row 22, the running total), the data file byte by byte after
// entry, append, correction, keep and delete, and the limit box.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "assets/securities.h"
#include "rental_fixture.h"

namespace {

using renttest::Alarm;
using renttest::Blanks;
using renttest::Cells;
using renttest::kShortBeep;
using renttest::Scribble;

struct SharesProgram {
  std::string slug;  // names the test instance and its goldens
  std::string name;
  std::string dataFile;
  std::string otherFile;  // the other program's data file, never touched
  int starColumn;         // the star line: a blank, "*", blanks, "*", a blank
  int starWidth;
  std::string title;
  int titleColumn;
  std::string menuTitle;
  int menuTitleColumn;
};

void PrintTo(const SharesProgram& p, std::ostream* out) { *out << p.slug; }

const SharesProgram kPrivshar{"privshar",
                              "PRIVSHAR",
                              "HELD-SEC.DAT",
                              "MARK-SEC.DAT",
                              14,
                              54,
                              "NOT ACTIVELY TRADED, OR CLOSELY HELD, SECURITIES",
                              17,
                              "CLOSELY HELD SECURITIES",
                              30};
const SharesProgram kListshar{"listshar",
                              "LISTSHAR",
                              "MARK-SEC.DAT",
                              "HELD-SEC.DAT",
                              27,
                              28,
                              "MARKETABLE  SECURITIES",
                              30,
                              "MARKETABLE SECURITIES",
                              31};

const std::string kTotalLabel = "TOTAL VALUE FOR ALL SHARES LISTED THUS FAR  $";
struct Label {
  int row;
  std::string text;
};
const std::vector<Label> kLabels{{10, "NUMBER OF SHARES HELD"},
                                 {12, "SECURITY DESCRIPTION"},
                                 {14, "EXPLAIN RESTRICTIONS"},
                                 {16, "MARKET VALUE PER SHARE  $"},
                                 {18, "VALUE FOR THESE SHARES  $"},
                                 {20, kTotalLabel}};

// Where each typed field is read, and its correction marker.
struct FieldAt {
  int row;
  int column;
};
const std::vector<FieldAt> kTypedAt{{10, 36}, {12, 36}, {14, 36}, {16, 38}};

// The four entries of one record as typed.
struct Typed {
  std::string shares, description, restrictions, price;
};
void TypeRecord(headless::Platform& p, const Typed& t) {
  p.Line(t.shares).Line(t.description).Line(t.restrictions).Line(t.price);
}

const Typed kAcme{"100", "Acme Tool Co common", "None", "12.50"};
const std::string kAcmeLine = "100,\"Acme Tool Co common\",\"None\",12.5,1250\r\n";
const Typed kBolt{"20", "Bolt & Nut, \"B\" shares", "Held 2 yrs", "3"};
const std::string kBoltLine = "20,\"Bolt & Nut, \"\"B\"\" shares\",\"Held 2 yrs\",3,60\r\n";

const std::string kOtherFileBytes = "1,\"someone else's\",\"\",2,2\r\n";

const std::vector<headless::Tone> kDeleteChirp = renttest::DeleteChirp();

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

class SecuritiesForms : public ::testing::TestWithParam<SharesProgram> {
 protected:
  void Start() {
    const std::string name = GetParam().name;
    run.Start([name](runtime::Runtime& rt) { programs::ProgramNamed(name).Run(rt); });
  }
  const runtime::Console& c() const { return run.screen(); }
  std::string Golden(const std::string& screenName) const {
    return "securities_" + GetParam().slug + "_" + screenName;
  }

  // Row 8: the title band over the 58 blanks of the entry form (`blanked`),
  // or straight on the backdrop's heading row (the review).
  void CheckTitleBand(bool blanked) {
    const SharesProgram& p = GetParam();
    const int end = p.starColumn + p.starWidth;
    const std::string gap = blanked ? Blanks(p.starColumn - 12) : Cells(0, p.starColumn - 12);
    EXPECT_TRUE(screen::Holds(c(), 8, 10, Cells(0, 2), 15, 0));
    EXPECT_TRUE(screen::Holds(c(), 8, 12, gap, blanked ? 7 : 15, 0));
    EXPECT_TRUE(screen::Holds(c(), 8, p.starColumn, " *" + Blanks(p.titleColumn - p.starColumn - 2),
                              15, 0));
    EXPECT_TRUE(screen::Holds(c(), 8, p.titleColumn, p.title, 4, 0));
    const int afterTitle = p.titleColumn + static_cast<int>(p.title.size());
    EXPECT_TRUE(screen::Holds(c(), 8, afterTitle, Blanks(end - 2 - afterTitle) + "* ", 15, 0));
    const std::string rest = blanked ? Blanks(70 - end) : Cells(0, 70 - end);
    EXPECT_TRUE(screen::Holds(c(), 8, end, rest, blanked ? 7 : 15, 0));
    EXPECT_TRUE(screen::Holds(c(), 8, 70, Cells(0, 2), 15, 0));
  }
  // Once an amount is shown, its layout's "$" stands on the label's.
  void CheckLabels(bool amountsShown) {
    for (const Label& l : kLabels) {
      const bool dollar = l.text.back() == '$';
      const std::string red = dollar && amountsShown ? l.text.substr(0, l.text.size() - 1) : l.text;
      EXPECT_TRUE(screen::Holds(c(), l.row, 12, red, 4, 0)) << l.text;
    }
  }
  void CheckMenuIsBack() {
    const SharesProgram& p = GetParam();
    EXPECT_TRUE(screen::Holds(c(), 1, 1, Cells(178, 80), 0, 7));
    EXPECT_TRUE(screen::Holds(c(), 10, p.menuTitleColumn, p.menuTitle, 4, 7));
  }
  // The amounts of a record and the running total as shown, 13 cells each.
  void CheckAmounts(const std::string& shares, const std::string& price,
                    const std::string& value, const std::string& total) {
    EXPECT_TRUE(screen::Holds(c(), 10, 36, shares, 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 16, 36, price, 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 18, 36, value, 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 20, 56, total, 7, 0));
  }
  void CheckTotal(const std::string& total) {
    EXPECT_TRUE(screen::Holds(c(), 20, 56, total, 7, 0));
  }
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

TEST_P(SecuritiesForms, EntryFieldsWithoutTemplatesAndABlankMessageRow) {
  const SharesProgram& p = GetParam();
  run.platform.Keys("A").Then([&] {
    CheckTitleBand(true);
    CheckLabels(false);
    for (int row : {11, 13, 15, 17, 19}) EXPECT_TRUE(screen::Holds(c(), row, 10, Blanks(62), 7, 0));
    // No note on amounts: row 22 stays blank while the fields are typed.
    EXPECT_TRUE(screen::Holds(c(), 22, 10, Blanks(62), 0, 7));
    EXPECT_TRUE(run.platform.tones().empty());
  });
  // No field writes a template before it is typed.
  const std::vector<int> freeFrom{33, 32, 32, 37};  // first column after the label
  const std::vector<std::string> entries{kAcme.shares, kAcme.description, kAcme.restrictions,
                                         kAcme.price};
  for (std::size_t i = 0; i < kTypedAt.size(); ++i) {
    run.platform.Then([&, i] {
      SCOPED_TRACE("field " + std::to_string(i + 1));
      const FieldAt& f = kTypedAt[i];
      EXPECT_TRUE(screen::Holds(c(), f.row, freeFrom[i], Blanks(72 - freeFrom[i]), 7, 0));
      EXPECT_EQ(c().CursorRow(), f.row);
      EXPECT_EQ(c().CursorColumn(), f.column);
      EXPECT_TRUE(screen::Holds(c(), 22, 10, Blanks(62), 0, 7));
    });
    run.platform.Line(entries[i]);
  }
  run.platform.Then([&] {
    EXPECT_TRUE(screen::MatchesGolden(c(), Golden("entry")));
    CheckTitleBand(true);
    CheckLabels(true);
    // Shares after a blank, the price from the label's "$", both with cents;
    // the texts as echoed; the holding's value and the total of the call.
    CheckAmounts(Blanks(7) + "100.00", "$" + Blanks(7) + "12.50", "$    1,250.00",
                 "$    1,250.00");
    EXPECT_TRUE(screen::Holds(c(), 12, 36, kAcme.description + Blanks(17), 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 14, 36, "None" + Blanks(32), 7, 0));
    EXPECT_TRUE(screen::PromptHolds(c(), renttest::kEntryPrompt));
    EXPECT_EQ(run.platform.tones(), std::vector<headless::Tone>{kShortBeep});
    EXPECT_FALSE(run.folder.Exists(p.dataFile));
  });
  Start();
  EXPECT_TRUE(run.exhausted());
}

TEST_P(SecuritiesForms, TypedTextsStayAsEchoedAndTheCorrectionBlanksEachField) {
  // Marks behind the program's back show what it writes over and what not.
  run.platform.Keys("A").Line("7").Then([&] {
    Scribble(run, 10, 50, "##");
    Scribble(run, 12, 60, "##");
  });
  run.platform.Line("Ace").Then([&] {
    // Nothing after the typed text: the mark stays beside the echo.
    EXPECT_TRUE(screen::Holds(c(), 12, 36, "Ace" + Blanks(21), 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 12, 60, "##", 14, 1));
  });
  // A description longer than 36 columns is echoed whole, over the frame.
  const std::string longText = "Restricted under rule 144 until June 1991";  // 41
  run.platform.Line(longText).Line("2").Then([&] {
    EXPECT_EQ(screen::Bytes(c(), 14, 36, 41), longText);
    CheckAmounts(Blanks(9) + "7.00", "$" + Blanks(8) + "2.00", "$       14.00", "$       14.00");
    EXPECT_TRUE(screen::Holds(c(), 10, 50, "##", 14, 1));  // the shares' 13 cells end at 48
  });
  run.platform.Keys("C").Then([&] {
    EXPECT_TRUE(screen::PromptHolds(c(), renttest::kCorrectPrompt));
    EXPECT_TRUE(screen::Holds(c(), 22, 72, " ", 0, 7));  // 63 blanks before the prompt
    EXPECT_TRUE(screen::Holds(c(), 10, 11, "*", 31, 0));
  });
  // Enter at the shares: 13 blanks from (10, 36), the entry read there.
  run.platform.Enter().Then([&] {
    EXPECT_TRUE(screen::Holds(c(), 10, 11, " ", 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 10, 36, Blanks(13), 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 10, 50, "##", 14, 1));
    EXPECT_EQ(c().CursorRow(), 10);
    EXPECT_EQ(c().CursorColumn(), 36);
  });
  run.platform.Line("1,500.5").Then([&] {
    EXPECT_TRUE(screen::Holds(c(), 10, 36, Blanks(5) + "1,500.50", 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 12, 11, "*", 31, 0));
  });
  // Enter at the description: 36 blanks, then the new entry, nothing after.
  run.platform.Enter().Then([&] {
    EXPECT_TRUE(screen::Holds(c(), 12, 36, Blanks(36), 7, 0));
    EXPECT_EQ(c().CursorColumn(), 36);
  });
  run.platform.Line("Ace Inc").Then([&] {
    EXPECT_TRUE(screen::Holds(c(), 12, 36, "Ace Inc" + Blanks(29), 7, 0));
  });
  // Enter at the restrictions: only 36 columns are blanked; the rest of the
  // long text stays.
  run.platform.Enter().Then([&] {
    EXPECT_TRUE(screen::Holds(c(), 14, 36, Blanks(36), 7, 0));
    EXPECT_EQ(screen::Bytes(c(), 14, 72, 5), longText.substr(36));
  });
  run.platform.Line("").Then([&] { EXPECT_TRUE(screen::Holds(c(), 16, 11, "*", 31, 0)); });
  // Enter at the price: 12 blanks from (16, 37); the "$" stays, the entry is
  // read at (16, 38).
  run.platform.Enter().Then([&] {
    EXPECT_TRUE(screen::Holds(c(), 16, 36, "$", 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 16, 37, Blanks(12), 7, 0));
    EXPECT_EQ(c().CursorColumn(), 38);
  });
  run.platform.Line("$1.25").Then([&] {
    // 1,500.5 times 1.25: the value keeps its decimals, the screen shows cents.
    CheckAmounts(Blanks(5) + "1,500.50", "$" + Blanks(8) + "1.25", "$    1,875.63",
                 "$    1,875.63");
    EXPECT_TRUE(screen::Holds(c(), 16, 11, " ", 7, 0));
    EXPECT_TRUE(screen::PromptHolds(c(), renttest::kEntryPrompt));
  });
  run.platform.Keys("F");
  Start();
  EXPECT_EQ(run.folder.Read(GetParam().dataFile),
            "1500.5,\"Ace Inc\",\"\",1.25,1875.625\r\n");
}

TEST_P(SecuritiesForms, RunningTotalOverTheRecordsOfTheCallAndACorrection) {
  const SharesProgram& p = GetParam();
  WriteBothFiles("1,\"an older file\",\"\",1,1\r\n");  // action A writes it anew
  TypeRecord(run.platform.Keys("A"), kAcme);
  run.platform.Then([&] { CheckTotal("$    1,250.00"); });
  // L: the work area cleared, the total with it, until the next record's
  // value is computed.
  run.platform.Keys("L").Then([&] {
    EXPECT_EQ(run.folder.Read(p.dataFile), kAcmeLine);
    CheckLabels(false);
    EXPECT_TRUE(screen::Holds(c(), 20, 57, Blanks(15), 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 18, 37, Blanks(35), 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 22, 10, Blanks(62), 0, 7));
  });
  run.platform.Line(kBolt.shares).Line(kBolt.description).Line(kBolt.restrictions).Then(
      [&] { EXPECT_TRUE(screen::Holds(c(), 20, 57, Blanks(15), 7, 0)); });
  run.platform.Line(kBolt.price).Then([&] {
    CheckAmounts(Blanks(8) + "20.00", "$" + Blanks(8) + "3.00", "$       60.00", "$    1,310.00");
  });
  // C, three fields passed, the price typed anew as 5: 1,310 - 60 + 100.
  run.platform.Keys("c").Keys(" x\x1b").Enter().Line("5").Then([&] {
    CheckAmounts(Blanks(8) + "20.00", "$" + Blanks(8) + "5.00", "$      100.00", "$    1,350.00");
    EXPECT_TRUE(screen::PromptHolds(c(), renttest::kEntryPrompt));
  });
  // A pass that changes nothing leaves the total as it is.
  run.platform.Keys("C").Keys("    ").Then([&] {
    CheckAmounts(Blanks(8) + "20.00", "$" + Blanks(8) + "5.00", "$      100.00", "$    1,350.00");
    EXPECT_EQ(run.platform.tones(), std::vector<headless::Tone>(6, kShortBeep));
  });
  run.platform.Keys("F").Then([&] { CheckMenuIsBack(); });
  Start();
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(p.dataFile),
            kAcmeLine + "20,\"Bolt & Nut, \"\"B\"\" shares\",\"Held 2 yrs\",5,100\r\n");
  CheckOtherFileUntouched();
}

TEST_P(SecuritiesForms, AddSumsOnlyTheRecordsOfItsOwnCall) {
  const SharesProgram& p = GetParam();
  WriteBothFiles(kAcmeLine + kBoltLine);
  run.platform.Keys("C").Line("2").Line("Cog").Line("").Line("10").Then([&] {
    CheckAmounts(Blanks(9) + "2.00", "$" + Blanks(7) + "10.00", "$       20.00", "$       20.00");
  });
  run.platform.Keys("L").Line("3").Line("Dyn").Line("").Line("1.5").Then(
      [&] { CheckTotal("$       24.50"); });
  run.platform.Keys("F");
  Start();
  EXPECT_EQ(run.folder.Read(p.dataFile),
            kAcmeLine + kBoltLine + "2,\"Cog\",\"\",10,20\r\n3,\"Dyn\",\"\",1.5,4.5\r\n");
  CheckOtherFileUntouched();
}

// Amounts as typed: reduced to digits and points, shown with two decimals,
// stored with all of theirs.
struct TypedAmounts {
  const char* name;
  std::string shares, price;
  std::string sharesShown, priceShown, valueShown;
  std::string line;  // the record stored, with "d" and "r" as its texts
};
void PrintTo(const TypedAmounts& t, std::ostream* os) { *os << t.name; }

class SecuritiesAmounts : public ::testing::TestWithParam<TypedAmounts> {};

TEST_P(SecuritiesAmounts, ShownWithCentsAndStoredWhole) {
  const TypedAmounts& t = GetParam();
  headless::Run run;
  run.platform.Keys("A").Line(t.shares).Line("d").Line("r").Line(t.price).Then([&] {
    EXPECT_TRUE(screen::Holds(run.screen(), 10, 36, t.sharesShown, 7, 0));
    EXPECT_TRUE(screen::Holds(run.screen(), 16, 36, t.priceShown, 7, 0));
    EXPECT_TRUE(screen::Holds(run.screen(), 18, 36, t.valueShown, 7, 0));
    EXPECT_TRUE(screen::Holds(run.screen(), 20, 56, t.valueShown, 7, 0));
  });
  run.platform.Keys("F");
  run.Start([](runtime::Runtime& rt) { programs::ProgramNamed("PRIVSHAR").Run(rt); });
  EXPECT_EQ(run.folder.Read("HELD-SEC.DAT"), t.line);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, SecuritiesAmounts,
    ::testing::Values(
        TypedAmounts{"CommasAndAHalf", "1,500.5", "2", "     1,500.50", "$        2.00",
                     "$    3,001.00", "1500.5,\"d\",\"r\",2,3001\r\n"},
        TypedAmounts{"MinusSignAndDollar", "-200", "$1,234.5", "       200.00",
                     "$    1,234.50", "$  246,900.00", "200,\"d\",\"r\",1234.5,246900\r\n"},
        TypedAmounts{"NothingTyped", "", "", "         0.00", "$        0.00", "$        0.00",
                     "0,\"d\",\"r\",0,0\r\n"},
        TypedAmounts{"FractionsRoundedOnScreenOnly", "0.5", "0.125", "         0.50",
                     "$        0.13", "$        0.06", "0.5,\"d\",\"r\",0.125,0.0625\r\n"},
        TypedAmounts{"ValueWiderThanItsLayout", "5000000", "2", " 5,000,000.00",
                     "$        2.00", "$%10,000,000.00", "5000000,\"d\",\"r\",2,10000000\r\n"}),
    [](const auto& info) { return info.param.name; });

TEST_P(SecuritiesForms, LimitBoxAfterFiftySecurities) {
  const SharesProgram& p = GetParam();
  std::string expected;
  run.platform.Keys("A");
  for (int i = 1; i <= 50; ++i) {
    const std::string n = std::to_string(i);
    run.platform.Line(n).Line("Sec " + n).Line("").Line("2").Keys(i < 50 ? "L" : "F");
    expected += n + ",\"Sec " + n + "\",\"\",2," + std::to_string(2 * i) + "\r\n";
  }
  run.platform.Then([&] {
    EXPECT_TRUE(screen::Holds(c(), 12, 31, "\xDA" + Cells(196, 19) + "\xBF", 0, 7));
    EXPECT_TRUE(screen::Holds(c(), 13, 32, "   50 SECURITIES   ", 4, 7));
    EXPECT_TRUE(screen::Holds(c(), 14, 32, "  MAXIMUM REACHED  ", 4, 7));
    EXPECT_TRUE(screen::Holds(c(), 15, 31, "\xC3" + Cells(196, 19) + "\xB4", 0, 7));
    EXPECT_TRUE(screen::Holds(c(), 16, 32, "   HIT SPACE BAR   ", 0, 7));
    EXPECT_TRUE(screen::Holds(c(), 17, 32, "    TO CONTINUE    ", 0, 7));
    EXPECT_TRUE(screen::Holds(c(), 18, 31, "\xC0" + Cells(196, 19) + "\xD9", 0, 7));
    // The work area cleared around the box, the total with it.
    EXPECT_TRUE(screen::Holds(c(), 20, 10, Blanks(62), 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 22, 10, Blanks(62), 0, 7));
    const auto& tones = run.platform.tones();
    ASSERT_EQ(tones.size(), 50 + Alarm().size());
    EXPECT_EQ(std::vector<headless::Tone>(tones.end() - 7, tones.end()), Alarm());
  });
  run.platform.Keys(" ").Then([&] { CheckMenuIsBack(); });
  Start();
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(p.dataFile), expected);
  EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{p.dataFile});
}

// --- review

TEST_P(SecuritiesForms, ReviewTotalsTheRecordsShownAndKeepsItThroughTheEnd) {
  const SharesProgram& p = GetParam();
  // The first line's stored value is not its product: the product is shown
  // and kept.
  WriteBothFiles("100,\"Acme Tool Co common\",\"None\",12.5,999\r\n" + kBoltLine);
  run.platform.Keys("B").Then([&] {
    EXPECT_TRUE(screen::MatchesGolden(c(), Golden("review")));
    CheckTitleBand(false);
    CheckLabels(true);
    CheckAmounts(Blanks(7) + "100.00", "$" + Blanks(7) + "12.50", "$    1,250.00",
                 "$    1,250.00");
    EXPECT_TRUE(screen::Holds(c(), 12, 36, kAcme.description + Blanks(17), 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 14, 36, "None" + Blanks(32), 7, 0));
    EXPECT_TRUE(screen::PromptHolds(c(), renttest::kReviewPrompt));
    EXPECT_TRUE(run.platform.tones().empty());
  });
  run.platform.Keys(" ").Then([&] {
    CheckAmounts(Blanks(8) + "20.00", "$" + Blanks(8) + "3.00", "$       60.00", "$    1,310.00");
    EXPECT_TRUE(screen::Holds(c(), 12, 36, "Bolt & Nut, \"B\" shares" + Blanks(14), 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 14, 36, "Held 2 yrs" + Blanks(26), 7, 0));
  });
  // D: the record dropped, the total shown as it was, to the end prompt.
  run.platform.Keys("d").Then([&] {
    CheckAmounts(Blanks(8) + "20.00", "$" + Blanks(8) + "3.00", "$       60.00", "$    1,310.00");
    EXPECT_EQ(run.platform.tones(),
              renttest::Then(kDeleteChirp, std::vector<headless::Tone>{kShortBeep}));
    EXPECT_TRUE(screen::PromptHolds(c(), "ESC = RETURN TO MENU", 31));
  });
  run.platform.Keys(" q").Then([&] { CheckTotal("$    1,310.00"); });
  run.platform.Esc().Then([&] { CheckMenuIsBack(); });
  Start();
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(p.dataFile), kAcmeLine);
  CheckOtherFileUntouched();
  EXPECT_EQ(run.folder.Entries(), Sorted({p.dataFile, p.otherFile}));
}

TEST_P(SecuritiesForms, ReviewChangeMovesTheTotalAndBlanks36Columns) {
  const SharesProgram& p = GetParam();
  const std::string longText = "Acme Tool Co common, class B, voting trust";  // 42
  WriteBothFiles("100,\"" + longText + "\",\"None\",12.5,1250\r\n" + kBoltLine);
  run.platform.Keys("B").Then([&] {
    EXPECT_EQ(screen::Bytes(c(), 12, 36, 42), longText);
    CheckTotal("$    1,250.00");
  });
  // The shares typed anew as 10: the value 125, the total 1,250 - 1,250 + 125.
  run.platform.Keys("C").Enter().Line("10").Then([&] {
    EXPECT_TRUE(screen::Holds(c(), 10, 36, Blanks(8) + "10.00", 7, 0));
    CheckTotal("$    1,250.00");  // moved at the end of the pass
  });
  run.platform.Keys("   ").Then([&] {
    CheckAmounts(Blanks(8) + "10.00", "$" + Blanks(7) + "12.50", "$      125.00", "$      125.00");
    EXPECT_TRUE(screen::PromptHolds(c(), renttest::kChangePrompt));
  });
  // A second pass at the change prompt: the price typed anew as 2.
  run.platform.Keys("c").Keys("   ").Enter().Line("2").Then([&] {
    CheckAmounts(Blanks(8) + "10.00", "$" + Blanks(8) + "2.00", "$       20.00", "$       20.00");
  });
  // Kept; the next record blanks 36 columns before its texts, so that the
  // end of the longer text stays.
  run.platform.Keys(" ").Then([&] {
    EXPECT_TRUE(screen::Holds(c(), 12, 36, "Bolt & Nut, \"B\" shares" + Blanks(14), 7, 0));
    EXPECT_EQ(screen::Bytes(c(), 12, 72, 6), longText.substr(36));
    CheckTotal("$       80.00");
  });
  run.platform.Keys(" ").Esc();
  Start();
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(p.dataFile), "10,\"" + longText + "\",\"None\",2,20\r\n" + kBoltLine);
  CheckOtherFileUntouched();
  EXPECT_FALSE(run.folder.Exists("TEMP.DAT"));
}

TEST_P(SecuritiesForms, DamagedLinesShowTheErrorScreenAndLeaveTheFile) {
  const SharesProgram& p = GetParam();
  struct Damaged {
    std::string bytes;
    int number;
  };
  // The first case keeps a record before the damaged line: the scratch file
  // it started goes with the failed review.
  for (const Damaged& d : {Damaged{kAcmeLine + "100,\"Acme\",\"None\"\r\n", 62},
                           Damaged{"\"100\",\"Acme\",\"None\",12.5,1250\r\n", 13},
                           Damaged{"100,\"Acme\",\"None\",12.5,1250,7\r\n", 13}}) {
    SCOPED_TRACE(d.bytes);
    headless::Run damaged;
    damaged.folder.Write(p.dataFile, d.bytes);
    damaged.platform.Keys("B").Keys("  ").Esc();
    const std::string name = p.name;
    damaged.Start([name](runtime::Runtime& rt) { programs::ProgramNamed(name).Run(rt); });
    EXPECT_FALSE(damaged.exhausted());
    renttest::CheckErrorScreen(damaged.screen(), d.number);
    EXPECT_EQ(damaged.folder.Read(p.dataFile), d.bytes);
    EXPECT_FALSE(damaged.folder.Exists("TEMP.DAT"));
  }
}

// --- the menu

TEST_P(SecuritiesForms, MenuNoticeWithoutAFileAndEscapeToTheAssetsMenu) {
  run.platform.available = {"ASSETS"};
  run.platform.Then([&] { CheckMenuIsBack(); });
  for (const char* key : {"B", "c"}) {
    run.platform.Keys(key).Then([&] {
      EXPECT_TRUE(screen::Holds(c(), 22, 17, "CURRENT FILE DOES NOT EXIST ", 4, 7));
      EXPECT_EQ(run.platform.tones(), Alarm());
      run.platform.ClearTones();
    });
    run.platform.Keys(" ");
  }
  run.platform.Esc();
  Start();
  EXPECT_FALSE(run.exhausted());
  EXPECT_EQ(run.platform.launches(), std::vector<std::string>{"ASSETS"});
  EXPECT_TRUE(run.folder.Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, SecuritiesForms, ::testing::Values(kPrivshar, kListshar),
                         [](const ::testing::TestParamInfo<SharesProgram>& info) {
                           return info.param.name;
                         });

}  // namespace
