// The keyboard services as the programs see them: the polled key as a text,
// the typed line with its echo, and the cursor shown only while typing.
#include <gtest/gtest.h>

#include "support/headless.h"
#include "support/screen.h"

namespace {

using runtime::Key;

TEST(KeyPoll, GivesOneCharacterOrThePcTwoForAKeyWithoutOne) {
  headless::Run run;
  std::vector<std::string> polled;
  run.platform.Keys("a\x1b\r").Press(Key::Extended(runtime::scan::kUp)).WaitSeconds(1);
  run.Start([&](runtime::Runtime& rt) {
    for (int i = 0; i < 5; ++i) polled.push_back(rt.KeyPoll());
  });
  const std::vector<std::string> want{"a", "\x1b", "\r", std::string{'\0', 72}, ""};
  EXPECT_EQ(polled, want);
}

TEST(LineEntry, EchoesAtTheCursorAndBackspaceEditsTheLine) {
  headless::Run run;
  std::string typed;
  bool shownWhileTyping = false;
  run.platform.Keys("12X")
      .Then([&] { shownWhileTyping = run.platform.cursorShown(); })
      .Keys("\b3")
      .Press(Key::Extended(runtime::scan::kLeft))  // no part of a line
      .Keys("\x1b\t")                               // nor other control keys
      .Enter();
  run.Start([&](runtime::Runtime& rt) {
    rt.ConsoleSetCursor(10, 30);
    rt.ConsoleSetColours(7, 0);
    rt.ConsoleWrite("____");
    rt.ConsoleSetCursor(10, 30);
    typed = rt.LineEntry();
  });
  EXPECT_EQ(typed, "123");
  EXPECT_TRUE(shownWhileTyping);
  EXPECT_FALSE(run.platform.cursorShown());
  EXPECT_TRUE(screen::Holds(run.screen(), 10, 30, "123_", 7, 0));
}

TEST(TimerEvent, RunsOnlyBetweenStepsAndArmingAgainReplacesIt) {
  headless::Run run;
  int first = 0;
  int second = 0;
  run.platform.WaitSeconds(59).WaitSeconds(1).Keys("x").WaitSeconds(60).WaitSeconds(60);
  run.Start([&](runtime::Runtime& rt) {
    rt.TimerEvent(60, [&] { ++first; });
    rt.KeyPoll();  // 59 s
    EXPECT_EQ(first, 0);
    rt.KeyPoll();  // 60 s: due, and run at the poll
    EXPECT_EQ(first, 1);
    rt.KeyPoll();  // the key
    rt.TimerEvent(60, [&] { ++second; });
    rt.KeyPoll();
    rt.KeyPoll();
  });
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

}  // namespace
