// The screen kit: the form backdrop in red and in blue, DrawBox's frames and shadows, and ClearWorkArea.
#include <gtest/gtest.h>

#include "frame/screen_kit.h"
#include "frame_checks.h"

namespace {

using frametest::Nul;
using frametest::Cells;

// CheckPanelAndHead skips the blank cells of its colour rows, so the divider on row 9, the work
// rows 10 to 20 and the message row 22 are checked here, both glyphs and colours. The work rows
// must hold code 0 in columns 10 to 71, not spaces.
void CheckFormScreen(const runtime::Console& c, int fill) {
  frametest::CheckPanelAndHead(c, fill, "JAN 5, 1990", " 9:05 AM", true);
  EXPECT_TRUE(screen::Holds(c, 9, 9, "\xC3" + Cells(196, 62) + "\xB4", 15, 0));
  for (int row = 10; row <= 20; ++row) EXPECT_TRUE(screen::Holds(c, row, 10, Nul(62), 15, 0));
  EXPECT_TRUE(screen::Holds(c, 22, 7, Nul(68), 0, 7));
}

TEST(FormScreen, RedBackdrop) {
  headless::Run run;
  frame::Frame f{run.rt(), 4, " 9:05 AM"};
  // Odd colours and leftover text come first, so the backdrop passes only if it depends neither on
  // the current colours nor on what the screen held.
  run.rt().ConsoleSetColours(14, 2);
  run.rt().ConsoleWrite("left over");
  frame::DrawFormScreen(f);
  EXPECT_TRUE(screen::MatchesGolden(run.screen(), "frame_form_screen_red"));
  CheckFormScreen(run.screen(), 4);
}

TEST(FormScreen, BlueBackdrop) {
  headless::Run run;
  frame::Frame f{run.rt(), 1, " 9:05 AM"};
  frame::DrawFormScreen(f);
  EXPECT_TRUE(screen::MatchesGolden(run.screen(), "frame_form_screen_blue"));
  CheckFormScreen(run.screen(), 1);
}

TEST(FormScreen, ShadedFillWritesTheLastCellWithoutScrolling) {
  headless::Run run;
  frame::Frame f{run.rt(), 4, {}};
  frame::DrawFormScreen(f);
  EXPECT_TRUE(screen::Holds(run.screen(), 1, 1, Cells(178, 80), 0, 4));
  EXPECT_TRUE(screen::Holds(run.screen(), 25, 1, Cells(178, 80), 0, 4));
  // The frame's top left corner belongs on row 2. Had writing the cell at (25, 80) scrolled the
  // screen, the corner would have moved up to row 1.
  EXPECT_TRUE(screen::Holds(run.screen(), 2, 27, "\xDA", 0, 7));
}

// --- DrawBox

TEST(DrawBox, PanelOfHeightTwentyOneWithShadow) {
  headless::Run run;
  frame::Frame f{run.rt(), 4, {}};
  // The height counts the shadow row: from row 4, height 21 puts the frame on rows 4 to 23 and the
  // shadow's last row on 24. Width 70 covers columns 6 to 75 and leaves the shadow outside, in
  // columns 76 and 77.
  frame::DrawBox(f, {.at = {4, 6}, .width = 70, .height = 21, .shadow = frame::Box::Shade::Full});
  const auto& c = run.screen();
  EXPECT_TRUE(screen::Holds(c, 3, 1, std::string(80, ' '), 7, 0));
  EXPECT_TRUE(screen::Holds(c, 4, 6, "\xDA" + Cells(196, 68) + "\xBF", 0, 7));
  for (int row = 5; row <= 22; ++row)
    EXPECT_TRUE(screen::Holds(c, row, 6, "\xB3" + Nul(68) + "\xB3", 0, 7)) << row;
  EXPECT_TRUE(screen::Holds(c, 23, 6, "\xC0" + Cells(196, 68) + "\xD9", 0, 7));
  // The shadow starts one row below the top edge, so the two cells beside the top row stay
  // untouched. Its bottom row starts two columns in and covers columns 8 to 77.
  EXPECT_TRUE(screen::Holds(c, 4, 76, "  ", 7, 0));
  for (int row = 5; row <= 23; ++row) EXPECT_TRUE(screen::Holds(c, row, 76, Cells(219, 2), 0, 0));
  EXPECT_TRUE(screen::Holds(c, 24, 1, std::string(7, ' '), 7, 0));
  EXPECT_TRUE(screen::Holds(c, 24, 8, Cells(219, 70), 0, 0));
  EXPECT_TRUE(screen::Holds(c, 24, 78, "   ", 7, 0));
  EXPECT_TRUE(screen::Holds(c, 25, 1, std::string(80, ' '), 7, 0));
  for (int row = 4; row <= 23; ++row)
    EXPECT_TRUE(screen::Holds(c, row, 1, std::string(5, ' '), 7, 0)) << row;
}

TEST(DrawBox, WithoutShadowTheLastRowOfTheHeightIsLeftAsItWas) {
  headless::Run run;
  frame::Frame f{run.rt(), 4, {}};
  // Row 24 is the one the height reserves for a shadow. Filling it with x in colours 3 on 5 shows
  // whether a box without a shadow still writes there, even if only blanks.
  run.rt().ConsoleSetCursor(24, 1);
  run.rt().ConsoleSetColours(3, 5);
  run.rt().ConsoleWrite(std::string(80, 'x'));
  frame::DrawBox(f, {.at = {4, 6}, .width = 70, .height = 21});
  const auto& c = run.screen();
  EXPECT_TRUE(screen::Holds(c, 23, 6, "\xC0" + Cells(196, 68) + "\xD9", 0, 7));
  EXPECT_TRUE(screen::Holds(c, 24, 1, std::string(80, 'x'), 3, 5));
  for (int row = 4; row <= 23; ++row)
    EXPECT_TRUE(screen::Holds(c, row, 76, std::string(5, ' '), 7, 0)) << row;
}

TEST(DrawBox, SingleAndDoubleLines) {
  struct Case {
    frame::Box::Lines lines;
    std::string top, inside, bottom;
  };
  const std::string singleTop = "\xDA" + Cells(196, 4) + "\xBF";
  const std::string singleInside = "\xB3" + Nul(4) + "\xB3";
  const std::string singleBottom = "\xC0" + Cells(196, 4) + "\xD9";
  using Lines = frame::Box::Lines;
  for (const Case& k : {Case{Lines::Double, "\xC9" + Cells(205, 4) + "\xBB", "\xBA" + Nul(4) + "\xBA",
                             "\xC8" + Cells(205, 4) + "\xBC"},
                        Case{Lines::Single, singleTop, singleInside, singleBottom}}) {
    SCOPED_TRACE(static_cast<int>(k.lines));
    headless::Run run;
    frame::Frame f{run.rt(), 4, {}};
    // Height 5 from row 10 gives a frame of four rows, 10 to 13, with row 14 kept for the shadow
    // that is not asked for here.
    frame::DrawBox(f, {.at = {10, 20}, .width = 6, .height = 5, .frame = {14, 1}, .lines = k.lines});
    const auto& c = run.screen();
    EXPECT_TRUE(screen::Holds(c, 10, 20, k.top, 14, 1));
    EXPECT_TRUE(screen::Holds(c, 11, 20, k.inside, 14, 1));
    EXPECT_TRUE(screen::Holds(c, 12, 20, k.inside, 14, 1));
    EXPECT_TRUE(screen::Holds(c, 13, 20, k.bottom, 14, 1));
    EXPECT_TRUE(screen::Holds(c, 14, 20, std::string(8, ' '), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 10, 26, "  ", 7, 0));
  }
}

TEST(DrawBox, ShadowCharacters) {
  using Shade = frame::Box::Shade;
  struct Case {
    Shade shade;
    int code;
  };
  for (const Case& k : {Case{Shade::Dark, 178}, Case{Shade::Medium, 177}, Case{Shade::Light, 176},
                        Case{Shade::Full, 219}}) {
    SCOPED_TRACE(k.code);
    headless::Run run;
    frame::Frame f{run.rt(), 4, {}};
    // The ink 4 on 1 differs from the 0 on 0 seen when none is given, so the checks also show that
    // shadowInk is used. The side shadow fills columns 26 and 27 from row 11, and the bottom one
    // columns 22 to 27 of row 14.
    frame::DrawBox(f, {.at = {10, 20}, .width = 6, .height = 5, .shadow = k.shade, .shadowInk = {4, 1}});
    const auto& c = run.screen();
    EXPECT_TRUE(screen::Holds(c, 10, 26, "  ", 7, 0));
    for (int row = 11; row <= 14; ++row)
      EXPECT_TRUE(screen::Holds(c, row, 26, Cells(k.code, 2), 4, 1)) << row;
    EXPECT_TRUE(screen::Holds(c, 14, 20, "  ", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 14, 22, Cells(k.code, 6), 4, 1));
    EXPECT_TRUE(screen::Holds(c, 14, 28, " ", 7, 0));
  }
}

TEST(ClearWorkArea, BlanksTheWorkRowsAndTheMessageRow) {
  headless::Run run;
  frame::Frame f{run.rt(), 4, " 9:05 AM"};
  frame::DrawFormScreen(f);
  // Every cell of rows 8 to 22 gets an x in 14 on 4, the frame included, so both what
  // ClearWorkArea blanks and what it leaves alone can be seen.
  for (int row = 8; row <= 22; ++row) frame::WriteAt(f, row, 1, 14, 4, std::string(80, 'x'));
  frame::ClearWorkArea(f);
  const auto& c = run.screen();
  for (int row = 10; row <= 20; ++row) {
    // Columns 9 and 72 carry the work frame's sides. Clearing must stop just inside them, at
    // columns 10 to 71, or it would cut gaps in the frame.
    EXPECT_TRUE(screen::Holds(c, row, 9, "x", 14, 4)) << row;
    EXPECT_TRUE(screen::Holds(c, row, 10, std::string(62, ' '), 7, 0)) << row;
    EXPECT_TRUE(screen::Holds(c, row, 72, "x", 14, 4)) << row;
  }
  for (int row : {8, 9, 21})
    EXPECT_TRUE(screen::Holds(c, row, 1, std::string(80, 'x'), 14, 4)) << row;
  EXPECT_TRUE(screen::Holds(c, 22, 9, "x", 14, 4));
  // The message row lies on the white panel, so its blanks are 0 on 7, unlike the 7 on 0 of the
  // work rows. Clearing leaves spaces, where the fresh backdrop has code 0.
  EXPECT_TRUE(screen::Holds(c, 22, 10, std::string(62, ' '), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 22, 72, "x", 14, 4));
}

}  // namespace
