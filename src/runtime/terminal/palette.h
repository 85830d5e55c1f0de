#pragma once
// The PC's text colours on a terminal, and the last screen as plain
// terminal text.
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

// How many of the PC's colours a terminal of `colours` colours shows as
// colours (0: none).
ColourDepth DepthFor(int colours);

// How a cell's attribute shows on a terminal of that depth: terminal colours
// (-1: none sent), and the attributes that stand in for what the colours
// cannot show.
struct CellLook {
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool blank = false;  // nothing of the glyph would show: a blank serves
  bool operator==(const CellLook&) const = default;
};
CellLook LookOf(std::uint8_t attribute, ColourDepth depth);

// Appends a glyph in the locale's characters ('?' for one it lacks).
void AppendLocaleChar(std::string& out, char32_t c);

// The screen as lines of text for the terminal's normal screen: UTF-8 when
// `utf8`, otherwise the characters of the locale in force ('?' for one it
// lacks); colours as SGR sequences, reset at every line end. The last row
// is left out, for the shell to write its prompt there.
std::string ScreenText(const Console::Grid& grid, ColourDepth depth, bool utf8,
                       int windowRows = kRows, int windowColumns = kColumns);

}  // namespace runtime::terminal
