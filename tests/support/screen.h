#pragma once
// Reading the screen in tests: rows as text, cells with their colours,
// pictures of a region, and whole-screen pictures compared with golden files.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "frame/frame.h"
#include "runtime/console.h"
#include "support/cells.h"

namespace screen {

// The glyphs of a row (or part of it) as UTF-8, code 0 shown blank.
std::string Text(const runtime::Console& c, int row, int column = 1, int length = 80);
// The code-page-437 bytes of a part of a row.
std::string Bytes(const runtime::Console& c, int row, int column, int length);
// "fg/bg" of a cell, e.g. "4/7"; blinking foregrounds count 16 more.
std::string Colour(const runtime::Console& c, int row, int column);

// Checks that the cells from (row, column) hold exactly `text` (code-page-437
// bytes) in the colours fg/bg.
::testing::AssertionResult Holds(const runtime::Console& c, int row, int column,
                                 const std::string& text, int foreground, int background);

// A prompt on row 22 from `column`: black on white, each "=" red on white.
::testing::AssertionResult PromptHolds(const runtime::Console& c, const std::string& text,
                                       int column = 10);

// The letters of a picture's colour rows and the colours each stands for.
using Legend = std::map<char, frame::Ink>;

// Checks the rectangle of the screen from `at` against a picture: `glyphs`
// are its rows as UTF-8, one character a cell (the code-page-437 glyph, and
// "·" for a code-0 cell, so that code 250 cannot be drawn), `colours` the
// same rows with one legend letter a cell. A blank letter leaves its cell
// out of the check. A failure prints the picture wanted beside the one the
// screen holds, rows that differ marked with ">".
::testing::AssertionResult RegionIs(const runtime::Console& c, frame::Position at,
                                    const std::vector<std::string>& glyphs,
                                    const std::vector<std::string>& colours, const Legend& legend);
// The same with one colour for every cell.
::testing::AssertionResult RegionIs(const runtime::Console& c, frame::Position at,
                                    const std::vector<std::string>& glyphs, frame::Ink ink);

// `count` times one UTF-8 glyph, to build a picture's rows.
std::string Times(std::string_view glyph, int count);

// The error screen with its number, over whatever the screen showed.
void CheckErrorScreen(const runtime::Console& c, int number);

// The whole screen: 25 rows of glyphs, then 25 rows with one legend letter a
// cell for its colours, the legend spelled out as "letter=fg/bg".
std::string Picture(const runtime::Console& c);

// Compares the screen with tests/golden/<name>.txt; with UPDATE_GOLDEN=1 in
// the environment the file is written instead.
::testing::AssertionResult MatchesGolden(const runtime::Console& c, const std::string& name);

// A label of a form, written in red; once the amounts are shown, the "$"
// that ends a label is the amount layout's, in white.
struct LabelAt {
  int row;
  int column;
  std::string text;
};
void CheckLabels(const runtime::Console& c, const std::vector<LabelAt>& labels,
                 bool amountsShown);

}  // namespace screen
