/*
 * Turns cells of the console grid into text, colour strings and gtest results, reading the console
 * without changing it. Holds compares code-page bytes in one colour and carries the prompt,
 * error-screen and label checks. RegionIs compares a drawn UTF-8 picture and its colour letters
 * with a rectangle, and MatchesGolden compares the text from Picture with a stored file. Rows and
 * columns count from 1.
 */
#include "support/screen.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "runtime/cp437.h"

#ifndef SUITE_GOLDEN_DIR
#error "SUITE_GOLDEN_DIR must name the golden pictures folder"
#endif

namespace screen {

std::string Text(const runtime::Console& c, int row, int column, int length) {
  std::string out;
  // The length is clipped at the right edge: with 80 columns, column 78 and length 10 give three
  // cells.
  for (int col = column; col < column + length && col <= runtime::kColumns; ++col)
    runtime::AppendUtf8(out, runtime::Cp437ToUnicode(c.At(row, col).code));
  return out;
}

std::string Bytes(const runtime::Console& c, int row, int column, int length) {
  std::string out;
  for (int col = column; col < column + length && col <= runtime::kColumns; ++col)
    out += static_cast<char>(c.At(row, col).code);
  return out;
}

std::string Colour(const runtime::Console& c, int row, int column) {
  const auto a = c.At(row, column).attribute;
  return std::to_string(runtime::ForegroundOf(a)) + "/" + std::to_string(runtime::BackgroundOf(a));
}

::testing::AssertionResult Holds(const runtime::Console& c, int row, int column,
                                 const std::string& text, int foreground, int background) {
  const std::string want = std::to_string(foreground) + "/" + std::to_string(background);
  // Stops at the first cell that is wrong in code or colour. An empty text succeeds without
  // looking at a cell.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int col = column + static_cast<int>(i);
    if (col > runtime::kColumns)
      return ::testing::AssertionFailure() << "text runs past column 80 at row " << row;
    const auto& cell = c.At(row, col);
    // Goes through unsigned char because a plain char may be signed: a code such as 196 would then
    // be negative and never equal the cell's code.
    const auto code = static_cast<unsigned char>(text[i]);
    if (cell.code != code || Colour(c, row, col) != want) {
      return ::testing::AssertionFailure()
             << "at (" << row << "," << col << ") want '"
             << runtime::Cp437ToUtf8(std::string(1, text[i])) << "' " << want << ", have '"
             << runtime::Cp437ToUtf8(std::string(1, static_cast<char>(cell.code))) << "' "
             << Colour(c, row, col) << "; row reads: " << Text(c, row);
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult PromptHolds(const runtime::Console& c, const std::string& text,
                                       int column) {
  // One Holds call per character, since Holds takes a single colour for its whole text and the
  // foreground changes at each '='.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool hint = text[i] == '=';
    auto r = Holds(c, 22, column + static_cast<int>(i), std::string(1, text[i]), hint ? 4 : 0, 7);
    if (!r) return r;
  }
  return ::testing::AssertionSuccess();
}

namespace {

// The characters of a UTF-8 text; nothing when it is not UTF-8.
std::optional<std::u32string> Decode(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the number of bytes that follow: 110 one, 1110 two, 11110
    // three. A stray continuation byte matches none of these and yields -1.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    // A sequence cut off by the end of the text is refused here, so the loop below stays inside
    // the string.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) return std::nullopt;
    // The mask keeps the lead byte's payload bits: 5, 4 or 3 of them for one, two or three further
    // bytes. For C2 B7 that leaves 2, and (2 << 6) | 37 hex gives B7, the middle dot.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next >> 6) != 2) return std::nullopt;
      c = (c << 6) | (next & 0x3F);
    }
    out += c;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

constexpr char32_t kNulGlyph = U'\u00B7';  // "·" stands for a code-0 cell

// How a cell shows in a picture; code 250 shows as "¤", since its own glyph
// stands for code 0 here.
std::string Glyph(std::uint8_t code) {
  std::string out;
  runtime::AppendUtf8(out, code == 0 ? kNulGlyph : code == 250 ? U'\u00A4' : runtime::Cp437ToUnicode(code));
  return out;
}

std::string InkText(frame::Ink ink) {
  return std::to_string(ink.foreground) + "/" + std::to_string(ink.background);
}

std::uint8_t AttributeOf(frame::Ink ink) { return runtime::Attribute(ink.foreground, ink.background); }

// Pads a row of `cells` cells to `width` cells.
std::string Padded(const std::string& row, int cells, int width) {
  // The caller passes the cell count because row.size() counts bytes, and a box glyph takes
  // several. A row already wider than `width` gets no padding; without the clamp the negative
  // difference would become a huge size.
  return row + std::string(static_cast<std::size_t>(std::max(0, width - cells)), ' ');
}

}  // namespace

// Repeats a whole string, as a glyph may be several bytes long. A count of zero or less gives an
// empty text.
std::string Times(std::string_view glyph, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += glyph;
  return out;
}

::testing::AssertionResult RegionIs(const runtime::Console& c, frame::Position at,
                                    const std::vector<std::string>& glyphs,
                                    const std::vector<std::string>& colours, const Legend& legend) {
  // The picture itself is checked before any cell is read. The comparison further down relies on
  // this: it indexes both row lists together, looks letters up with at() and stays on the grid.
  if (glyphs.size() != colours.size())
    return ::testing::AssertionFailure() << "the picture has " << glyphs.size()
                                         << " rows of glyphs and " << colours.size()
                                         << " rows of colours";
  const int rows = static_cast<int>(glyphs.size());
  std::vector<std::u32string> want(glyphs.size());
  int width = 0;
  for (int r = 0; r < rows; ++r) {
    const auto decoded = Decode(glyphs[static_cast<std::size_t>(r)]);
    if (!decoded) return ::testing::AssertionFailure() << "picture row " << r + 1 << " is no UTF-8";
    want[static_cast<std::size_t>(r)] = *decoded;
    const int cells = static_cast<int>(decoded->size());
    // Glyphs are counted as decoded characters but colour letters as bytes, so each legend letter
    // must be a single byte.
    if (cells != static_cast<int>(colours[static_cast<std::size_t>(r)].size()))
      return ::testing::AssertionFailure()
             << "picture row " << r + 1 << " has " << cells << " glyphs and "
             << colours[static_cast<std::size_t>(r)].size() << " colour letters";
    // The last cell is at.column + cells - 1: ten cells from column 71 end exactly at column 80
    // and still fit.
    if (at.row + r > runtime::kRows || at.column + cells - 1 > runtime::kColumns || at.row < 1 ||
        at.column < 1)
      return ::testing::AssertionFailure() << "picture row " << r + 1 << " runs off the screen";
    width = std::max(width, cells);
    for (char letter : colours[static_cast<std::size_t>(r)])
      if (letter != ' ' && !legend.count(letter))
        return ::testing::AssertionFailure() << "colour letter '" << letter << "' is not in the legend";
  }

  // The screen's colours by the legend's letters, further ones by letters of
  // their own.
  std::map<std::uint8_t, char> letterOf;
  // emplace keeps the first entry, so when two letters share one ink the screen side shows the
  // lower letter. Rows are judged by attribute, so this marks no row as different.
  for (const auto& [letter, ink] : legend) letterOf.emplace(AttributeOf(ink), letter);
  std::map<char, std::uint8_t> extra;
  const std::string spare = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  // Gives an attribute outside the legend the next spare letter and remembers it in both maps, so
  // that the colour keeps its letter throughout the region and is explained after the legend. Once
  // the spare letters run out it shows as '?'.
  auto haveLetter = [&](std::uint8_t attribute) {
    if (auto it = letterOf.find(attribute); it != letterOf.end()) return it->second;
    for (char letter : spare)
      if (!legend.count(letter) && !extra.count(letter)) {
        extra.emplace(letter, attribute);
        letterOf.emplace(attribute, letter);
        return letter;
      }
    return '?';
  };

  std::vector<std::string> wantGlyphs, haveGlyphs, wantColours, haveColours;
  std::vector<bool> differs;
  bool any = false;
  for (int r = 0; r < rows; ++r) {
    const std::u32string& row = want[static_cast<std::size_t>(r)];
    const std::string& letters = colours[static_cast<std::size_t>(r)];
    std::string wg, hg, wc, hc;
    bool rowDiffers = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
      const runtime::Cell& cell = c.At(at.row + r, at.column + static_cast<int>(i));
      // Left-out cells are blank on both sides of the report. They are skipped before the
      // code-page lookup, so the glyph drawn there may be anything.
      if (letters[i] == ' ') {
        wg += ' ';
        hg += ' ';
        wc += ' ';
        hc += ' ';
        continue;
      }
      std::optional<std::uint8_t> code;
      // Tested before the code-page lookup, because the middle dot is also the glyph of code 250
      // and would otherwise be taken for that code.
      if (row[i] == kNulGlyph) {
        code = 0;
      } else {
        code = runtime::UnicodeToCp437(row[i]);
        if (!code) {
          std::string g;
          runtime::AppendUtf8(g, row[i]);
          return ::testing::AssertionFailure()
                 << "picture row " << r + 1 << " holds '" << g << "', which is not on the code page";
        }
      }
      runtime::AppendUtf8(wg, row[i]);
      hg += Glyph(cell.code);
      wc += letters[i];
      hc += haveLetter(cell.attribute);
      // Compares the whole attribute byte, so a wrong background or blink counts as much as a
      // wrong foreground.
      if (cell.code != *code || cell.attribute != AttributeOf(legend.at(letters[i])))
        rowDiffers = true;
    }
    any = any || rowDiffers;
    differs.push_back(rowDiffers);
    wantGlyphs.push_back(wg);
    haveGlyphs.push_back(hg);
    wantColours.push_back(wc);
    haveColours.push_back(hc);
  }
  if (!any) return ::testing::AssertionSuccess();

  std::ostringstream out;
  out << "the screen from (" << at.row << "," << at.column << ") differs from the picture"
      << " (rows marked >):\n";
  const int column = std::max(width, 4);
  auto block = [&](const char* title, const std::vector<std::string>& left,
                   const std::vector<std::string>& right) {
    out << "        " << Padded(std::string("want ") + title, 5 + static_cast<int>(std::string(title).size()), column)
        << " | have " << title << "\n";
    for (int r = 0; r < rows; ++r) {
      // Cells are counted by decoding again, since the byte length of a glyph row would put the
      // right-hand column out of line.
      const int cells = static_cast<int>(Decode(left[static_cast<std::size_t>(r)])->size());
      out << (differs[static_cast<std::size_t>(r)] ? "  > " : "    ");
      out << std::string(at.row + r < 10 ? 1 : 0, ' ') << at.row + r << "  "
          << Padded(left[static_cast<std::size_t>(r)], cells, column) << " | "
          << right[static_cast<std::size_t>(r)] << "\n";
    }
  };
  block("glyphs", wantGlyphs, haveGlyphs);
  block("colours", wantColours, haveColours);
  out << "legend:";
  for (const auto& [letter, ink] : legend) out << ' ' << letter << '=' << InkText(ink);
  if (!extra.empty()) {
    out << "; on the screen besides:";
    for (const auto& [letter, attribute] : extra)
      out << ' ' << letter << '=' << runtime::ForegroundOf(attribute) << '/'
          << runtime::BackgroundOf(attribute);
  }
  out << "; \u00B7 is a code-0 cell";
  return ::testing::AssertionFailure() << out.str();
}

::testing::AssertionResult RegionIs(const runtime::Console& c, frame::Position at,
                                    const std::vector<std::string>& glyphs, frame::Ink ink) {
  std::vector<std::string> colours;
  for (const std::string& row : glyphs) {
    const auto decoded = Decode(row);
    // A row that is not UTF-8 gets no letters; the call below decodes it first and reports that
    // error rather than a count mismatch. The letter is never blank, so spaces in the picture are
    // checked too.
    colours.emplace_back(decoded ? decoded->size() : 0, 'c');
  }
  return RegionIs(c, at, glyphs, colours, {{'c', ink}});
}

void CheckErrorScreen(const runtime::Console& c, int number) {
  EXPECT_TRUE(Holds(c, 1, 1, " SAVE THIS NUMBER -" + std::to_string(number), 14, 0));
  EXPECT_TRUE(Holds(c, 2, 1, " NOTIFY VELTRADO ", 14, 0));
  // The text before it fills columns 1 to 17, so the arrow follows directly at 18. Foreground 20
  // is colour 4 plus 16 for blinking.
  EXPECT_TRUE(Holds(c, 2, 18, "<---- ", 20, 0));
}

std::string Picture(const runtime::Console& c) {
  std::ostringstream out;
  // The closing bar makes trailing blanks visible. Code 0 and a space look alike here, whereas
  // RegionIs tells them apart.
  for (int row = 1; row <= runtime::kRows; ++row) out << Text(c, row) << "|\n";
  std::map<std::uint8_t, char> legend;
  std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::ostringstream colours;
  for (int row = 1; row <= runtime::kRows; ++row) {
    for (int col = 1; col <= runtime::kColumns; ++col) {
      const auto a = c.At(row, col).attribute;
      auto it = legend.find(a);
      if (it == legend.end()) {
        // Letters go out in order of first appearance, row by row from the top left: the first
        // attribute is 'a', the 27th 'A', and from the 63rd on '?'. A new colour early on the
        // screen therefore shifts the letters of later ones in a golden file.
        const char letter = legend.size() < letters.size() ? letters[legend.size()] : '?';
        it = legend.emplace(a, letter).first;
      }
      colours << it->second;
    }
    colours << "|\n";
  }
  out << "colours:";
  // Turned round so that the legend is printed in letter order instead of attribute order.
  std::map<char, std::uint8_t> byLetter;
  for (const auto& [a, letter] : legend) byLetter[letter] = a;
  for (const auto& [letter, a] : byLetter)
    out << ' ' << letter << '=' << runtime::ForegroundOf(a) << '/' << runtime::BackgroundOf(a);
  out << "\n" << colours.str();
  return out.str();
}

::testing::AssertionResult MatchesGolden(const runtime::Console& c, const std::string& name) {
  const std::string path = std::string(SUITE_GOLDEN_DIR) + "/" + name + ".txt";
  const std::string have = Picture(c);
  // Only the exact value "1" selects writing, and such a run compares nothing.
  if (const char* update = std::getenv("UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << have;
    return ::testing::AssertionSuccess();
  }
  // Read in binary, as it is written, so that line ends are not translated and the comparison is
  // byte for byte. A missing file is a failure that prints the present picture.
  std::ifstream in(path, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << "no golden picture " << path << "; have:\n" << have;
  std::stringstream want;
  want << in.rdbuf();
  if (want.str() == have) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "screen differs from " << path << "; have:\n" << have;
}

void CheckLabels(const runtime::Console& c, const std::vector<LabelAt>& labels,
                 bool amountsShown) {
  for (const LabelAt& l : labels) {
    // Each label needs at least one character, since back() is undefined on an empty string.
    const bool dollar = l.text.back() == '$';
    // With amounts shown, "TOTAL $" at column 5 is split: "TOTAL " is expected in red from column
    // 5 and the "$" in white at column 11. Otherwise the whole label is red.
    const std::string red = dollar && amountsShown ? l.text.substr(0, l.text.size() - 1) : l.text;
    EXPECT_TRUE(Holds(c, l.row, l.column, red, 4, 0)) << l.text;
    if (dollar && amountsShown) {
      EXPECT_TRUE(Holds(c, l.row, l.column + static_cast<int>(red.size()), "$", 7, 0)) << l.text;
    }
  }
}

}  // namespace screen
