#pragma once
// Shared pieces of the tests of the liability list programs: a program of
// the suite run headless, and the checks of the parts of a form screen that
// every liability form has.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "programs/registry.h"
#include "support/cells.h"
#include "support/headless.h"
#include "support/screen.h"

namespace liabtest {

using screen::Blanks;
using screen::Cells;
using screen::Nul;
inline std::string Underscores(int count) { return Cells('_', count); }

inline const std::string kEntryPrompt =
    "L = LIST ANOTHER   C = CORRECT INFORMATION   F = FINISHED HERE";
inline const std::string kChangePrompt =
    "  SPACE BAR = REVIEW ANOTHER         C = CORRECT INFORMATION  ";
inline const std::string kNote = "AMOUNTS ARE TO BE ENTERED AS WHOLE DOLLARS";

// Runs the suite's program of that name as its main() does.
inline void StartProgram(headless::Run& run, const std::string& name) {
  run.Start([name](runtime::Runtime& rt) { programs::ProgramNamed(name).Run(rt); });
}

// The typed values of one record, one entry per typed field in order.
using Typed = std::vector<std::string>;
inline headless::Platform& TypeRecord(headless::Platform& platform, const Typed& record) {
  for (const std::string& entry : record) platform.Line(entry);
  return platform;
}

struct Band {
  std::string starLine;
  int starColumn;
  std::string title;
  int titleColumn;
};

// The title band on row 8 and nothing else there: the liability forms blank
// nothing before it.
inline void CheckTitleBand(const runtime::Console& c, const Band& b) {
  EXPECT_TRUE(screen::Holds(c, 8, 10, Nul(b.starColumn - 10), 15, 0));
  EXPECT_TRUE(screen::Holds(c, 8, b.starColumn, "* ", 15, 0));
  EXPECT_TRUE(screen::Holds(c, 8, b.titleColumn, b.title, 4, 0));
  const int end = b.starColumn + static_cast<int>(b.starLine.size());
  EXPECT_EQ(b.titleColumn + static_cast<int>(b.title.size()), end - 2);
  EXPECT_TRUE(screen::Holds(c, 8, end - 2, " *", 15, 0));
  EXPECT_TRUE(screen::Holds(c, 8, end, Nul(72 - end), 15, 0));
}

using screen::CheckLabels;
using screen::LabelAt;

inline void CheckBlueBackdrop(const runtime::Console& c) {
  EXPECT_TRUE(screen::Holds(c, 1, 1, Cells(178, 80), 0, 1));
  EXPECT_TRUE(screen::Holds(c, 25, 1, Cells(178, 80), 0, 1));
  EXPECT_TRUE(screen::Holds(c, 4, 32, "QUORVELLADINSTROMA", 15, 0));
}

// The note on amounts between its blinking stars, nothing blanked around it.
inline void CheckNoteLine(const runtime::Console& c) {
  EXPECT_TRUE(screen::Holds(c, 22, 18, "* ", 20, 7));
  EXPECT_TRUE(screen::Holds(c, 22, 20, kNote, 0, 7));
  EXPECT_TRUE(screen::Holds(c, 22, 62, " *", 20, 7));
}

// A date's third and sixth cells show a red "-" whatever it holds there.
inline void CheckDate(const runtime::Console& c, int row, const std::string& first2,
                      const std::string& middle2, const std::string& last2) {
  EXPECT_TRUE(screen::Holds(c, row, 30, first2, 7, 0));
  EXPECT_TRUE(screen::Holds(c, row, 32, "-", 4, 0));
  EXPECT_TRUE(screen::Holds(c, row, 33, middle2, 7, 0));
  EXPECT_TRUE(screen::Holds(c, row, 35, "-", 4, 0));
  EXPECT_TRUE(screen::Holds(c, row, 36, last2, 7, 0));
}

// The action menu with the category's title, drawn again.
inline void CheckMenuIsBack(const runtime::Console& c, const std::string& program) {
  const frame::CategoryRow& row = programs::ProgramNamed(program).row;
  EXPECT_TRUE(screen::Holds(c, 1, 1, Cells(178, 80), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 10, row.TitleColumn, row.CategoryTitle, 4, 7));
  EXPECT_EQ(screen::Text(c, 12, 29, 22), "A  - ENTER INFORMATION");
}

}  // namespace liabtest
