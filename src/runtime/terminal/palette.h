#pragma once
// The PC's text colours on a terminal: the colour pairs to set up, the look
// of one cell's attribute, and the last screen as plain terminal text.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/console.h"

namespace runtime::terminal {

// The terminal colour (curses and ANSI numbering) of PC colour 0-7.
int TerminalColour(int pcColour);

enum class ColourDepth {
  None,     // no colours: bright as bold, a coloured background as reverse
  Eight,    // eight colours: bright foregrounds as bold
  Sixteen,  // sixteen colours and more: bright foregrounds as colours 8-15
};

struct CellLook {
  short pair = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool blank = false;  // show a blank in place of the glyph
};

class Palette {
 public:
  // What the terminal offers: its number of colours (0 for none) and of
  // colour pairs.
  Palette(int colours, int colourPairs);

  struct Pair {
    short pair;
    short foreground;
    short background;
  };
  // The colour pairs to set up, every one used by LookOf.
  std::vector<Pair> Pairs() const;
  CellLook LookOf(std::uint8_t attribute) const;
  ColourDepth depth() const { return depth_; }

 private:
  ColourDepth depth_;
  bool sameColourBlank_ = false;  // too few pairs: cells in one colour on itself show blank
};

// Appends a glyph in the locale's characters ('?' for one it lacks).
void AppendLocaleChar(std::string& out, char32_t c);

// The screen as lines of text for the terminal's normal screen: UTF-8 when
// `utf8`, otherwise the characters of the locale in force ('?' for one it
// lacks); colours as SGR sequences, reset at every line end. The last row
// is left out, for the shell to write its prompt there.
std::string ScreenText(const Console::Grid& grid, ColourDepth depth, bool utf8,
                       int windowRows = kRows, int windowColumns = kColumns);

}  // namespace runtime::terminal
