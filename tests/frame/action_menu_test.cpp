// The category program's action menu as the shell draws it at start-up:
// the four-action menu of a list program and the three-action menu of
// TILLBOX, whole (golden pictures) and part by part.
#include <gtest/gtest.h>

#include "frame/screen_kit.h"
#include "frame_checks.h"

namespace {

using frametest::Nul;
using frametest::Cells;

// The menu frame of rows 9 to 19, columns 22 to 59, with its divider, over
// the work frame, whose inside shows black around it.
void CheckMenuFrame(const runtime::Console& c) {
  EXPECT_TRUE(screen::Holds(c, 9, 22, "\xDA" + Cells(196, 36) + "\xBF", 0, 7));
  for (int row = 10; row <= 18; ++row) {
    if (row == 11) continue;  // the divider
    EXPECT_TRUE(screen::Holds(c, row, 22, "\xB3", 0, 7)) << row;
    EXPECT_TRUE(screen::Holds(c, row, 59, "\xB3", 0, 7)) << row;
  }
  EXPECT_TRUE(screen::Holds(c, 11, 22, "\xC3" + Cells(196, 36) + "\xB4", 0, 7));
  EXPECT_TRUE(screen::Holds(c, 19, 22, "\xC0" + Cells(196, 36) + "\xD9", 0, 7));
  for (int row = 9; row <= 19; ++row) {
    EXPECT_TRUE(screen::Holds(c, row, 10, Nul(12), 15, 0)) << row;
    EXPECT_TRUE(screen::Holds(c, row, 60, Nul(12), 15, 0)) << row;
  }
  EXPECT_TRUE(screen::Holds(c, 9, 9, "\xB3", 15, 0));
  EXPECT_TRUE(screen::Holds(c, 9, 72, "\xB3", 15, 0));
  EXPECT_TRUE(screen::Holds(c, 8, 10, Nul(62), 15, 0));
  EXPECT_TRUE(screen::Holds(c, 20, 10, Nul(62), 15, 0));
  EXPECT_TRUE(screen::Holds(c, 22, 7, Nul(68), 0, 7));
}

// One action line: its text in black on white, its dash at column 32 red.
void CheckAction(const runtime::Console& c, int row, int column, const std::string& text) {
  EXPECT_TRUE(screen::Holds(c, row, 23, Nul(column - 23), 0, 7)) << row;
  EXPECT_TRUE(screen::Holds(c, row, column, text.substr(0, 32 - column), 0, 7)) << row;
  EXPECT_TRUE(screen::Holds(c, row, 32, "-", 4, 7)) << row;
  EXPECT_TRUE(screen::Holds(c, row, 33, text.substr(33 - column), 0, 7)) << row;
  const int end = column + static_cast<int>(text.size());
  EXPECT_TRUE(screen::Holds(c, row, end, Nul(59 - end), 0, 7)) << row;
}

void CheckEmptyMenuRow(const runtime::Console& c, int row) {
  EXPECT_TRUE(screen::Holds(c, row, 23, Nul(36), 0, 7)) << row;
}

TEST(ActionMenu, ListProgramMenuAtStartUp) {
  headless::Run run;
  frametest::Program letstead("LETSTEAD");
  bool looked = false;
  run.platform.Then([&] {
    const auto& c = run.screen();
    looked = true;
    EXPECT_TRUE(screen::MatchesGolden(c, "frame_letstead_menu"));
    frametest::CheckPanelAndHead(c, 7, "JAN 5, 1990", " 9:05 AM", true);
    CheckMenuFrame(c);
    EXPECT_TRUE(screen::Holds(c, 10, 23, Nul(9), 0, 7));
    EXPECT_TRUE(screen::Holds(c, 10, 32, "RENTAL PROPERTIES", 4, 7));
    EXPECT_TRUE(screen::Holds(c, 10, 49, Nul(10), 0, 7));
    CheckAction(c, 12, 29, "A  - ENTER INFORMATION");
    CheckEmptyMenuRow(c, 13);
    CheckAction(c, 14, 29, "B  - REVIEW CURRENT FILE");
    CheckEmptyMenuRow(c, 15);
    CheckAction(c, 16, 29, "C  - ADD ANOTHER RECORD");
    CheckEmptyMenuRow(c, 17);
    CheckAction(c, 18, 28, "ESC - RETURN TO THE MENU");
    EXPECT_TRUE(run.platform.tones().empty());
  });
  letstead.Start(run);
  EXPECT_TRUE(looked);
  EXPECT_TRUE(run.exhausted());
  EXPECT_TRUE(letstead.calls.empty());
}

TEST(ActionMenu, TillboxMenuHasThreeActions) {
  headless::Run run;
  frametest::Program tillbox("TILLBOX");
  bool looked = false;
  run.platform.Then([&] {
    const auto& c = run.screen();
    looked = true;
    EXPECT_TRUE(screen::MatchesGolden(c, "frame_tillbox_menu"));
    frametest::CheckPanelAndHead(c, 7, "JAN 5, 1990", " 9:05 AM", true);
    CheckMenuFrame(c);
    EXPECT_TRUE(screen::Holds(c, 10, 23, Nul(12), 0, 7));
    EXPECT_TRUE(screen::Holds(c, 10, 35, "CASH ON HAND", 4, 7));
    EXPECT_TRUE(screen::Holds(c, 10, 47, Nul(12), 0, 7));
    CheckEmptyMenuRow(c, 12);
    CheckAction(c, 13, 29, "A  - ENTER INFORMATION");
    CheckEmptyMenuRow(c, 14);
    CheckAction(c, 15, 29, "B  - REVIEW CURRENT FILE");
    CheckEmptyMenuRow(c, 16);
    CheckAction(c, 17, 28, "ESC - RETURN TO THE MENU");
    CheckEmptyMenuRow(c, 18);
  });
  tillbox.Start(run);
  EXPECT_TRUE(looked);
}

TEST(ActionMenu, EveryTitleAtItsColumn) {
  // A title that ends with a blank (SUITLIST's) writes that blank too.
  struct Case {
    const char* program;
    const char* title;
    int column;
  };
  for (const Case& k : {Case{"CO-MAKER", "ENDORSER, OR CO-MAKER FOR OTHERS", 25},
                        Case{"SUITLIST", "PENDING LEGAL ACTIONS ", 31},
                        Case{"LEVYOWE", "UNPAID TAXES AND (OR) INTEREST", 26}}) {
    SCOPED_TRACE(k.program);
    headless::Run run;
    frametest::Program program(k.program);
    run.platform.Then([&] {
      const auto& c = run.screen();
      EXPECT_TRUE(screen::Holds(c, 10, k.column, k.title, 4, 7));
      const int end = k.column + static_cast<int>(std::string(k.title).size());
      EXPECT_TRUE(screen::Holds(c, 10, 23, Nul(k.column - 23), 0, 7));
      EXPECT_TRUE(screen::Holds(c, 10, end, Nul(59 - end), 0, 7));
      // The menu is grey in every program, the liability ones too.
      EXPECT_TRUE(screen::Holds(c, 1, 1, Cells(178, 80), 0, 7));
    });
    program.Start(run);
  }
}

TEST(ActionMenu, ClockLineIsAbsentUntilTheFirstRefresh) {
  // The very first drawing writes the empty clock text: nothing shows at
  // (5, 65) until the shell's refresh writes the time.
  headless::Run run;
  frame::Frame f{run.rt(), 4, {}};
  frame::DrawActionMenu(f, true);
  EXPECT_TRUE(screen::Holds(run.screen(), 5, 55, Nul(20), 0, 7));
  frame::RefreshClock(f);
  EXPECT_TRUE(screen::Holds(run.screen(), 5, 65, " 9:05 AM", 0, 7));
  EXPECT_TRUE(screen::Holds(run.screen(), 5, 73, Nul(2), 0, 7));
}

}  // namespace
