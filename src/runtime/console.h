#pragma once
// The 80 by 25 text screen: cells of a code-page-437 code and a colour
// attribute, the cursor and the colours in force. Every write rule lives here
// once, so that every backend shows the same screen.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace runtime {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;

// The PC attribute byte: bit 7 blink, bits 4-6 background, bits 0-3 foreground.
struct Cell {
  std::uint8_t code = ' ';
  std::uint8_t attribute = 0x07;
};

inline constexpr std::uint8_t Attribute(int foreground, int background) {
  // Foreground 16 to 31 blinks.
  return static_cast<std::uint8_t>(((foreground & 16) ? 0x80 : 0) | ((background & 7) << 4) |
                                   (foreground & 15));
}
inline constexpr int ForegroundOf(std::uint8_t attribute) {
  return (attribute & 15) | ((attribute & 0x80) ? 16 : 0);
}
inline constexpr int BackgroundOf(std::uint8_t attribute) { return (attribute >> 4) & 7; }

struct Colours {
  int foreground = 7;  // 0-15, 16 added blinks
  int background = 0;  // 0-7
  bool operator==(const Colours&) const = default;
};

class Console {
 public:
  using Grid = std::array<std::array<Cell, kColumns>, kRows>;

  Console();

  // 80 by 25 colour text: blank in white on black, cursor home, colours 7/0.
  void SetTextMode();
  // Blanks the screen in the colours in force and puts the cursor home.
  void Clear();

  // Counted from 1; clamped to the screen.
  void SetCursor(int row, int column) {
    row_ = std::clamp(row, 1, kRows);
    column_ = std::clamp(column, 1, kColumns);
    pendingWrap_ = false;
  }
  // Where the next character goes: after a write that filled column 80 of a
  // row above the last, column 1 of the next row, so that a step that puts
  // the cursor back where it found it goes on as it would have.
  int CursorRow() const { return WrapsNext() ? row_ + 1 : row_; }
  int CursorColumn() const { return WrapsNext() ? 1 : column_; }

  void SetColours(int foreground, int background) {
    colours_.foreground = foreground & 31;
    colours_.background = background & 7;
  }
  Colours GetColours() const { return colours_; }

  // Writes at the cursor in the colours in force; the cursor stays after the
  // text. A write that ends in the last cell of row 25 does not scroll.
  void Write(std::string_view text);
  // Writes, then moves to column 1 of the next row; nothing is erased.
  void WriteLine(std::string_view text);
  void LineEnd();
  // Removes the cell left of the cursor, as a line entry does for Backspace.
  void EraseBack();

  const Grid& grid() const { return grid_; }
  const Cell& At(int row, int column) const { return grid_[row - 1][column - 1]; }
  // The rows changed since the backend last asked (bit r-1 for row r).
  std::uint32_t TakeDamagedRows();

 private:
  bool WrapsNext() const { return pendingWrap_ && row_ < kRows; }
  void Put(std::uint8_t code);
  void WriteAcrossRows(std::string_view text);
  void NextRow();
  void ScrollUp();

  Grid grid_{};
  int row_ = 1;
  int column_ = 1;
  bool pendingWrap_ = false;  // the last write filled column 80
  Colours colours_{};
  std::uint32_t damaged_ = (1u << kRows) - 1;
};

}  // namespace runtime
