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

Palette::Palette(int colours, int colourPairs) {
  // Pair 0 is the terminal's own default colours, so every PC pair needs a
  // pair of its own from 1 on.
  if (colours >= 16 && colourPairs > 16 * 8) {
    depth_ = ColourDepth::Sixteen;
  } else if (colours >= 8 && colourPairs > 8 * 8) {
    depth_ = ColourDepth::Eight;
  } else if (colours >= 8 && colourPairs > 8 * 7) {
    depth_ = ColourDepth::Eight;
    sameColourBlank_ = true;
  } else {
    depth_ = ColourDepth::None;
  }
}

namespace {

int PairIndex(int foreground, int background, bool sameColourBlank) {
  if (!sameColourBlank) return 1 + background * 8 + foreground;
  // Seven pairs a background: every foreground but the background itself.
  return 1 + background * 7 + (foreground < background ? foreground : foreground - 1);
}

}  // namespace

std::vector<Palette::Pair> Palette::Pairs() const {
  std::vector<Pair> pairs;
  if (depth_ == ColourDepth::None) return pairs;
  const int foregrounds = depth_ == ColourDepth::Sixteen ? 16 : 8;
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < foregrounds; ++foreground) {
      short index;
      short colour = static_cast<short>(TerminalColour(foreground) + (foreground & 8));
      if (depth_ == ColourDepth::Sixteen) {
        index = static_cast<short>(1 + background * 16 + foreground);
      } else {
        if (sameColourBlank_ && foreground == background) continue;
        index = static_cast<short>(PairIndex(foreground, background, sameColourBlank_));
      }
      pairs.push_back({index, colour, static_cast<short>(TerminalColour(background))});
    }
  }
  return pairs;
}

CellLook Palette::LookOf(std::uint8_t attribute) const {
  const int foreground = attribute & 15;
  const int background = BackgroundOf(attribute);
  CellLook look;
  look.blink = (attribute & 0x80) != 0;
  switch (depth_) {
    case ColourDepth::Sixteen:
      look.pair = static_cast<short>(1 + background * 16 + foreground);
      break;
    case ColourDepth::Eight: {
      int base = foreground & 7;
      look.bold = (foreground & 8) != 0;
      if (sameColourBlank_ && base == background) {
        // Nothing of a glyph in its own background colour shows: a blank on
        // that background looks the same and needs no pair of its own.
        look.blank = !look.bold;
        base = background == 7 ? 0 : 7;
      }
      look.pair = static_cast<short>(PairIndex(base, background, sameColourBlank_));
      break;
    }
    case ColourDepth::None:
      look.bold = (foreground & 8) != 0;
      look.reverse = background != 0;
      look.blank = (foreground & 7) == background && !look.bold;
      break;
  }
  return look;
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
