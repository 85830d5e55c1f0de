#pragma once
// Shared pieces of the frame tests: a category program with forms of the
// test's own, the check of the panel and title head that the form backdrop
// and the action menu share, and the helpers of tests/support by their short
// names.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/category_shell.h"
#include "programs/registry.h"
#include "support/headless.h"
#include "support/screen.h"
#include "support/signals.h"

namespace frametest {

using headless::Alarms;
using screen::Cells;
using screen::Nul;

// A screen picture without the glyph and colour lines of one row.
inline std::string PictureBesideRow(const std::string& picture, int row) {
  std::string out;
  std::size_t begin = 0;
  for (int line = 1; begin < picture.size(); ++line) {
    std::size_t end = picture.find('\n', begin);
    if (end == std::string::npos) end = picture.size();
    // Lines 1 to 25 are the glyphs, 26 the legend, 27 to 51 the colours.
    if (line != row && line != row + 26) out += picture.substr(begin, end - begin + 1);
    begin = end + 1;
  }
  return out;
}

// The parameters of a category program of the suite (its row and its data
// file), for the tests to give it forms of their own.
inline frame::CategoryParameters Parameters(const std::string& name) {
  return programs::ProgramNamed(name).Parameters();
}

// A category program's row with forms that only note their calls; a test
// gives them more to do through `onEntry` and `onReview`.
struct Program {
  explicit Program(const std::string& name) : parameters(Parameters(name)) {
    parameters.EntryFormModule = [this](frame::Frame& f, std::string_view mode) {
      calls.push_back("entry:" + std::string(mode));
      if (onEntry) onEntry(f, mode);
    };
    parameters.ReviewFormModule = [this](frame::Frame& f) {
      calls.push_back("review");
      if (onReview) onReview(f);
    };
  }
  void Start(headless::Run& run) {
    run.Start([this](runtime::Runtime& rt) { frame::CategoryShell(rt, parameters); });
  }

  frame::CategoryParameters parameters;
  std::vector<std::string> calls;
  std::function<void(frame::Frame&, std::string_view)> onEntry;
  std::function<void(frame::Frame&)> onReview;
};

// The shaded fill, the white panel with its black shadow, the title frame
// with its bar and "QUORVELLADINSTROMA", the date at (5, 9), the clock text
// at (5, 65) and the work frame of rows 7 to 21 (its inside rows 8 to 20
// only where `workInside` holds; the screens draw their own things there).
inline void CheckPanelAndHead(const runtime::Console& c, int fill, const std::string& date,
                              const std::string& clock, bool workInside) {
  const std::string shade = Cells(178, 80);
  // Shaded fill where nothing covers it.
  EXPECT_TRUE(screen::Holds(c, 1, 1, shade, 0, fill));
  EXPECT_TRUE(screen::Holds(c, 25, 1, shade, 0, fill));
  for (int row = 2; row <= 3; ++row) {
    EXPECT_TRUE(screen::Holds(c, row, 1, Cells(178, 26), 0, fill));
    EXPECT_TRUE(screen::Holds(c, row, 55, Cells(178, 26), 0, fill));
  }
  EXPECT_TRUE(screen::Holds(c, 4, 76, Cells(178, 5), 0, fill));  // the shadow starts on row 5
  for (int row = 4; row <= 24; ++row) {
    EXPECT_TRUE(screen::Holds(c, row, 1, Cells(178, row == 24 ? 7 : 5), 0, fill)) << row;
    EXPECT_TRUE(screen::Holds(c, row, 78, Cells(178, 3), 0, fill)) << row;
  }
  // The panel: rows 4 to 23, columns 6 to 75, single black lines on white.
  EXPECT_TRUE(screen::Holds(c, 4, 6, "\xDA" + Cells(196, 20), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 4, 55, Cells(196, 20) + "\xBF", 0, 7));
  for (int row = 5; row <= 22; ++row) {
    EXPECT_TRUE(screen::Holds(c, row, 6, "\xB3", 0, 7)) << row;
    EXPECT_TRUE(screen::Holds(c, row, 75, "\xB3", 0, 7)) << row;
  }
  EXPECT_TRUE(screen::Holds(c, 5, 7, Nul(2), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 5, 20, Nul(7), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 5, 55, Nul(10), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 5, 73, Nul(2), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 6, 7, Nul(20), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 6, 55, Nul(20), 0, 7));
  for (int row = 7; row <= 21; ++row) {
    EXPECT_TRUE(screen::Holds(c, row, 7, Nul(2), 0, 7)) << row;
    EXPECT_TRUE(screen::Holds(c, row, 73, Nul(2), 0, 7)) << row;
  }
  EXPECT_TRUE(screen::Holds(c, 23, 6, "\xC0" + Cells(196, 68) + "\xD9", 0, 7));
  // Its shadow: full blocks in black on columns 76 and 77 of rows 5 to 24
  // and on row 24 from column 8 to 76.
  for (int row = 5; row <= 23; ++row) EXPECT_TRUE(screen::Holds(c, row, 76, Cells(219, 2), 0, 0));
  EXPECT_TRUE(screen::Holds(c, 24, 8, Cells(219, 70), 0, 0));
  // The title frame: rows 2 to 6, columns 27 to 54, with its black bar of
  // rows 3 to 5, columns 29 to 52, and the suite's name in bright white.
  EXPECT_TRUE(screen::Holds(c, 2, 27, "\xDA" + Cells(196, 26) + "\xBF", 0, 7));
  for (int row = 3; row <= 5; ++row) {
    EXPECT_TRUE(screen::Holds(c, row, 27, "\xB3" + Nul(1), 0, 7)) << row;
    EXPECT_TRUE(screen::Holds(c, row, 53, Nul(1) + "\xB3", 0, 7)) << row;
  }
  EXPECT_TRUE(screen::Holds(c, 3, 29, Cells(219, 24), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 4, 29, Cells(219, 3), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 4, 32, "QUORVELLADINSTROMA", 15, 0));
  EXPECT_TRUE(screen::Holds(c, 4, 50, Cells(219, 3), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 5, 29, Cells(219, 24), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 6, 27, "\xC0" + Cells(196, 26) + "\xD9", 0, 7));
  // Date and clock line in black on white.
  EXPECT_TRUE(screen::Holds(c, 5, 9, date, 0, 7));
  EXPECT_TRUE(screen::Holds(c, 5, 65, clock + Nul(8 - static_cast<int>(clock.size())), 0, 7));
  // The work frame: rows 7 to 21, columns 9 to 72, bright white on black.
  EXPECT_TRUE(screen::Holds(c, 7, 9, "\xDA" + Cells(196, 62) + "\xBF", 15, 0));
  for (int row = 8; row <= 20; ++row) {
    if (row == 9) continue;  // the form screen draws its divider there
    EXPECT_TRUE(screen::Holds(c, row, 9, "\xB3", 15, 0)) << row;
    EXPECT_TRUE(screen::Holds(c, row, 72, "\xB3", 15, 0)) << row;
  }
  if (workInside) {
    EXPECT_TRUE(screen::Holds(c, 8, 10, Nul(62), 15, 0));
  }
  EXPECT_TRUE(screen::Holds(c, 21, 9, "\xC0" + Cells(196, 62) + "\xD9", 15, 0));
}

}  // namespace frametest
