/*
 * Turns console cells into strings and GoogleTest results, so that a failed check shows what the
 * screen held. Text, Bytes and Colour read cells by 1-based row and column; Holds compares cell by
 * cell and stops at the first mismatch, and PromptHolds calls it once per character. Picture
 * writes the whole grid as one string, which MatchesGolden compares byte for byte with a stored
 * file or saves as that file. No state is kept between calls.
 */
#include "support/screen.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "runtime/cp437.h"

#ifndef SUITE_GOLDEN_DIR
#error "SUITE_GOLDEN_DIR must name the golden pictures folder"
#endif

namespace screen {

std::string Text(const runtime::Console& c, int row, int column, int length) {
  std::string out;
  // Clipped at the right edge: column 78 with length 80 yields columns 78, 79 and 80 only.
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
  // An empty text succeeds without reading a cell.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int col = column + static_cast<int>(i);
    if (col > runtime::kColumns)
      return ::testing::AssertionFailure() << "text runs past column 80 at row " << row;
    const auto& cell = c.At(row, col);
    // Where plain char is signed, a byte such as 0xC4 would be negative and not match code 196,
    // hence the cast.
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
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool hint = text[i] == '=';
    // One character per call lets the colour change within the prompt; with column 10, text[3] is
    // checked at column 13.
    auto r = Holds(c, 22, column + static_cast<int>(i), std::string(1, text[i]), hint ? 4 : 0, 7);
    if (!r) return r;
  }
  return ::testing::AssertionSuccess();
}

std::string Picture(const runtime::Console& c) {
  std::ostringstream out;
  for (int row = 1; row <= runtime::kRows; ++row) out << Text(c, row) << "|\n";
  std::map<std::uint8_t, char> legend;
  std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::ostringstream colours;
  for (int row = 1; row <= runtime::kRows; ++row) {
    for (int col = 1; col <= runtime::kColumns; ++col) {
      const auto a = c.At(row, col).attribute;
      auto it = legend.find(a);
      if (it == legend.end()) {
        // Letters follow first appearance, row by row, so cell (1,1) is always 'a' and a second
        // colour pair gets 'b'. The 62 letters cover the first 62 attributes; later ones get '?'.
        const char letter = legend.size() < letters.size() ? letters[legend.size()] : '?';
        it = legend.emplace(a, letter).first;
      }
      colours << it->second;
    }
    colours << "|\n";
  }
  out << "colours:";
  // Keyed by letter, the legend prints in character order rather than by attribute value.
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
  // Only the exact value "1" rewrites the file, and then nothing is compared.
  if (const char* update = std::getenv("UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << have;
    return ::testing::AssertionSuccess();
  }
  // Binary mode on both sides keeps "\n" untranslated, so the comparison is the same on every
  // platform.
  std::ifstream in(path, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << "no golden picture " << path << "; have:\n" << have;
  std::stringstream want;
  want << in.rdbuf();
  if (want.str() == have) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "screen differs from " << path << "; have:\n" << have;
}

}  // namespace screen
