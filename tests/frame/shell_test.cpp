// The category program shell: its keys, the missing-file notice, the error
// trap with its error screen, error 53 passed over in a list program, and
// the launch of the group menu program on ESC.
#include <gtest/gtest.h>

#include "frame/screen_kit.h"
#include "frame_checks.h"

namespace {

using frametest::Alarms;
using frametest::Nul;
using frametest::Cells;
using screen::CheckErrorScreen;
using runtime::Key;
namespace scan = runtime::scan;

// The hyphen stands at index 28 of the 48 characters. CheckNotice cuts the text there, because the
// hyphen is drawn in another colour than the words around it.
const std::string kNotice = "CURRENT FILE DOES NOT EXIST - HIT YOUR SPACE BAR";

// The form backdrop is up: the fill in the given colour, the work frame's
// divider on row 9.
void CheckFormBackdrop(const runtime::Console& c, int fill) {
  // Row 1 stands for the whole fill, 80 cells of one shade character. Its colour depends on the
  // program: the tests here pass 4 for LETSTEAD and TILLBOX and 1 for CO-MAKER. The divider takes
  // 64 cells, columns 9 to 72.
  EXPECT_TRUE(screen::Holds(c, 1, 1, Cells(178, 80), 0, fill));
  EXPECT_TRUE(screen::Holds(c, 9, 9, "\xC3" + Cells(196, 62) + "\xB4", 15, 0));
}

// The action menu is up: grey fill and the menu frame's divider.
void CheckMenu(const runtime::Console& c) {
  EXPECT_TRUE(screen::Holds(c, 1, 1, Cells(178, 80), 0, 7));
  // The menu frame is narrower than the work frame: 38 cells, columns 22 to 59. Together with the
  // grey fill this tells a menu from a form.
  EXPECT_TRUE(screen::Holds(c, 11, 22, "\xC3" + Cells(196, 36) + "\xB4", 0, 7));
}

TEST(ShellKeys, LowerCaseLettersWorkLikeCapitals) {
  headless::Run run;
  run.folder.Write("RENTALS.DAT", "\"x\"\r\n");
  frametest::Program p("LETSTEAD");
  std::vector<std::string> seen;
  // The entry form comes after the form backdrop; the review form draws its
  // own, so the menu is still up when it is called.
  p.onEntry = [&](frame::Frame&, std::string_view) {
    CheckFormBackdrop(run.screen(), 4);
    seen.push_back("backdrop");
  };
  p.onReview = [&](frame::Frame&) {
    CheckMenu(run.screen());
    seen.push_back("menu");
  };
  run.platform.Keys("a").Then([&] { CheckMenu(run.screen()); }).Keys("b").Keys("c");
  run.platform.Keys("A").Keys("B").Keys("C");
  p.Start(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(p.calls, (std::vector<std::string>{"entry:ENT", "review", "entry:ADD", "entry:ENT",
                                               "review", "entry:ADD"}));
  EXPECT_EQ(seen, (std::vector<std::string>{"backdrop", "menu", "backdrop", "backdrop", "menu",
                                            "backdrop"}));
  EXPECT_TRUE(run.platform.tones().empty());
}

TEST(ShellKeys, LiabilityProgramDrawsABlueBackdrop) {
  headless::Run run;
  frametest::Program p("CO-MAKER");
  p.onEntry = [&](frame::Frame&, std::string_view) { CheckFormBackdrop(run.screen(), 1); };
  run.platform.Keys("A");
  p.Start(run);
  EXPECT_EQ(p.calls, std::vector<std::string>{"entry:ENT"});
}

TEST(ShellKeys, OtherKeysSoundTheAlarmAndChangeNothing) {
  // Extended keys whose scan codes are the codes of A, B and C (F7, F8, F9)
  // must not act as those letters.
  headless::Run run;
  // With the file present, a key wrongly taken for B or C would reach a form and show up in
  // p.calls.
  run.folder.Write("RENTALS.DAT", "\"x\"\r\n");
  frametest::Program p("LETSTEAD");
  std::string before;
  run.platform.Then([&] { before = screen::Picture(run.screen()); })
      .Press(Key::Extended(scan::kUp))
      .Press(Key::Extended(scan::kF1))
      .Press(Key::Extended(65))
      .Press(Key::Extended(66))
      .Press(Key::Extended(67))
      .Keys("Z1 ")
      .Enter()
      .Keys("d")
      .Then([&] {
        EXPECT_EQ(screen::Picture(run.screen()), before);
        // Five extended keys, then "Z", "1" and the space, Enter and "d" make ten keys, with one
        // alarm for each.
        EXPECT_EQ(run.platform.tones(), Alarms(10));
      });
  p.Start(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_TRUE(p.calls.empty());
  EXPECT_TRUE(run.platform.launches().empty());
}

TEST(ShellKeys, TillboxTakesCAsAnyOtherKeyAndCallsItsEntryFormWithoutAMode) {
  headless::Run run;
  run.folder.Write("CASH.DAT", "1,2,3,4,5,15\r\n");
  frametest::Program p("TILLBOX");
  std::string before;
  run.platform.Then([&] { before = screen::Picture(run.screen()); })
      .Keys("Cc")
      .Then([&] {
        EXPECT_EQ(screen::Picture(run.screen()), before);
        EXPECT_EQ(run.platform.tones(), Alarms(2));
      })
      .Keys("ab");
  p.onEntry = [&](frame::Frame&, std::string_view) { CheckFormBackdrop(run.screen(), 4); };
  p.Start(run);
  EXPECT_EQ(p.calls, (std::vector<std::string>{"entry:", "review"}));
}

TEST(ShellKeys, FormReturnRedrawsTheMenuWithAFreshClock) {
  headless::Run run;
  frametest::Program p("LETSTEAD");
  std::string menu;
  run.platform.Then([&] { menu = screen::Picture(run.screen()); });
  // Inside the form the time moves on to 9:07 without a refresh showing it
  // on the menu; the redrawn menu shows the new time.
  p.onEntry = [&](frame::Frame& f, std::string_view) {
    frame::WriteLineAt(f, 12, 12, 7, 0, "FORM WAS HERE");
    run.platform.SetClock(1990, 1, 5, 9, 7, 0);
  };
  run.platform.Keys("A").Then([&] {
    const auto& c = run.screen();
    CheckMenu(c);
    EXPECT_TRUE(screen::Holds(c, 12, 12, Nul(10), 15, 0));
    EXPECT_TRUE(screen::Holds(c, 10, 32, "RENTAL PROPERTIES", 4, 7));
    EXPECT_TRUE(screen::Holds(c, 5, 65, " 9:07 AM", 0, 7));
  });
  // The timer was armed again at the redrawing: 59 seconds later nothing
  // changes, at 60 the clock line does.
  run.platform.WaitSeconds(59)
      .Then([&] { EXPECT_TRUE(screen::Holds(run.screen(), 5, 65, " 9:07 AM", 0, 7)); })
      .WaitSeconds(1)
      .Then([&] { EXPECT_TRUE(screen::Holds(run.screen(), 5, 65, " 9:08 AM", 0, 7)); });
  p.Start(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_TRUE(run.platform.tones().empty());
}

TEST(Signals, ShortBeepAndAlarmTone) {
  headless::Run run;
  frame::Frame f{run.rt(), 4, {}};
  frame::ShortBeep(f);
  EXPECT_EQ(run.platform.tones(), std::vector<headless::Tone>{headless::kShortBeep});
  run.platform.ClearTones();
  frame::AlarmTone(f);
  EXPECT_EQ(run.platform.tones(), headless::Alarm());
}

// --- the missing-file notice

// The notice of columns 15 to 66; around it row 22 shows blank in black on
// white (code 0 before the first notice, blanks after one was removed).
void CheckNotice(const runtime::Console& c) {
  EXPECT_EQ(screen::Text(c, 22, 7, 8), std::string(8, ' '));
  EXPECT_EQ(screen::Text(c, 22, 67, 8), std::string(8, ' '));
  // The two flanks are columns 7 to 14 and 67 to 74; the colour is sampled at both ends of each.
  for (int col : {7, 14, 67, 74}) EXPECT_EQ(screen::Colour(c, 22, col), "0/7") << col;
  // Adding 16 to a foreground colour makes it blink, so 16 is blinking black.
  EXPECT_TRUE(screen::Holds(c, 22, 15, "* ", 16, 7));
  // The first 28 characters fill columns 17 to 44, the hyphen takes 45 and the other 19 fill 46 to
  // 64, so the closing star's blank lands in column 65.
  EXPECT_TRUE(screen::Holds(c, 22, 17, kNotice.substr(0, 28), 4, 7));
  EXPECT_TRUE(screen::Holds(c, 22, 45, "-", 0, 7));
  EXPECT_TRUE(screen::Holds(c, 22, 46, kNotice.substr(29), 4, 7));
  EXPECT_TRUE(screen::Holds(c, 22, 65, " *", 16, 7));
}

// The notice swallows one key whatever it means to the menu. ESC and A are tried because acting on
// them would show up as a launch or a form call.
TEST(MissingFileNotice, BAndCWithoutTheFileShowTheNoticeUntilAnyKey) {
  headless::Run run;
  frametest::Program p("LETSTEAD");
  std::string menu;
  run.platform.Then([&] { menu = screen::Picture(run.screen()); })
      .Keys("b")
      .Then([&] {
        CheckNotice(run.screen());
        EXPECT_EQ(run.platform.tones(), Alarms(1));
      })
      .Esc()  // ESC only removes the notice
      .Then([&] {
        EXPECT_TRUE(screen::Holds(run.screen(), 22, 10, std::string(62, ' '), 0, 7));
        EXPECT_EQ(screen::Picture(run.screen()), menu);
        EXPECT_EQ(run.platform.tones(), Alarms(1));
      })
      .Keys("C")
      .Then([&] {
        CheckNotice(run.screen());
        // Removing a notice is silent, so two notices give two alarms and the refused "x" brings
        // the count to three.
        EXPECT_EQ(run.platform.tones(), Alarms(2));
      })
      .Keys("A")  // taken by the notice, not by the menu
      .Then([&] { EXPECT_EQ(screen::Picture(run.screen()), menu); })
      .Keys("x")  // the next key is the menu's again
      .Then([&] { EXPECT_EQ(run.platform.tones(), Alarms(3)); });
  p.Start(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_TRUE(p.calls.empty());
  EXPECT_TRUE(run.platform.launches().empty());
  // Looking for the file must not create it, so the folder is still empty.
  EXPECT_TRUE(run.folder.Entries().empty());
}

// The entry form is reached although the folder holds no RENTALS.DAT, since A does not depend on
// records already on file.
TEST(MissingFileNotice, AMakesNoTest) {
  headless::Run run;
  frametest::Program p("LETSTEAD");
  run.platform.Keys("A");
  p.Start(run);
  EXPECT_EQ(p.calls, std::vector<std::string>{"entry:ENT"});
  EXPECT_TRUE(run.platform.tones().empty());
}

TEST(MissingFileNotice, TillboxShowsItForB) {
  headless::Run run;
  frametest::Program p("TILLBOX");
  run.platform.Keys("B").Then([&] { CheckNotice(run.screen()); }).Keys(" ").Then([&] {
    // Columns 10 to 71 of row 22 are blanked. The menu line on row 13 is checked to see that the
    // rest stays in place.
    EXPECT_TRUE(screen::Holds(run.screen(), 22, 10, std::string(62, ' '), 0, 7));
    EXPECT_TRUE(screen::Holds(run.screen(), 13, 29, "A  ", 0, 7));
  });
  p.Start(run);
  EXPECT_TRUE(p.calls.empty());
  EXPECT_EQ(run.platform.tones(), Alarms(1));
}

// --- the error trap

TEST(ErrorTrap, AnyOtherErrorShowsTheErrorScreenAndEndsTheProgram) {
  headless::Run run;
  frametest::Program p("LETSTEAD");
  p.onEntry = [&](frame::Frame&, std::string_view) { throw runtime::RunError(61); };
  run.platform.Keys("A").Keys("A");  // the second A is never read
  p.Start(run);
  EXPECT_FALSE(run.exhausted());
  EXPECT_FALSE(run.platform.ScriptDone());
  EXPECT_TRUE(run.platform.finished());
  EXPECT_EQ(p.calls, std::vector<std::string>{"entry:ENT"});
  const auto& c = run.screen();
  CheckErrorScreen(c, 61);
  // Written over the form backdrop, which shows everywhere else.
  EXPECT_TRUE(screen::Holds(c, 1, 22, Cells(178, 59), 0, 4));
  EXPECT_TRUE(screen::Holds(c, 2, 24, Cells(178, 3), 0, 4));
  EXPECT_TRUE(screen::Holds(c, 2, 27, "\xDA", 0, 7));
  EXPECT_TRUE(screen::Holds(c, 9, 9, "\xC3", 15, 0));
  EXPECT_EQ(run.platform.tones(), Alarms(1));
  EXPECT_TRUE(run.platform.launches().empty());
}

TEST(ErrorTrap, ErrorScreenShowsTheNumberChosen) {
  for (int number : {5, 57, 62, 255}) {
    SCOPED_TRACE(number);
    headless::Run run;
    frametest::Program p("TILLBOX");
    run.folder.Write("CASH.DAT", "");
    p.onReview = [&](frame::Frame&) { throw runtime::RunError(number); };
    run.platform.Keys("B");
    p.Start(run);
    CheckErrorScreen(run.screen(), number);
    EXPECT_TRUE(run.platform.finished());
    EXPECT_EQ(run.platform.tones(), Alarms(1));
  }
}

// A form that opens its file on channel 1 and then fails with 53.
void OpenAndFail(frame::Frame& f) {
  // The exception leaves this function with channel 1 still open. Freeing it is up to the trap,
  // and the tests open the channel again to see that this happened.
  f.rt.FileOpen("PART.DAT", 1, runtime::OpenMode::Output);
  throw runtime::RunError(runtime::kFileNotFound);
}

TEST(ErrorTrap, FileNotFoundInAFormOfAListProgramEndsTheForm) {
  headless::Run run;
  frametest::Program p("OWINGMIX");
  int entries = 0;
  p.onEntry = [&](frame::Frame& f, std::string_view) {
    if (++entries == 1) OpenAndFail(f);
    // The abandoned form's channel is free again.
    f.rt.FileOpen("PART.DAT", 1, runtime::OpenMode::Append);
    f.rt.RecordWrite(1, runtime::Record{std::string("second")});
    f.rt.FileClose();
  };
  run.platform.Keys("A").Then([&] {
    const auto& c = run.screen();
    CheckMenu(c);
    EXPECT_TRUE(screen::Holds(c, 10, 30, "ALL OTHER INDEBTEDNESS", 4, 7));
    EXPECT_TRUE(screen::Holds(c, 5, 65, " 9:05 AM", 0, 7));
    EXPECT_TRUE(run.platform.tones().empty());
  });
  run.platform.Keys("A").Then([&] { CheckMenu(run.screen()); });
  p.Start(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(entries, 2);
  EXPECT_TRUE(run.platform.tones().empty());
  EXPECT_EQ(run.folder.Read("PART.DAT"), std::optional<std::string>("\"second\"\r\n"));
}

TEST(ErrorTrap, FileNotFoundInAReviewOfAListProgramEndsTheReview) {
  headless::Run run;
  run.folder.Write("RENTALS.DAT", "");
  frametest::Program p("LETSTEAD");
  p.onReview = [&](frame::Frame& f) { OpenAndFail(f); };
  p.onEntry = [&](frame::Frame& f, std::string_view) {
    f.rt.FileOpen("PART.DAT", 1, runtime::OpenMode::Output);
    f.rt.FileClose();
  };
  run.platform.Keys("B").Then([&] { CheckMenu(run.screen()); }).Keys("A");
  p.Start(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(p.calls, (std::vector<std::string>{"review", "entry:ENT"}));
  EXPECT_TRUE(run.platform.tones().empty());
}

TEST(ErrorTrap, FileNotFoundInTillboxShowsTheErrorScreen) {
  headless::Run run;
  frametest::Program p("TILLBOX");
  p.onEntry = [&](frame::Frame& f, std::string_view) { OpenAndFail(f); };
  run.platform.Keys("A").Keys("A");
  p.Start(run);
  EXPECT_FALSE(run.exhausted());
  EXPECT_TRUE(run.platform.finished());
  CheckErrorScreen(run.screen(), 53);
  EXPECT_TRUE(screen::Holds(run.screen(), 1, 22, Cells(178, 59), 0, 4));
  EXPECT_EQ(run.platform.tones(), Alarms(1));
  EXPECT_EQ(p.calls, std::vector<std::string>{"entry:"});
}

// --- ESC and the group menu program

TEST(Escape, StartsTheGroupMenuProgram) {
  struct Case {
    const char* program;
    const char* menu;
  };
  for (const Case& k : {Case{"LETSTEAD", "ASSETS"}, Case{"TILLBOX", "ASSETS"},
                        Case{"CO-MAKER", "OWEDMENU"}}) {
    SCOPED_TRACE(k.program);
    headless::Run run;
    // Both menus can be started, so a wrong choice would appear in launches() under its name and
    // not as a failed start.
    run.platform.available = {"ASSETS", "OWEDMENU"};
    frametest::Program p(k.program);
    // The A after ESC must stay unread, because the launch ends the program.
    run.platform.Esc().Keys("A");
    p.Start(run);
    EXPECT_EQ(run.platform.launches(), std::vector<std::string>{k.menu});
    EXPECT_TRUE(run.platform.finished());
    EXPECT_FALSE(run.exhausted());
    EXPECT_TRUE(p.calls.empty());
    EXPECT_TRUE(run.platform.tones().empty());
  }
}

TEST(Escape, MissingGroupMenuEndsAListProgramWithoutAMessage) {
  headless::Run run;
  frametest::Program p("LETSTEAD");
  std::string menu;
  run.platform.Then([&] { menu = screen::Picture(run.screen()); }).Esc().Keys("A");
  p.Start(run);
  EXPECT_TRUE(run.platform.finished());
  EXPECT_FALSE(run.exhausted());
  EXPECT_TRUE(run.platform.launches().empty());
  EXPECT_TRUE(run.platform.tones().empty());
  // No error text was laid over the menu: the failed launch is error 53, which a list program
  // passes over, and the program then simply ends.
  EXPECT_EQ(screen::Picture(run.screen()), menu);
  EXPECT_TRUE(p.calls.empty());
}

TEST(Escape, MissingGroupMenuShowsErrorFiftyThreeInTillbox) {
  headless::Run run;
  frametest::Program p("TILLBOX");
  run.platform.Esc().Keys("A");
  p.Start(run);
  EXPECT_TRUE(run.platform.finished());
  EXPECT_FALSE(run.exhausted());
  EXPECT_TRUE(run.platform.launches().empty());
  CheckErrorScreen(run.screen(), 53);
  // Over the menu, which shows everywhere else.
  EXPECT_TRUE(screen::Holds(run.screen(), 1, 22, Cells(178, 59), 0, 7));
  EXPECT_TRUE(screen::Holds(run.screen(), 10, 35, "CASH ON HAND", 4, 7));
  EXPECT_EQ(run.platform.tones(), Alarms(1));
}

}  // namespace
