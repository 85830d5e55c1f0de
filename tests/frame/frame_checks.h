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
// The blank cells of the colour rows are left out: the divider on row 9
// and the message row 22 are the screens' own too.
inline void CheckPanelAndHead(const runtime::Console& c, int fill, const std::string& date,
                              const std::string& clock, bool workInside) {
  using screen::Times;
  const std::string row5 = "▓▓▓▓▓│··" + date + Times("·", 18 - static_cast<int>(date.size())) +
                           "│·████████████████████████·│··········" + clock +
                           Times("·", 10 - static_cast<int>(clock.size())) + "│██▓▓▓";
  static const std::string kWorkInside =
      "fffffwwwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbwwwkkfff";
  static const std::string kWorkInsideLeftOut =
      "fffffwwwb                                                              bwwwkkfff";
  const ::testing::AssertionResult screenIs = screen::RegionIs(
      c, {1, 1},
      {
      "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓",
      "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓┌──────────────────────────┐▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓",
      "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓│·████████████████████████·│▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓",
      "▓▓▓▓▓┌────────────────────│·███QUORVELLADINSTROMA███·│────────────────────┐▓▓▓▓▓",
      row5,
      "▓▓▓▓▓│····················└──────────────────────────┘····················│██▓▓▓",
      "▓▓▓▓▓│··┌──────────────────────────────────────────────────────────────┐··│██▓▓▓",
      "▓▓▓▓▓│··│······························································│··│██▓▓▓",
      "▓▓▓▓▓│··                                                                ··│██▓▓▓",
      "▓▓▓▓▓│··│                                                              │··│██▓▓▓",
      "▓▓▓▓▓│··│                                                              │··│██▓▓▓",
      "▓▓▓▓▓│··│                                                              │··│██▓▓▓",
      "▓▓▓▓▓│··│                                                              │··│██▓▓▓",
      "▓▓▓▓▓│··│                                                              │··│██▓▓▓",
      "▓▓▓▓▓│··│                                                              │··│██▓▓▓",
      "▓▓▓▓▓│··│                                                              │··│██▓▓▓",
      "▓▓▓▓▓│··│                                                              │··│██▓▓▓",
      "▓▓▓▓▓│··│                                                              │··│██▓▓▓",
      "▓▓▓▓▓│··│                                                              │··│██▓▓▓",
      "▓▓▓▓▓│··│                                                              │··│██▓▓▓",
      "▓▓▓▓▓│··└──────────────────────────────────────────────────────────────┘··│██▓▓▓",
      "▓▓▓▓▓│                                                                    │██▓▓▓",
      "▓▓▓▓▓└────────────────────────────────────────────────────────────────────┘██▓▓▓",
      "▓▓▓▓▓▓▓██████████████████████████████████████████████████████████████████████▓▓▓",
      "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓",
      },
      {
      "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
      "ffffffffffffffffffffffffffwwwwwwwwwwwwwwwwwwwwwwwwwwwwffffffffffffffffffffffffff",
      "ffffffffffffffffffffffffffwwwwwwwwwwwwwwwwwwwwwwwwwwwwffffffffffffffffffffffffff",
      "fffffwwwwwwwwwwwwwwwwwwwwwwwwwwbbbbbbbbbbbbbbbbbbwwwwwwwwwwwwwwwwwwwwwwwwwwfffff",
      "fffffwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkkfff",
      "fffffwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkkfff",
      "fffffwwwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbwwwkkfff",
      workInside ? kWorkInside : kWorkInsideLeftOut,
      "fffffwww                                                                wwwkkfff",
      "fffffwwwb                                                              bwwwkkfff",
      "fffffwwwb                                                              bwwwkkfff",
      "fffffwwwb                                                              bwwwkkfff",
      "fffffwwwb                                                              bwwwkkfff",
      "fffffwwwb                                                              bwwwkkfff",
      "fffffwwwb                                                              bwwwkkfff",
      "fffffwwwb                                                              bwwwkkfff",
      "fffffwwwb                                                              bwwwkkfff",
      "fffffwwwb                                                              bwwwkkfff",
      "fffffwwwb                                                              bwwwkkfff",
      "fffffwwwb                                                              bwwwkkfff",
      "fffffwwwbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbwwwkkfff",
      "fffffw                                                                    wkkfff",
      "fffffwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwkkfff",
      "fffffffkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkfff",
      "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
      },
      {{'f', {0, fill}}, {'w', frame::kBlackOnWhite}, {'k', {0, 0}}, {'b', frame::kBrightOnBlack}});
  EXPECT_TRUE(screenIs);
}

}  // namespace frametest
