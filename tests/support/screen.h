#pragma once
// Reading the screen in tests: rows as text, cells with their colours, and
// whole-screen pictures compared with golden files.
#include <string>

#include <gtest/gtest.h>

#include "runtime/console.h"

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

// The whole screen: 25 rows of glyphs, then 25 rows with one legend letter a
// cell for its colours, the legend spelled out as "letter=fg/bg".
std::string Picture(const runtime::Console& c);

// Compares the screen with tests/golden/<name>.txt; with UPDATE_GOLDEN=1 in
// the environment the file is written instead.
::testing::AssertionResult MatchesGolden(const runtime::Console& c, const std::string& name);

}  // namespace screen
