// LETSTEAD's entry form: its screen field by field, the prompt and its keys,
// the correction pass, appending by action C without a limit, and the lines
// it writes into "RENTALS.DAT". What every list program does alike (the
// limit of action A among it) is in tests/contract.

#include <gtest/gtest.h>

#include "rental_fixture.h"

namespace {

using namespace renttest;
using runtime::Key;
namespace scan = runtime::scan;


// The screen at the start of every record of the entry form: the title band,
// the cleared work area with the labels, the note line, the address template.
// Row 8: the star line in bright white with the title in red over it, the
// columns beside it the work frame's, untouched; the work rows blanked white
// on black, labels red, the two "=" white; the note between blinking red
// stars on the message row.
void CheckRecordStart(const runtime::Console& c) {
  const ::testing::AssertionResult recordStart = screen::RegionIs(c, {8, 10},
                               {
                                   "·* RENTAL INCOME FROM RESIDENTIAL AND COMMERCIAL PROPERTIES *·",
                                   "──────────────────────────────────────────────────────────────",
                                   "  PHYSICAL ADDRESS: ________________________________________  ",
                                   "                                                              ",
                                   "  CITY:                           STATE:     ZIP CODE:        ",
                                   "                                                              ",
                                   "  TITLE IN NAME OF:                                           ",
                                   "                                                              ",
                                   "  DATE ACQUIRED:                 R=RES or C=COM:              ",
                                   "                                                              ",
                                   "  ANNUAL PAYMTS:  $              ANNUAL INCOME:   $           ",
                                   "                                                              ",
                                   "  EST AN REPAIRS: $              EST AN PROFIT:   $           ",
                                   "──────────────────────────────────────────────────────────────",
                                   "        * AMOUNTS ARE TO BE ENTERED AS WHOLE DOLLARS *        ",
                               },
                               {
                                   "bbbrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrbbb",
                                   "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                                   "wwrrrrrrrrrrrrrrrrrwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                   "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                   "wwrrrrrwwwwwwwwwwwwwwwwwwwwwwwwwwwrrrrrrwwwwwrrrrrrrrrwwwwwwww",
                                   "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                   "wwrrrrrrrrrrrrrrrrrwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                   "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                   "wwrrrrrrrrrrrrrrwwwwwwwwwwwwwwwwwrwrrrrrrrrwrrrrwwwwwwwwwwwwww",
                                   "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                   "wwrrrrrrrrrrrrrrrrrwwwwwwwwwwwwwwrrrrrrrrrrrrrrrrrrwwwwwwwwwww",
                                   "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                   "wwrrrrrrrrrrrrrrrrrwwwwwwwwwwwwwwrrrrrrrrrrrrrrrrrrwwwwwwwwwww",
                                   "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                                   "kkkkkkkksskkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkksskkkkkkkk",
                               },
                               {{'b', frame::kBrightOnBlack},
                                {'r', frame::kRedOnBlack},
                                {'w', frame::kWhiteOnBlack},
                                {'k', frame::kBlackOnWhite},
                                {'s', frame::kBlinkingRedOnWhite}});
  EXPECT_TRUE(recordStart);
  EXPECT_EQ(c.CursorRow(), 10);
  EXPECT_EQ(c.CursorColumn(), 30);
}

TEST(RentalEntry, ScreenFieldByFieldAndTheLinesWritten) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  std::string recordStart;
  p.Keys("A").Then([&] {
    CheckRecordStart(c);
    EXPECT_TRUE(p.tones().empty());
    recordStart = screen::Picture(c);
  });
  // The address echoes over its template and is written again over blanks.
  p.Keys("12 E").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 10, 30, "12 E" + Cells('_', 36), 7, 0));
    EXPECT_EQ(c.CursorColumn(), 34);
  });
  p.Line("lm St, Apt \"B\"").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 10, 30, "12 Elm St, Apt \"B\"" + Blanks(22), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 18, Cells('_', 24), 7, 0));
    EXPECT_EQ(c.CursorRow(), 12);
    EXPECT_EQ(c.CursorColumn(), 18);
  });
  p.Line("Springfiex\bld").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 12, 18, "Springfield" + Blanks(13), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 51, "__", 7, 0));
  });
  // The State is written upper-cased over its echo; the ZIP keeps its echo.
  p.Line("il").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 12, 51, "IL", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 65, "_____", 7, 0));
  });
  p.Line("62701").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 12, 65, "62701", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 14, 30, Cells('_', 40), 7, 0));
  });
  p.Line("Jo Doe").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 14, 30, "Jo Doe" + Blanks(34), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 16, 30, "__-__-__", 7, 0));
  });
  // The date's third and sixth columns turn to red dashes over what was typed.
  p.Line("01/02/90").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 16, 30, "01", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 16, 32, "-", 4, 0));
    EXPECT_TRUE(screen::Holds(c, 16, 33, "02", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 16, 35, "-", 4, 0));
    EXPECT_TRUE(screen::Holds(c, 16, 36, "90", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 16, 60, "_", 7, 0));
    EXPECT_TRUE(p.tones().empty());
  });
  // A wrong answer: the alarm, 11 blanks at (16, 60), asked again.
  p.Line("res").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 16, 60, "_" + Blanks(10), 7, 0));
    EXPECT_EQ(p.tones(), Alarm());
  });
  p.Line("x").Line("").Line("r").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 16, 60, "RESIDENTIAL", 7, 0));
    EXPECT_EQ(p.tones(), Then(Then(Alarm(), Alarm()), Alarm()));
    // The amount is typed one column right of the label's "$".
    EXPECT_TRUE(screen::Holds(c, 18, 28, "$", 4, 0));
    EXPECT_EQ(c.CursorRow(), 18);
    EXPECT_EQ(c.CursorColumn(), 29);
    p.ClearTones();
  });
  // Each amount is shown in "$#,###,###" from the label's "$".
  p.Line("800").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 18, 28, "$      800", 7, 0));
    EXPECT_EQ(c.CursorColumn(), 61);
  });
  p.Line("900").Line("300").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 18, 60, "$      900", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 28, "$      300", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$     -200", 7, 0));
    EXPECT_TRUE(screen::PromptHolds(c, kEntryPrompt));
    EXPECT_EQ(p.tones(), std::vector<headless::Tone>{kShortBeep});
    EXPECT_TRUE(screen::MatchesGolden(c, "rental_entry_prompt"));
    // Nothing is written before the first save.
    EXPECT_FALSE(run.folder.Exists(kData));
  });
  const std::string first =
      "\"12 Elm St, Apt \"\"B\"\"\",\"Springfield\",\"IL\",\"62701\",\"Jo Doe\",\"01/02/90\","
      "\"RESIDENTIAL\",800,900,300,-200\r\n";
  // L: the record is in the file at once, and the next record starts as the
  // first did.
  p.Keys("L").Then([&] {
    EXPECT_EQ(run.folder.Read(kData), first);
    EXPECT_EQ(screen::Picture(c), recordStart);
  });
  // An empty address, a State and ZIP typed short, an empty date; amounts
  // typed with a "$", commas, a minus sign or nothing.
  p.Line("").Then([&] { EXPECT_TRUE(screen::Holds(c, 10, 30, Blanks(40), 7, 0)); });
  p.Line("Salem").Line("n").Then([&] { EXPECT_TRUE(screen::Holds(c, 12, 51, "N_", 7, 0)); });
  p.Line("627").Line("Bo Li").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 12, 65, "627__", 7, 0));
  });
  p.Line("").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 16, 30, "__", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 16, 32, "-", 4, 0));
    EXPECT_TRUE(screen::Holds(c, 16, 33, "__", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 16, 35, "-", 4, 0));
    EXPECT_TRUE(screen::Holds(c, 16, 36, "__", 7, 0));
  });
  p.Line("C").Line("$1,25.75").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 16, 60, "COMMERCIAL", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 18, 28, "$      126", 7, 0));
  });
  p.Line("").Line("-20").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 18, 60, "$        0", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 28, "$       20", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$     -146", 7, 0));
  });
  // F (lower case too) saves the record, closes the file and returns to the
  // menu.
  p.Keys("f").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 10, 32, "RENTAL PROPERTIES", 4, 7));
    EXPECT_TRUE(screen::Holds(c, 1, 1, Cells(178, 80), 0, 7));
  });
  StartLetstead(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData),
            first + "\"\",\"Salem\",\"N\",\"627\",\"Bo Li\",\"\",\"COMMERCIAL\","
                    "125.75,0,20,-145.75\r\n");
  EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{kData});
}

