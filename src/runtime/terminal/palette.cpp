#include "runtime/terminal/palette.h"

#include <algorithm>

#include <climits>
#include <cwchar>

#include "runtime/cp437.h"

namespace runtime::terminal {

int TerminalColour(int pcColour) {
  // The PC counts blue, green, red; the terminal red, green, blue.
  static constexpr int kColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kColour[pcColour & 7];
}

ColourDepth DepthFor(int colours) {
  if (colours >= 16) return ColourDepth::Sixteen;
  if (colours >= 8) return ColourDepth::Eight;
  return ColourDepth::None;
}

CellLook LookOf(std::uint8_t attribute, ColourDepth depth) {
  const int foreground = attribute & 15;
  const int background = BackgroundOf(attribute);
  CellLook look;
  look.blink = (attribute & 0x80) != 0;
  switch (depth) {
    case ColourDepth::Sixteen:
      look.foreground = TerminalColour(foreground) + (foreground & 8);
      look.background = TerminalColour(background);
      break;
    case ColourDepth::Eight:
      look.foreground = TerminalColour(foreground);
      look.background = TerminalColour(background);
      look.bold = (foreground & 8) != 0;
      break;
    case ColourDepth::None:
      look.bold = (foreground & 8) != 0;
      look.reverse = background != 0;
      look.blank = (foreground & 7) == background && !look.bold;
      break;
  }
  return look;
}

namespace {

// The whole look at once, every attribute reset first.
void AppendSgr(std::string& out, std::uint8_t attribute, ColourDepth depth) {
  const CellLook look = LookOf(attribute, depth);
  out += "\x1b[0";
  if (look.blink) out += ";5";
  if (look.bold) out += ";1";
  if (look.reverse) out += ";7";
  if (look.foreground >= 0)
    out += ";" + std::to_string(look.foreground < 8 ? 30 + look.foreground
                                                    : 90 + look.foreground - 8);
  if (look.background >= 0) out += ";" + std::to_string(40 + look.background);
  out += 'm';
}

}  // namespace

void AppendLocaleChar(std::string& out, char32_t c) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  const std::size_t n = std::wcrtomb(bytes, static_cast<wchar_t>(c), &state);
  if (n == static_cast<std::size_t>(-1)) {
    out += '?';
  } else {
    out.append(bytes, n);
  }
}

std::string ScreenText(const Console::Grid& grid, ColourDepth depth, bool utf8, int windowRows,
                       int windowColumns) {
  std::string out;
  // The last row is left to the shell's prompt: printed with its line end it
  // would scroll a terminal of 25 rows by one, and the first rows, where the
  // error screen stands, would go out of view. A smaller window gets as much
  // of each row as it holds, so that no row runs over into the next.
  const int rows = std::min<int>(static_cast<int>(grid.size()), windowRows) - 1;
  const int columns = std::min<int>(kColumns, windowColumns);
  for (int r = 0; r < rows; ++r) {
    const auto& row = grid[static_cast<std::size_t>(r)];
    int current = -1;
    for (int c = 0; c < columns; ++c) {
      const Cell& cell = row[static_cast<std::size_t>(c)];
      if (cell.attribute != current) {
        current = cell.attribute;
        AppendSgr(out, cell.attribute, depth);
      }
      const char32_t glyph = Cp437ToUnicode(cell.code);
      if (utf8) {
        AppendUtf8(out, glyph);
      } else {
        AppendLocaleChar(out, glyph);
      }
    }
    // Reset before the line end, so that no colour runs on to the margin.
    out += "\x1b[0m\n";
  }
  return out;
}

}  // namespace runtime::terminal
