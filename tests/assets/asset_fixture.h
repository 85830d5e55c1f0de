#pragma once
// Shared pieces of the LANDHOLM, MOTRIKEL and POLISURR tests: a program of
// the table run headless, typed records, and probes of the screens that all
// list forms share (title band, labels, limit box, end prompt, menu).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "programs/registry.h"
#include "rental_fixture.h"
#include "support/headless.h"
#include "support/screen.h"

namespace assettest {

using renttest::Alarm;
using renttest::Blanks;
using renttest::Cells;
using renttest::CheckErrorScreen;
using renttest::DeleteChirp;
using renttest::kChangePrompt;
using renttest::kCorrectPrompt;
using renttest::kEntryPrompt;
using renttest::kNote;
using renttest::kReviewPrompt;
using renttest::kShortBeep;
using renttest::Scribble;
using renttest::Then;

inline void StartProgram(headless::Run& run, const std::string& name) {
  run.Start([name](runtime::Runtime& rt) { programs::ProgramNamed(name).Run(rt); });
}

// The lines of one record, typed in the order of entry.
using Typed = std::vector<std::string>;
inline void TypeLines(headless::Platform& p, const Typed& lines) {
  for (const std::string& line : lines) p.Line(line);
}

using screen::CheckLabels;
using screen::LabelAt;

// Row 8 inside the work frame, columns 10 to 71: the backdrop's empty cells,
// the entry form's blanks where it has them, the star line and the title.
struct TitleBandAt {
  std::string title;
  int titleColumn;
  int starColumn;
  int starWidth;
  int blanksColumn;  // the entry form's blanks on row 8
  int blanks;
};
inline void CheckTitleBand(const runtime::Console& c, const TitleBandAt& t, bool entry) {
  for (int col = 10; col <= 71; ++col) {
    std::string want(1, '\0');
    int fg = 15;
    if (entry && col >= t.blanksColumn && col < t.blanksColumn + t.blanks) {
      want = " ";
      fg = 7;
    }
    if (col >= t.starColumn && col < t.starColumn + t.starWidth) {
      want = col == t.starColumn || col == t.starColumn + t.starWidth - 1 ? "*" : " ";
      fg = 15;
    }
    if (col >= t.titleColumn && col < t.titleColumn + static_cast<int>(t.title.size())) {
      want = t.title.substr(static_cast<std::size_t>(col - t.titleColumn), 1);
      fg = 4;
    }
    EXPECT_TRUE(screen::Holds(c, 8, col, want, fg, 0)) << "row 8, column " << col;
  }
}

// The end prompt of a review: the row blanked, blinking red stars at 29 and
// 52, the text at 31 with its "=" red.
inline void CheckEndPrompt(const runtime::Console& c) {
  EXPECT_TRUE(screen::Holds(c, 22, 10, Blanks(19), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 22, 29, "* ", 20, 7));
  EXPECT_TRUE(screen::PromptHolds(c, "ESC = RETURN TO MENU", 31));
  EXPECT_TRUE(screen::Holds(c, 22, 51, " *", 20, 7));
}

// The program's menu, with its title on row 10.
inline void CheckMenu(const runtime::Console& c, const std::string& title, int column) {
  EXPECT_TRUE(screen::Holds(c, 1, 1, Cells(178, 80), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 10, column, title, 4, 7));
}

// The date's third and sixth cells hold a red "-"; the others `text` in white.
inline void CheckDashedDate(const runtime::Console& c, int row, int column,
                            const std::string& text) {
  for (int i = 0; i < 8; ++i) {
    const bool dash = i == 2 || i == 5;
    EXPECT_TRUE(screen::Holds(c, row, column + i, dash ? "-" : text.substr(i, 1), dash ? 4 : 7, 0))
        << "date cell " << i;
  }
}

}  // namespace assettest