TEST(RentalEntry, OtherKeysAtThePromptSoundTheAlarmAndLeaveIt) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  p.Keys("A");
  TypeRecord(p, {});
  p.Then([&] {
    p.ClearTones();
    Scribble(run, 22, 40, "##");
  });
  p.Keys("X").Esc().Press(Key::Extended(scan::kUp)).Press(Key::Extended(scan::kF1)).Keys("1 ");
  p.Press(Key::Extended('L')).Enter();  // an extended key whose scan code is an "L"
  p.Then([&] {
    std::vector<headless::Tone> eight;
    for (int i = 0; i < 8; ++i) eight = Then(eight, Alarm());
    EXPECT_EQ(p.tones(), eight);
    EXPECT_TRUE(screen::Holds(c, 22, 40, "##", 14, 1));  // the prompt was not written again
    EXPECT_FALSE(run.folder.Exists(kData));
    p.ClearTones();
  });
  // c runs a correction pass; the prompt is then written again with its beep.
  p.Keys("c").Keys("          ").Then([&] {
    EXPECT_TRUE(screen::PromptHolds(c, kEntryPrompt));
    EXPECT_EQ(p.tones(), (std::vector<headless::Tone>{kShortBeep, kShortBeep}));
  });
  p.Keys("l").Then([&] { EXPECT_EQ(run.folder.Read(kData), kElmLine); });
  StartLetstead(run);
  EXPECT_TRUE(run.exhausted());
}

