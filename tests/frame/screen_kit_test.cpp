// The screen kit: the form backdrop in red and in blue, the assets group
// menu, DrawBox's frames and shadows, and ClearWorkArea.
#include <gtest/gtest.h>

#include "frame/screen_kit.h"
#include "frame_checks.h"

namespace {

using frametest::Nul;
using frametest::Cells;

// Checks a whole form screen for a given backdrop colour. It adds to the shared panel check what
// only the form has: the divider on row 9, which the shared check skips, and the empty rows 10 to
// 20 below it. The date and time are fixed, so the frame must carry " 9:05 AM" and the run must
// keep its starting date.
void CheckFormScreen(const runtime::Console& c, int fill) {
  frametest::CheckPanelAndHead(c, fill, "JAN 5, 1990", " 9:05 AM", true);
  EXPECT_TRUE(screen::Holds(c, 9, 9, "\xC3" + Cells(196, 62) + "\xB4", 15, 0));
  for (int row = 10; row <= 20; ++row) EXPECT_TRUE(screen::Holds(c, row, 10, Nul(62), 15, 0));
  // The message row lies between the panel's sides at columns 6 and 75, which leaves 68 cells from
  // column 7.
  EXPECT_TRUE(screen::Holds(c, 22, 7, Nul(68), 0, 7));
}

TEST(FormScreen, RedBackdrop) {
  headless::Run run;
  frame::Frame f{run.rt(), 4, " 9:05 AM"};
  // Odd colours and stray text come first, so the test also shows that the drawing covers what was
  // there and does not depend on the colours in force.
  run.rt().ConsoleSetColours(14, 2);
  run.rt().ConsoleWrite("left over");
  frame::DrawFormScreen(f);
  EXPECT_TRUE(screen::MatchesGolden(run.screen(), "frame_form_screen_red"));
  CheckFormScreen(run.screen(), 4);
}

TEST(FormScreen, BlueBackdrop) {
  headless::Run run;
  // Only the backdrop number differs from the red case, and only the shaded fill may follow it;
  // panel, title and work frame keep their colours.
  frame::Frame f{run.rt(), 1, " 9:05 AM"};
  frame::DrawFormScreen(f);
  EXPECT_TRUE(screen::MatchesGolden(run.screen(), "frame_form_screen_blue"));
  CheckFormScreen(run.screen(), 1);
}

// Filling row 25 up to column 80 could make a console scroll, which would push the top row out and
// leave the bottom row blank. Full shade on rows 1 and 25, with the title frame's corner still on
// row 2, rules that out.
TEST(FormScreen, ShadedFillWritesTheLastCellWithoutScrolling) {
  headless::Run run;
  frame::Frame f{run.rt(), 4, {}};
  frame::DrawFormScreen(f);
  EXPECT_TRUE(screen::Holds(run.screen(), 1, 1, Cells(178, 80), 0, 4));
  EXPECT_TRUE(screen::Holds(run.screen(), 25, 1, Cells(178, 80), 0, 4));
  EXPECT_TRUE(screen::Holds(run.screen(), 2, 27, "\xDA", 0, 7));
}

TEST(GroupMenu, AssetsVariant) {
  headless::Run run;
  // The frame does hold a clock text, yet row 5 is expected to be empty from column 58 to 74
  // further down: this menu ignores ClockText.
  frame::Frame f{run.rt(), 4, " 9:05 AM"};
  frame::DrawGroupMenu(f, frame::AssetsGroupMenu());
  const auto& c = run.screen();
  EXPECT_TRUE(screen::MatchesGolden(c, "frame_assets_group_menu"));

  // Red shaded fill around the panel of rows 4 to 22 and its shadow.
  EXPECT_TRUE(screen::Holds(c, 1, 1, Cells(178, 80), 0, 4));
  EXPECT_TRUE(screen::Holds(c, 24, 1, Cells(178, 80), 0, 4));
  EXPECT_TRUE(screen::Holds(c, 25, 1, Cells(178, 80), 0, 4));
  for (int row = 2; row <= 3; ++row) {
    // The title frame covers columns 24 to 57 of these rows, so the fill shows in 23 cells on each
    // side.
    EXPECT_TRUE(screen::Holds(c, row, 1, Cells(178, 23), 0, 4));
    EXPECT_TRUE(screen::Holds(c, row, 58, Cells(178, 23), 0, 4));
  }
  for (int row = 4; row <= 23; ++row) {
    // Row 23 lies below the panel and its shadow starts only at column 8, so 7 shaded cells show
    // there instead of the 5 left of the panel.
    EXPECT_TRUE(screen::Holds(c, row, 1, Cells(178, row == 23 ? 7 : 5), 0, 4)) << row;
    EXPECT_TRUE(screen::Holds(c, row, 78, Cells(178, 3), 0, 4)) << row;
  }
  // The shadow sits one row lower than the panel, so columns 76 and 77 still show the fill on row
  // 4.
  EXPECT_TRUE(screen::Holds(c, 4, 76, Cells(178, 2), 0, 4));
  // The panel and its shadow.
  EXPECT_TRUE(screen::Holds(c, 4, 6, "\xDA" + Cells(196, 17), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 4, 58, Cells(196, 17) + "\xBF", 0, 7));
  for (int row = 5; row <= 21; ++row) {
    EXPECT_TRUE(screen::Holds(c, row, 6, "\xB3", 0, 7)) << row;
    EXPECT_TRUE(screen::Holds(c, row, 75, "\xB3", 0, 7)) << row;
  }
  EXPECT_TRUE(screen::Holds(c, 22, 6, "\xC0" + Cells(196, 68) + "\xD9", 0, 7));
  for (int row = 5; row <= 22; ++row) EXPECT_TRUE(screen::Holds(c, row, 76, Cells(219, 2), 0, 0));
  EXPECT_TRUE(screen::Holds(c, 23, 8, Cells(219, 70), 0, 0));
  // The title frame of columns 24 to 57 with its bar and title.
  EXPECT_TRUE(screen::Holds(c, 2, 24, "\xDA" + Cells(196, 32) + "\xBF", 0, 7));
  for (int row = 3; row <= 5; ++row) {
    EXPECT_TRUE(screen::Holds(c, row, 24, "\xB3" + Nul(1), 0, 7)) << row;
    EXPECT_TRUE(screen::Holds(c, row, 56, Nul(1) + "\xB3", 0, 7)) << row;
  }
  EXPECT_TRUE(screen::Holds(c, 3, 26, Cells(219, 30), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 4, 26, "\xDB", 0, 7));
  // The 28 characters take columns 27 to 54, leaving one block of the 30-cell bar at each end.
  EXPECT_TRUE(screen::Holds(c, 4, 27, "DETERMINE QUORVELLADINSTROMA", 15, 0));
  EXPECT_TRUE(screen::Holds(c, 4, 55, "\xDB", 0, 7));
  EXPECT_TRUE(screen::Holds(c, 5, 26, Cells(219, 30), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 6, 24, "\xC0" + Cells(196, 32) + "\xD9", 0, 7));
  // The date, and no clock text: the program writes it afterwards.
  EXPECT_TRUE(screen::Holds(c, 5, 7, Nul(2), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 5, 9, "JAN 5, 1990", 0, 7));
  EXPECT_TRUE(screen::Holds(c, 5, 20, Nul(4), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 5, 58, Nul(17), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 6, 7, Nul(17), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 6, 58, Nul(17), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 7, 7, Nul(68), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 21, 7, Nul(68), 0, 7));
  // The black field of rows 8 to 20, columns 8 to 73.
  for (int row = 8; row <= 20; ++row) {
    EXPECT_TRUE(screen::Holds(c, row, 7, Nul(1), 0, 7)) << row;
    EXPECT_TRUE(screen::Holds(c, row, 74, Nul(1), 0, 7)) << row;
  }
  // Only the odd rows 9 to 19 carry text; the even rows between them stay solid field, 66 cells
  // wide.
  for (int row : {8, 10, 12, 14, 16, 18, 20})
    EXPECT_TRUE(screen::Holds(c, row, 8, Cells(219, 66), 0, 7)) << row;
  // The heading over its star line.
  EXPECT_TRUE(screen::Holds(c, 9, 8, Cells(219, 21), 0, 7));
  // The heading's parts must fill the field's width exactly: 21 blocks, "* ", 20 letters and
  // blanks, " *" and 21 blocks make 66.
  EXPECT_TRUE(screen::Holds(c, 9, 29, "* ", 15, 0));
  EXPECT_TRUE(screen::Holds(c, 9, 31, "PERSONAL ASSETS MENU", 4, 0));
  EXPECT_TRUE(screen::Holds(c, 9, 51, " *", 15, 0));
  EXPECT_TRUE(screen::Holds(c, 9, 53, Cells(219, 21), 0, 7));
  // The items: key bright white, "-" red, text white, the field between.
  struct Item {
    int row;
    int column;
    const char* key;
    int dash;
    int textColumn;
    const char* text;
  };
  // Two columns of five items. A one-letter key leaves a field cell before its dash, as at column
  // 12; ESC starts one column further left, at 43, and runs right up to the dash at 46.
  const Item items[] = {
      {11, 11, "A", 13, 15, "AVAILABLE CASH ON HAND"},
      {13, 11, "B", 13, 15, "MARKETABLE SECURITIES"},
      {15, 11, "C", 13, 15, "CLOSELY HELD SECURITIES"},
      {17, 11, "D", 13, 15, "REAL ESTATE HOLDINGS"},
      {19, 11, "E", 13, 15, "RENTAL PROPERTIES"},
      {11, 44, "F", 46, 48, "ACCOUNTS, LOANS & NOTES"},
      {13, 44, "G", 46, 48, "VEHICLES & BOATS"},
      {15, 44, "H", 46, 48, "LIFE INS CASH VALUES"},
      {17, 44, "I", 46, 48, "MISCELLANEOUS PROPERTY"},
      {19, 43, "ESC", 46, 48, "RETURN TO MAIN MENU"},
  };
  // Which cells of rows 11 to 19 the items take; the rest is the field.
  bool taken[26][81] = {};
  // Each item is checked and its cells are marked as taken. The map is one larger than the screen
  // in both directions, so rows and columns counted from 1 index it directly.
  for (const Item& item : items) {
    SCOPED_TRACE(item.key);
    const std::string key = item.key, text = item.text;
    EXPECT_TRUE(screen::Holds(c, item.row, item.column, key, 15, 0));
    EXPECT_TRUE(screen::Holds(c, item.row, item.dash, "-", 4, 0));
    EXPECT_TRUE(screen::Holds(c, item.row, item.textColumn, text, 7, 0));
    for (std::size_t i = 0; i < key.size(); ++i) taken[item.row][item.column + i] = true;
    taken[item.row][item.dash] = true;
    // Blanks inside a text are marked too, because the text is written whole and they show as
    // black cells, not as field blocks.
    for (std::size_t i = 0; i < text.size(); ++i) taken[item.row][item.textColumn + i] = true;
  }
  for (int row = 11; row <= 19; ++row) {
    for (int col = 8; col <= 73; ++col) {
      // Every cell that no item claimed must still be a field block. For item A that means columns
      // 12 and 14 as well as everything after its text, so a stray blank around a dash is caught.
      if (!taken[row][col]) {
        EXPECT_TRUE(screen::Holds(c, row, col, "\xDB", 0, 7)) << row;
      }
    }
  }
}

// --- DrawBox

TEST(DrawBox, PanelOfHeightTwentyOneWithShadow) {
  headless::Run run;
  frame::Frame f{run.rt(), 4, {}};
  // The arguments run: row, column, width, height, box colours, shadow colours, line style, shadow
  // on or off, shadow character. The height includes the shadow's row: from row 4, a height of 21
  // ends at row 24, with the box itself on rows 4 to 23.
  frame::DrawBox(f, 4, 6, 70, 21, 0, 7, 0, 0, 1, 1, 4);
  const auto& c = run.screen();
  EXPECT_TRUE(screen::Holds(c, 3, 1, std::string(80, ' '), 7, 0));
  EXPECT_TRUE(screen::Holds(c, 4, 6, "\xDA" + Cells(196, 68) + "\xBF", 0, 7));
  for (int row = 5; row <= 22; ++row)
    EXPECT_TRUE(screen::Holds(c, row, 6, "\xB3" + Nul(68) + "\xB3", 0, 7)) << row;
  EXPECT_TRUE(screen::Holds(c, 23, 6, "\xC0" + Cells(196, 68) + "\xD9", 0, 7));
  // The top right stays clear, since the shadow begins one row below the box.
  EXPECT_TRUE(screen::Holds(c, 4, 76, "  ", 7, 0));
  for (int row = 5; row <= 23; ++row) EXPECT_TRUE(screen::Holds(c, row, 76, Cells(219, 2), 0, 0));
  EXPECT_TRUE(screen::Holds(c, 24, 1, std::string(7, ' '), 7, 0));
  // The bottom shadow is as wide as the box but two columns further right: 70 cells from column 8
  // to 77, meeting the side shadow at columns 76 and 77.
  EXPECT_TRUE(screen::Holds(c, 24, 8, Cells(219, 70), 0, 0));
  EXPECT_TRUE(screen::Holds(c, 24, 78, "   ", 7, 0));
  EXPECT_TRUE(screen::Holds(c, 25, 1, std::string(80, ' '), 7, 0));
  for (int row = 4; row <= 23; ++row)
    EXPECT_TRUE(screen::Holds(c, row, 1, std::string(5, ' '), 7, 0)) << row;
}

TEST(DrawBox, WithoutShadowTheLastRowOfTheHeightIsLeftAsItWas) {
  headless::Run run;
  frame::Frame f{run.rt(), 4, {}};
  // Row 24 gets text in colours of its own beforehand, so any write to it would show, even one of
  // plain blanks.
  run.rt().ConsoleSetCursor(24, 1);
  run.rt().ConsoleSetColours(3, 5);
  run.rt().ConsoleWrite(std::string(80, 'x'));
  // The same box with the shadow turned off. The height stays 21 and the box still ends on row 23;
  // it does not grow into the row kept for the shadow.
  frame::DrawBox(f, 4, 6, 70, 21, 0, 7, 0, 0, 1, 0, 4);
  const auto& c = run.screen();
  EXPECT_TRUE(screen::Holds(c, 23, 6, "\xC0" + Cells(196, 68) + "\xD9", 0, 7));
  EXPECT_TRUE(screen::Holds(c, 24, 1, std::string(80, 'x'), 3, 5));
  for (int row = 4; row <= 23; ++row)
    EXPECT_TRUE(screen::Holds(c, row, 76, std::string(5, ' '), 7, 0)) << row;
}

TEST(DrawBox, LineStyleTwoIsDoubleEveryOtherSingle) {
  struct Case {
    int style;
    std::string top, inside, bottom;
  };
  const std::string singleTop = "\xDA" + Cells(196, 4) + "\xBF";
  const std::string singleInside = "\xB3" + Nul(4) + "\xB3";
  const std::string singleBottom = "\xC0" + Cells(196, 4) + "\xD9";
  // Only 2 gives double lines. Values outside the expected ones, 0, 3 and -2, fall back to single
  // lines instead of failing.
  for (const Case& k : {Case{2, "\xC9" + Cells(205, 4) + "\xBB", "\xBA" + Nul(4) + "\xBA",
                             "\xC8" + Cells(205, 4) + "\xBC"},
                        Case{1, singleTop, singleInside, singleBottom},
                        Case{0, singleTop, singleInside, singleBottom},
                        Case{3, singleTop, singleInside, singleBottom},
                        Case{-2, singleTop, singleInside, singleBottom}}) {
    SCOPED_TRACE(k.style);
    headless::Run run;
    frame::Frame f{run.rt(), 4, {}};
    // Width 6 counts both sides, so 4 cells lie inside; height 5 gives a box of rows 10 to 13. Row
    // 14 and the two columns to the right must stay untouched because the shadow is off.
    frame::DrawBox(f, 10, 20, 6, 5, 14, 1, 0, 0, k.style, 0, 0);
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
  struct Case {
    int number;
    int code;
  };
  // Numbers 1 to 3 go from the darkest shade to the lightest, so the codes fall from 178 to 176,
  // while 4 is the full block.
  for (const Case& k : {Case{1, 178}, Case{2, 177}, Case{3, 176}, Case{4, 219}}) {
    SCOPED_TRACE(k.number);
    headless::Run run;
    frame::Frame f{run.rt(), 4, {}};
    // The shadow gets colours 4 on 1, different from the box's 0 on 7, so a mix-up of the two
    // pairs would show.
    frame::DrawBox(f, 10, 20, 6, 5, 0, 7, 4, 1, 1, 1, k.number);
    const auto& c = run.screen();
    EXPECT_TRUE(screen::Holds(c, 10, 26, "  ", 7, 0));
    for (int row = 11; row <= 14; ++row)
      EXPECT_TRUE(screen::Holds(c, row, 26, Cells(k.code, 2), 4, 1)) << row;
    EXPECT_TRUE(screen::Holds(c, 14, 20, "  ", 7, 0));
    // The corner cells at columns 26 and 27 belong to both parts of the shadow: this row runs from
    // 22 to 27, six cells like the box, and columns 20, 21 and 28 stay clear.
    EXPECT_TRUE(screen::Holds(c, 14, 22, Cells(k.code, 6), 4, 1));
    EXPECT_TRUE(screen::Holds(c, 14, 28, " ", 7, 0));
  }
}

TEST(ClearWorkArea, BlanksTheWorkRowsAndTheMessageRow) {
  headless::Run run;
  frame::Frame f{run.rt(), 4, " 9:05 AM"};
  frame::DrawFormScreen(f);
  // Covers rows 8 to 22 from edge to edge, borders included, so that whatever is still an "x"
  // afterwards marks exactly where clearing stops.
  for (int row = 8; row <= 22; ++row) frame::WriteAt(f, row, 1, 14, 4, std::string(80, 'x'));
  frame::ClearWorkArea(f);
  const auto& c = run.screen();
  for (int row = 10; row <= 20; ++row) {
    EXPECT_TRUE(screen::Holds(c, row, 9, "x", 14, 4)) << row;
    // Clearing writes blanks, code 32, in columns 10 to 71, where a freshly drawn form has code 0.
    // A check with Nul would therefore fail after a clear although both look empty.
    EXPECT_TRUE(screen::Holds(c, row, 10, std::string(62, ' '), 7, 0)) << row;
    EXPECT_TRUE(screen::Holds(c, row, 72, "x", 14, 4)) << row;
  }
  // Row 8, the divider on row 9 and the frame's bottom on row 21 are left alone, so clearing does
  // not require the form to be drawn again.
  for (int row : {8, 9, 21})
    EXPECT_TRUE(screen::Holds(c, row, 1, std::string(80, 'x'), 14, 4)) << row;
  EXPECT_TRUE(screen::Holds(c, 22, 9, "x", 14, 4));
  // The message row is cleared in the panel's black on white, not in the work area's colours, or a
  // dark bar would remain on the panel.
  EXPECT_TRUE(screen::Holds(c, 22, 10, std::string(62, ' '), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 22, 72, "x", 14, 4));
}

}  // namespace
