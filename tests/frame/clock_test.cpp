// The clock line at (5, 65): its hour table, its refresh every 60 seconds in
// the key loop, during the missing-file notice and inside a form, and the
// date text of the panel.
#include <gtest/gtest.h>

#include "frame/screen_kit.h"
#include "frame_checks.h"

namespace {

using frametest::Nul;

// Hours 0 and 12 both read as 12, with AM below hour 12 and PM from there on. One-digit hours take
// a leading blank, so the text here stays eight characters wide: 21:45 gives " 9:45 PM", in
// columns 65 to 72.
TEST(ClockLine, HourTable) {
  struct Case {
    int hour;
    int minute;
    const char* text;
  };
  for (const Case& k : {Case{12, 30, "12:30 PM"}, Case{0, 30, "12:30 AM"}, Case{9, 5, " 9:05 AM"},
                        Case{13, 5, " 1:05 PM"}, Case{12, 0, "12:00 PM"}, Case{12, 59, "12:59 PM"},
                        Case{0, 0, "12:00 AM"}, Case{0, 59, "12:59 AM"}, Case{1, 0, " 1:00 AM"},
                        Case{10, 10, "10:10 AM"}, Case{11, 59, "11:59 AM"},
                        Case{21, 45, " 9:45 PM"}, Case{22, 0, "10:00 PM"},
                        Case{23, 59, "11:59 PM"}}) {
    SCOPED_TRACE(k.text);
    headless::Run run;
    // The 42 seconds must leave no trace in the text, which carries hours and minutes alone.
    run.platform.SetClock(1990, 1, 5, k.hour, k.minute, 42);
    frame::Frame f{run.rt(), 4, {}};
    frame::RefreshClock(f);
    EXPECT_EQ(f.ClockText, k.text);
    EXPECT_TRUE(screen::Holds(run.screen(), 5, 65, k.text, 0, 7));
    EXPECT_TRUE(screen::Holds(run.screen(), 5, 73, "  ", 7, 0));  // nothing more is written
  }
}

TEST(ClockLine, RefreshPutsBackCursorAndColours) {
  headless::Run run;
  frame::Frame f{run.rt(), 4, {}};
  run.rt().ConsoleSetCursor(17, 44);
  run.rt().ConsoleSetColours(20, 3);
  frame::RefreshClock(f);
  EXPECT_EQ(run.rt().ConsoleCursorRow(), 17);
  EXPECT_EQ(run.rt().ConsoleCursorColumn(), 44);
  EXPECT_EQ(run.rt().ConsoleColours(), (runtime::Colours{20, 3}));
  // Writing a character proves that the restored cursor and colours are the ones the next write
  // uses, beyond what the getters report.
  run.rt().ConsoleWrite("x");
  EXPECT_TRUE(screen::Holds(run.screen(), 17, 44, "x", 20, 3));
}

// The clock starts at 11:58:30, and the refresh counts 60 seconds from the last one instead of
// following the turn of the minute. The waits reach 11:59:15, 11:59:30, 12:00:30 and 12:01:30.
TEST(ClockLine, RefreshedEveryMinuteInTheKeyLoop) {
  headless::Run run;
  run.platform.SetClock(1990, 1, 5, 11, 58, 30);
  frametest::Program p("LETSTEAD");
  std::string menu;
  auto clockIs = [&](const char* text) {
    // The step runs later, inside Start, so it takes the text pointer by value; a reference to the
    // parameter would dangle by then.
    return [&run, text] { EXPECT_TRUE(screen::Holds(run.screen(), 5, 65, text, 0, 7)); };
  };
  run.platform.Then(clockIs("11:58 AM"))
      .Then([&] { menu = screen::Picture(run.screen()); })
      .WaitSeconds(45)  // 11:59:15 by now, but the line waits out its 60 seconds
      .Then(clockIs("11:58 AM"))
      .WaitSeconds(15)
      .Then(clockIs("11:59 AM"))
      .WaitSeconds(60)
      .Then(clockIs("12:00 PM"))
      .Then([&] {
        // Nothing but the clock line changed.
        EXPECT_EQ(frametest::PictureBesideRow(screen::Picture(run.screen()), 5),
                  frametest::PictureBesideRow(menu, 5));
      })
      .Keys("z")  // a key does not disturb the timer
      .WaitSeconds(60)
      .Then(clockIs("12:01 PM"));
  p.Start(run);
  // A step that was never reached would skip its expectations silently, so the script must have
  // been used up.
  EXPECT_TRUE(run.exhausted());
  // The one alarm belongs to "z", which is no key of this menu; the refreshes sound none.
  EXPECT_EQ(run.platform.tones(), frametest::Alarms(1));
}

TEST(ClockLine, RefreshedWhileTheMissingFileNoticeWaits) {
  headless::Run run;
  frametest::Program p("LETSTEAD");
  run.platform.Keys("B")
      .WaitSeconds(60)
      .Then([&] {
        const auto& c = run.screen();
        EXPECT_TRUE(screen::Holds(c, 5, 65, " 9:06 AM", 0, 7));
        // The notice still stands after the refresh, so the passing minute did not count as the
        // key it waits for.
        EXPECT_TRUE(screen::Holds(c, 22, 17, "CURRENT FILE", 4, 7));
      })
      .Keys(" ")
      .Then([&] {
        EXPECT_TRUE(screen::Holds(run.screen(), 22, 10, std::string(62, ' '), 0, 7));
        EXPECT_TRUE(screen::Holds(run.screen(), 5, 65, " 9:06 AM", 0, 7));
      });
  p.Start(run);
  EXPECT_TRUE(run.exhausted());
}

TEST(ClockLine, RefreshedInsideAFormWhileALineEntryWaits) {
  // The form sets its cursor and colours, then waits in a line entry while
  // the minute passes; the typed text is echoed where and how the form chose.
  headless::Run run;
  frametest::Program p("LETSTEAD");
  std::string typed;
  // This handler takes the place of the entry form that key A starts; its checks run while the
  // form is still on the screen.
  p.onEntry = [&](frame::Frame& f, std::string_view) {
    f.rt.ConsoleSetCursor(14, 30);
    f.rt.ConsoleSetColours(14, 1);
    typed = f.rt.LineEntry();
    f.rt.ConsoleWrite("!");  // the form's next write goes on from the echo
    const auto& c = run.screen();
    EXPECT_TRUE(screen::Holds(c, 14, 30, "abcd!", 14, 1));
    // The echo and the "!" fill columns 30 to 34, so the rest of the row, 35 to 71, must still be
    // untouched.
    EXPECT_TRUE(screen::Holds(c, 14, 35, Nul(37), 15, 0));
  };
  run.platform.Keys("A")
      .Keys("ab")
      .WaitSeconds(60)
      .Then([&] {
        const auto& c = run.screen();
        EXPECT_TRUE(screen::Holds(c, 5, 65, " 9:06 AM", 0, 7));
        // The menu has the same character in row 1 but in colours 0 on 7, so the 4 shows that the
        // refresh did not redraw the menu.
        EXPECT_TRUE(screen::Holds(c, 1, 1, std::string(80, '\xB2'), 0, 4));  // still the form
        EXPECT_TRUE(screen::Holds(c, 14, 30, "ab", 14, 1));
      })
      .Keys("cd")
      .Enter();
  p.Start(run);
  EXPECT_EQ(typed, "abcd");
  EXPECT_TRUE(run.exhausted());
}

// "abc" fills columns 78 to 80, which leaves the cursor past the row's end when the refresh comes.
// Putting it back must keep that state, or "d" would not land at (15, 1).
TEST(ClockLine, EchoThatFilledColumnEightyGoesOnAtTheNextRowAfterARefresh) {
  headless::Run run;
  frametest::Program p("LETSTEAD");
  p.onEntry = [&](frame::Frame& f, std::string_view) {
    f.rt.ConsoleSetCursor(14, 78);
    f.rt.ConsoleSetColours(7, 0);
    EXPECT_EQ(f.rt.LineEntry(), "abcd");
    const auto& c = run.screen();
    EXPECT_TRUE(screen::Holds(c, 14, 78, "abc", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 15, 1, "d", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 15, 2, std::string(4, '\xB2'), 0, 4));
  };
  run.platform.Keys("A").Keys("abc").WaitSeconds(60).Then([&] {
    EXPECT_TRUE(screen::Holds(run.screen(), 5, 65, " 9:06 AM", 0, 7));
  });
  run.platform.Line("d");
  p.Start(run);
  EXPECT_TRUE(run.exhausted());
}

TEST(ClockLine, FormBackdropShowsTheClockTextAsLastComputed) {
  headless::Run run;
  run.platform.SetClock(1990, 1, 5, 15, 40, 0);
  // The stored text differs on purpose from the clock's 15:40, so a backdrop that computed the
  // time anew would show " 3:40 PM" and fail.
  frame::Frame f{run.rt(), 4, "12:34 AM"};
  frame::DrawFormScreen(f);
  EXPECT_TRUE(screen::Holds(run.screen(), 5, 65, "12:34 AM", 0, 7));
  EXPECT_EQ(f.ClockText, "12:34 AM");
}

TEST(DateText, MonthDayAndYear) {
  struct Case {
    int year;
    int month;
    int day;
    const char* text;
  };
  for (const Case& k : {Case{1990, 1, 5, "JAN 5, 1990"}, Case{1990, 12, 25, "DEC 25, 1990"},
                        Case{2001, 2, 28, "FEB 28, 2001"}, Case{1999, 6, 1, "JUN 1, 1999"},
                        Case{2024, 9, 10, "SEP 10, 2024"}}) {
    SCOPED_TRACE(k.text);
    headless::Run run;
    run.platform.SetClock(k.year, k.month, k.day, 9, 5);
    frame::Frame f{run.rt(), 4, {}};
    EXPECT_EQ(frame::DateText(f), k.text);
    frame::DrawFormScreen(f);
    const std::string text = k.text;
    EXPECT_TRUE(screen::Holds(run.screen(), 5, 9, text, 0, 7));
    // The day is not padded, so the end moves with the date: "JAN 5, 1990" has 11 characters and
    // ends before column 20, leaving seven empty cells up to column 26.
    const int end = 9 + static_cast<int>(text.size());
    EXPECT_TRUE(screen::Holds(run.screen(), 5, end, Nul(27 - end), 0, 7));
  }
}

}  // namespace
