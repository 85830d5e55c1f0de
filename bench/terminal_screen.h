#pragma once
// What the terminal shows, rendered by a terminal emulator (libvterm) from
// the bytes a program sent, and the least that any writer must send to bring
// a terminal from one screen to the next.
#include <vterm.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

#include "runtime/console.h"
#include "runtime/cp437.h"

namespace bench_screen {

using Grid = runtime::Console::Grid;

// An xterm-like terminal of 25 rows by 80 columns; fed from one thread and
// looked at from another.
class Emulator {
 public:
  Emulator() : vt_(vterm_new(runtime::kRows, runtime::kColumns), vterm_free) {
    vterm_set_utf8(vt_.get(), 1);
    screen_ = vterm_obtain_screen(vt_.get());
    vterm_screen_reset(screen_, 1);
  }

  void Feed(const char* bytes, std::size_t n) {
    std::lock_guard lock(mutex_);
    vterm_input_write(vt_.get(), bytes, n);
  }

  // Row `row` (counted from 1) as text.
  std::u32string Row(int row) {
    std::lock_guard lock(mutex_);
    std::u32string text;
    for (int c = 0; c < runtime::kColumns; ++c) text += GlyphAt(row - 1, c);
    return text;
  }

  // Whether the terminal shows the glyphs of `want`, all but the cells of
  // the clock line (row 5 from column 65), which must show a time of day
  // ("12:05 PM"): the clock may have moved on since `want` was drawn.
  bool Shows(const Grid& want) {
    std::lock_guard lock(mutex_);
    for (int r = 0; r < runtime::kRows; ++r) {
      for (int c = 0; c < runtime::kColumns; ++c) {
        if (r == 4 && c >= 64 && c < 72) continue;
        if (GlyphAt(r, c) != Glyph(want[r][c].code)) return false;
      }
    }
    return GlyphAt(4, 66) == U':' && GlyphAt(4, 71) == U'M';
  }

 private:
  static char32_t Glyph(std::uint8_t code) {
    const char32_t glyph = runtime::Cp437ToUnicode(code);
    return glyph == U'\u00a0' ? U' ' : glyph;
  }
  char32_t GlyphAt(int row, int column) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
    const char32_t c = cell.chars[0];
    return c == 0 || c == U'\u00a0' ? U' ' : c;
  }

  std::unique_ptr<VTerm, void (*)(VTerm*)> vt_;
  VTermScreen* screen_ = nullptr;
  std::mutex mutex_;
};

// The fewest bytes that bring a terminal from `before` to `after`: the UTF-8
// bytes of every cell that changed, and for a run of changed cells that does
// not follow on from the last, the shortest cursor move to it ("\r" to the
// start of the cursor's row, "\r\n" to the start of the next, else
// "\e[row;columnH"). No colour change is counted. `before` null: the
// terminal's contents and cursor are not known, and every cell counts.
// The cursor starts at (row, column), counted from 1.
inline std::size_t FloorBytes(const Grid* before, const Grid& after, int row, int column) {
  int curRow = before ? row - 1 : -1;
  int curColumn = before ? column - 1 : -1;
  const auto digits = [](int n) { return n >= 10 ? 2u : 1u; };
  std::size_t bytes = 0;
  std::string glyph;
  for (int r = 0; r < runtime::kRows; ++r) {
    for (int c = 0; c < runtime::kColumns; ++c) {
      const runtime::Cell& cell = after[r][c];
      if (before) {
        const runtime::Cell& was = (*before)[r][c];
        if (was.code == cell.code && was.attribute == cell.attribute) continue;
      }
      if (curRow != r || curColumn != c) {
        std::size_t move = 4 + digits(r + 1) + digits(c + 1);
        if (curRow >= 0 && c == 0 && r == curRow) move = 1;
        if (curRow >= 0 && c == 0 && r == curRow + 1) move = std::min<std::size_t>(move, 2);
        bytes += move;
      }
      glyph.clear();
      runtime::AppendUtf8(glyph, runtime::Cp437ToUnicode(cell.code));
      bytes += glyph.size();
      // The cursor stands after the cell; past the last column it goes on
      // at the start of the next row with the next character.
      curRow = r;
      curColumn = c + 1;
      if (curColumn == runtime::kColumns) {
        curRow = r + 1 < runtime::kRows ? r + 1 : -1;
        curColumn = curRow >= 0 ? 0 : -1;
      }
    }
  }
  return bytes;
}

}  // namespace bench_screen