TEST(RentalEntry, CorrectionPassTakesOnlyFieldsOpenedByEnter) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  p.Keys("A");
  TypeRecord(p, {});
  p.Then([&] { p.ClearTones(); });
  p.Keys("C").Then([&] {
    // 63 blanks, then the prompt with its red "=", and the beep.
    EXPECT_TRUE(screen::PromptHolds(c, kCorrectPrompt));
    EXPECT_TRUE(screen::Holds(c, 22, 72, " ", 0, 7));
    EXPECT_EQ(p.tones(), std::vector<headless::Tone>{kShortBeep});
    EXPECT_TRUE(screen::Holds(c, 10, 11, "*", 31, 0));
  });
  // Space, ESC, a letter and an arrow key all pass a field.
  p.Keys(" ").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 10, 11, " ", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 11, "*", 31, 0));
  });
  // Enter and Enter at once empties the city: its template, then blanks.
  p.Enter().Then([&] {
    EXPECT_TRUE(screen::Holds(c, 12, 11, " ", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 18, Cells('_', 24), 7, 0));
  });
  p.Enter().Then([&] {
    EXPECT_TRUE(screen::Holds(c, 12, 18, Blanks(24), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 43, "*", 31, 0));
  });
  p.Esc().Keys("x").Press(Key::Extended(scan::kDown));  // State, ZIP, title holder
  p.Keys(" ").Then([&] { EXPECT_TRUE(screen::Holds(c, 16, 42, "*", 31, 0)); });
  // The type: 11 blanks at (16, 60), then its template and the question.
  p.Enter().Then([&] {
    EXPECT_TRUE(screen::Holds(c, 16, 42, " ", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 16, 60, "_" + Blanks(10), 7, 0));
  });
  p.Line("c").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 16, 60, "COMMERCIAL ", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 18, 11, "*", 31, 0));
  });
  p.Keys(" ");
  // An amount taken anew: 9 blanks at its input first, the "$" kept.
  p.Enter().Then([&] {
    EXPECT_TRUE(screen::Holds(c, 18, 60, "$", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 18, 61, Blanks(9), 7, 0));
    EXPECT_EQ(c.CursorColumn(), 61);
  });
  p.Line("1,000").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 18, 60, "$    1,000", 7, 0));
    // The profit is not shown again before the end of the pass.
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$     -200", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 11, "*", 31, 0));
  });
  p.Keys("q").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 20, 11, " ", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$     -100", 7, 0));
    EXPECT_TRUE(screen::PromptHolds(c, kEntryPrompt));
    EXPECT_EQ(p.tones(), (std::vector<headless::Tone>{kShortBeep, kShortBeep}));
  });
  // A pass in which nothing is changed still shows the profit again.
  p.Keys("C").Keys("         ").Then([&] { Scribble(run, 20, 60, "##########"); });
  p.Keys(" ").Then([&] { EXPECT_TRUE(screen::Holds(c, 20, 60, "$     -100", 7, 0)); });
  p.Keys("F");
  StartLetstead(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData),
            "\"12 Elm St\",\"\",\"IL\",\"62701\",\"Jo Doe\",\"01-02-90\",\"COMMERCIAL\","
            "800,1000,300,-100\r\n");
}

