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

namespace {

void AppendSgr(std::string& out, std::uint8_t attribute, ColourDepth depth) {
  const int foreground = attribute & 15;
  const int background = BackgroundOf(attribute);
  out += "\x1b[0";
  if (attribute & 0x80) out += ";5";
  switch (depth) {
    case ColourDepth::Sixteen:
      out += ';';
      out += std::to_string((foreground & 8 ? 90 : 30) + TerminalColour(foreground));
      out += ';';
      out += std::to_string(40 + TerminalColour(background));
      break;
    case ColourDepth::Eight:
      if (foreground & 8) out += ";1";
      out += ';';
      out += std::to_string(30 + TerminalColour(foreground));
      out += ';';
      out += std::to_string(40 + TerminalColour(background));
      break;
    case ColourDepth::None:
      if (foreground & 8) out += ";1";
      if (background != 0) out += ";7";
      break;
  }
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
