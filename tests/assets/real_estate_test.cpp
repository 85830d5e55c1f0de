// LANDHOLM: its screens, the equity of value less balance (negative too),
// amounts corrected over 9 blanks at their input, and the State that the
// review shows, and so keeps, upper-cased.
#include "asset_fixture.h"

namespace {

using namespace assettest;

const std::string kData = "LANDHOLM.DAT";

// Called after the keys and checks are queued: the program takes them as it runs, so the checks
// inside Then see the screen of that moment, while the code after this call sees the finished run.
void StartLandholm(headless::Run& run) { StartProgram(run, "LANDHOLM"); }

// In the order of entry: six texts, then four amounts. The amounts mix a comma, bare digits and a
// "$" with a comma, and all must be stored as plain numbers.
const Typed kElm{"12 Elm St", "Springfield", "il",     "62701",    "Jo Doe",
                 "01-02-90",  "1,200",       "150000", "$250,000", "75000"};
// The last number is never typed: it is the value less the balance, 250000 - 75000 = 175000.
const std::string kElmLine =
    "\"12 Elm St\",\"Springfield\",\"IL\",\"62701\",\"Jo Doe\",\"01-02-90\","
    "1200,150000,250000,75000,175000\r\n";

TEST(RealtyEntry, TheRecordOnScreenAtThePrompt) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  TypeLines(p.Keys("A"), kElm);
  p.Then([&] {
    EXPECT_TRUE(screen::MatchesGolden(c, "real_estate_entry_prompt"));
    // The 9 characters typed and 31 blanks fill the field's 40 cells, so no rest of the entry
    // template may remain.
    EXPECT_TRUE(screen::Holds(c, 10, 30, "12 Elm St" + Blanks(31), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 18, "Springfield" + Blanks(13), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 51, "IL", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 65, "62701", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 14, 30, "Jo Doe" + Blanks(34), 7, 0));
    CheckDashedDate(c, 16, 30, "01-02-90");
    EXPECT_TRUE(screen::Holds(c, 16, 60, "$    1,200", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 18, 28, "$  150,000", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 18, 60, "$  250,000", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 28, "$   75,000", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$  175,000", 7, 0));
  });
  // A balance above the value gives a negative equity; empty amounts are 0.
  p.Keys("L");
  // The State and ZIP are typed short: the template's "_" stays on screen beside them but does not
  // reach the file, which gets "O" and "973". The equity is 600 - 900 = -300.
  TypeLines(p, {"", "Salem", "o", "973", "", "", "", "", "600", "900"});
  p.Then([&] {
    EXPECT_TRUE(screen::Holds(c, 12, 51, "O_", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 65, "973__", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 16, 60, "$        0", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 18, 28, "$        0", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$     -300", 7, 0));
  });
  p.Keys("F");
  StartLandholm(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData),
            kElmLine + "\"\",\"Salem\",\"O\",\"973\",\"\",\"\",0,0,600,900,-300\r\n");
}

// An amount taken anew is typed over 9 blanks at its input, the "$" kept;
// the equity follows at the end of the pass, whichever amount changed.
TEST(RealtyEntry, AmountsCorrectedOverNineBlanks) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  TypeLines(p.Keys("A"), kElm);
  // Six blanks pass the six texts, and Enter then opens the seventh field, the first amount.
  p.Keys("C").Keys("      ").Enter().Then([&] {
    EXPECT_TRUE(screen::Holds(c, 16, 60, "$" + Blanks(9), 7, 0));
    EXPECT_EQ(c.CursorRow(), 16);
    EXPECT_EQ(c.CursorColumn(), 61);
  });
  // The second Enter opens the next amount, so its old 150,000 is already blanked here.
  p.Line("900").Enter().Then([&] {
    EXPECT_TRUE(screen::Holds(c, 16, 60, "$      900", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 18, 28, "$" + Blanks(9), 7, 0));
  });
  // This amount has no part in the equity, which stays 175,000. The scribble over it makes the
  // check below prove that the end of the pass writes it again, not that the old figure was left
  // standing.
  p.Line("140000").Then([&] { Scribble(run, 20, 60, "##########"); });
  p.Keys("  ").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 18, 28, "$  140,000", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$  175,000", 7, 0));
    EXPECT_TRUE(screen::PromptHolds(c, kEntryPrompt));
  });
  // The balance typed anew moves the equity.
  p.Keys("C").Keys("         ").Enter().Line("260,000").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 20, 28, "$  260,000", 7, 0));
    // Nine blanks led to the balance, the tenth and last field, so its Enter also ends the pass:
    // 250,000 - 260,000 = -10,000.
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$  -10,000", 7, 0));
  });
  p.Keys("F");
  StartLandholm(run);
  EXPECT_TRUE(run.exhausted());
  // The cut at the first "1200" keeps the six texts, so that sequence must not occur in any of
  // them.
  EXPECT_EQ(run.folder.Read(kData),
            kElmLine.substr(0, kElmLine.find("1200")) + "900,140000,250000,260000,-10000\r\n");
}

// The stored equity is deliberately wrong, 1 where 120000 - 30000 gives 90000, to tell a computed
// figure from one read back.
const std::string kOak =
    "\"1 Oak Rd\",\"Dover\",\"de\",\"19901\",\"Al Poe\",\"03-04-85\",900,80000,120000,30000,1\r\n";
const std::string kAsh =
    "\"3 Ash\",\"Troy\",\"ny\",\"12180\",\"Cy Wu\",\"07-08-89\",0,0,50000,60000,0\r\n";

// The State shown upper-cased is the one kept, whether the record is kept
// as shown or changed.
TEST(RealtyReview, TheStateShownAndKeptUpperCased) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  run.folder.Write(kData, kOak + kAsh);
  p.Keys("B").Then([&] {
    EXPECT_TRUE(screen::MatchesGolden(c, "real_estate_review_record"));
    EXPECT_TRUE(screen::Holds(c, 12, 51, "DE", 7, 0));
    CheckDashedDate(c, 16, 30, "03-04-85");
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$   90,000", 7, 0));
  });
  p.Keys(" ").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 12, 51, "NY", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$  -10,000", 7, 0));
  });
  // Seven blanks pass the texts and the first amount, "\r" opens the second, and the last two
  // blanks pass the value and the balance to end the pass.
  p.Keys("C").Keys("       \r100").Enter().Keys("  ").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 18, 28, "$      100", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$  -10,000", 7, 0));
    EXPECT_TRUE(screen::PromptHolds(c, kChangePrompt));
  });
  p.Keys(" ").Esc();
  StartLandholm(run);
  EXPECT_TRUE(run.exhausted());
  // The first record was only kept, yet its line changes too: "de" becomes "DE" and the equity 1
  // becomes 90000.
  EXPECT_EQ(run.folder.Read(kData),
            "\"1 Oak Rd\",\"Dover\",\"DE\",\"19901\",\"Al Poe\",\"03-04-85\","
            "900,80000,120000,30000,90000\r\n"
            "\"3 Ash\",\"Troy\",\"NY\",\"12180\",\"Cy Wu\",\"07-08-89\",0,100,50000,60000,-10000\r\n");
}

}  // namespace