std::string HouseLine(int i, const std::string& type = "RESIDENTIAL") {
  return "\"House " + std::to_string(i) + "\",\"Springfield\",\"IL\",\"62701\",\"Jo Doe\","
         "\"01-02-90\",\"" + type + "\",800,900,300,-200\r\n";
}

TEST(RentalEntry, ActionCAppendsWithoutALimit) {
  headless::Run run;
  auto& p = run.platform;
  std::string expected = kElmLine;
  run.folder.Write(kData, expected);
  p.Keys("C");
  for (int i = 1; i <= 51; ++i) {
    Typed t;
    t.address = "House " + std::to_string(i);
    t.type = "c";
    TypeRecord(p, t);
    p.Keys(i < 51 ? "L" : "F");
    expected += HouseLine(i, "COMMERCIAL");
  }
  p.Then([&] {
    // No limit box, no alarm: only the prompt's beep, once a record.
    EXPECT_EQ(p.tones(), std::vector<headless::Tone>(51, kShortBeep));
    EXPECT_TRUE(screen::Holds(run.screen(), 10, 32, "RENTAL PROPERTIES", 4, 7));
  });
  StartLetstead(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData), expected);
  EXPECT_EQ(Lines(expected), 52);
}

TEST(RentalEntry, ActionAReplacesAnOlderFileOnlyAtItsFirstSave) {
  headless::Run run;
  auto& p = run.platform;
  const std::string older = HouseLine(1) + HouseLine(2) + HouseLine(3);
  run.folder.Write(kData, older);
  p.Keys("A");
  TypeRecord(p, {});
  p.Then([&] { EXPECT_EQ(run.folder.Read(kData), older); });
  p.Keys("F");
  StartLetstead(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData), kElmLine);
}

TEST(RentalEntry, ClockLineGoesOnWhileAnAddressIsTyped) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  p.Keys("A").Keys("12 ").WaitSeconds(60).Then([&] {
    EXPECT_TRUE(screen::Holds(c, 5, 65, " 9:06 AM", 0, 7));
    EXPECT_EQ(c.CursorRow(), 10);
    EXPECT_EQ(c.CursorColumn(), 33);
  });
  // The echo goes on in place, white on black.
  p.Keys("Elm").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 10, 30, "12 Elm" + Cells('_', 34), 7, 0));
  });
  p.Enter().Line("Springfield").Line("il").Line("62701").Line("Jo Doe").Line("01-02-90").Line("r")
      .Line("800").Line("900").Line("300");
  // At the prompt too; the prompt's keys still act.
  p.WaitSeconds(60).Then([&] {
    EXPECT_TRUE(screen::Holds(c, 5, 65, " 9:07 AM", 0, 7));
    EXPECT_TRUE(screen::Holds(c, 10, 30, "12 Elm" + Blanks(34), 7, 0));
  });
  p.Keys("F");
  StartLetstead(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData), "\"12 Elm\"" + kElmLine.substr(11));
}

}  // namespace
