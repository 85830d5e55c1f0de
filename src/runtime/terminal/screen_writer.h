#pragma once
// What the terminal is sent for the screen: the cells that changed since it
// was last shown, reached by the shortest cursor moves, with a colour change
// only where the colours in force are not those of the cell. The terminal's
// state (its cells, its cursor, its colours) is kept between two showings,
// so that an echoed character costs the character alone.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "runtime/console.h"
#include "runtime/terminal/palette.h"

namespace runtime::terminal {

// The terminal's own sequences, from its description.
struct Sequences {
  std::function<std::string(int row, int column)> move;  // counted from 0
  std::string home;  // the cursor to the top left; empty: by `move`
  std::string showCursor;
  std::string hideCursor;
  std::string reset;  // every attribute off, the default colours
  std::function<std::string(int colour)> foreground;  // empty function: none
  std::function<std::string(int colour)> background;
  std::string bold;
  std::string blink;
  std::string reverse;
  // Writing the last cell of the last row scrolls the screen (automatic
  // margins without the glitch that holds the cursor at the margin);
  // `marginsOff` and `marginsOn` turn them off for that cell, where the
  // terminal has them.
  bool lastCellScrolls = false;
  // Automatic margins that hold the cursor at the margin until the next
  // character, which then goes to the start of the next row.
  bool wrapsAtMargin = false;
  std::string marginsOff;
  std::string marginsOn;

  // The sequences of an ANSI terminal (xterm and its like).
  static Sequences Ansi();
};

class ScreenWriter {
 public:
  ScreenWriter(Sequences sequences, ColourDepth depth, bool utf8);

  // Appends to `out` what brings the terminal from what it shows to `grid`
  // with the cursor at (row, column), counted from 1. Rows outside `rows`
  // (bit r-1 for row r) are taken as unchanged once the terminal is known.
  void Update(const Console::Grid& grid, int row, int column, std::string& out,
              std::uint32_t rows = (1u << kRows) - 1);
  // The terminal was drawn on by others, or cleared: everything is sent anew.
  void Forget();
  // The terminal's attributes were just reset (by curses).
  void AttributesReset();
  // Curses set the terminal's colours to its default ones (as it rings the
  // bell); the other attributes stand.
  void DefaultColours();
  // Appends what shows or hides the cursor; nothing else changes.
  void ShowCursor(bool visible, std::string& out) const;
  // The window's size: the margins act only where the screen meets them.
  void WindowSize(int rows, int columns);
  // Appends the reset of every attribute.
  void Reset(std::string& out);
  // Appends a move of the cursor to (row, column), counted from 1.
  void MoveTo(int row, int column, std::string& out);

 private:
  using Look = CellLook;
  Look LookOf(std::uint8_t attribute) const { return terminal::LookOf(attribute, depth_); }
  // The look a cell needs, given the attributes in force.
  // `next`: the look of a later cell, for the colour this cell does not show.
  Look Needed(const Cell& cell, const Look* next) const;
  void SetLook(const Look& look, std::string& out);
  void Put(const Cell& cell, std::string& out, const Look* next);
  void Move(int row, int column, std::string& out);  // counted from 0

  Sequences seq_;
  ColourDepth depth_;
  bool utf8_;
  Console::Grid shown_{};
  bool known_ = false;
  int row_ = -1;  // the terminal's cursor, counted from 0; -1 unknown
  int column_ = -1;
  int wrapsTo_ = -1;  // the row a character goes to from the right margin
  bool atRightMargin_ = true;   // the window is as wide as the screen
  bool atBottomMargin_ = true;  // and as high
  std::optional<Look> look_;  // the attributes in force; none: unknown
};

}  // namespace runtime::terminal
