// What the terminal backend sends for the screen, rendered by a terminal
// emulator: after every update the emulator shows exactly the screen's
// glyphs and colours with the cursor in its place, however the screen
// changed, and an update sends no more than it must.
#include "runtime/terminal/screen_writer.h"

#include <gtest/gtest.h>
#include <vterm.h>

#include <memory>
#include <random>
#include <sstream>

#include "e2e/pty_terminal.h"
#include "runtime/cp437.h"
#include "runtime/terminal/terminal_platform.h"

#include <clocale>

namespace {

using runtime::Cell;
using runtime::Console;
using runtime::kColumns;
using runtime::kRows;
using runtime::terminal::ColourDepth;
using runtime::terminal::ScreenWriter;
using runtime::terminal::Sequences;

// An xterm-like terminal of the given size, by libvterm.
class Emulator {
 public:
  Emulator(int rows, int columns) : vt_(vterm_new(rows, columns), vterm_free) {
    vterm_set_utf8(vt_.get(), 1);
    screen_ = vterm_obtain_screen(vt_.get());
    vterm_screen_reset(screen_, 1);
  }
  void Feed(const std::string& bytes) { vterm_input_write(vt_.get(), bytes.data(), bytes.size()); }
  VTermScreenCell CellAt(int row, int column) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
    return cell;
  }
  VTermPos Cursor() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_.get()), &pos);
    return pos;
  }

 private:
  std::unique_ptr<VTerm, void (*)(VTerm*)> vt_;
  VTermScreen* screen_ = nullptr;
};

int Indexed(const VTermColor& colour) {
  return VTERM_COLOR_IS_INDEXED(&colour) && !VTERM_COLOR_IS_DEFAULT_FG(&colour) &&
                 !VTERM_COLOR_IS_DEFAULT_BG(&colour)
             ? colour.indexed.idx
             : -1;
}

bool IsBlank(std::uint8_t code) { return code == 0 || code == ' ' || code == 255; }

// Whether the emulator shows the grid as the PC did (sixteen colours): the
// glyph, the background, and for what is not blank the foreground and the
// blink; the cursor at (row, column).
::testing::AssertionResult Shows(const Emulator& e, const Console::Grid& grid, int row,
                                 int column) {
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      const Cell& want = grid[r][c];
      const VTermScreenCell got = e.CellAt(r, c);
      const char32_t glyph = runtime::Cp437ToUnicode(want.code);
      const char32_t shown = got.chars[0] == 0 ? U' ' : got.chars[0];
      const int fg = want.attribute & 15;
      const int bg = runtime::BackgroundOf(want.attribute);
      const bool blinks = (want.attribute & 0x80) != 0;
      std::ostringstream where;
      where << "cell (" << r + 1 << "," << c + 1 << ") code " << int(want.code) << " "
            << fg << "/" << bg << (blinks ? " blinking" : "") << ": ";
      if (shown != glyph)
        return ::testing::AssertionFailure() << where.str() << "glyph U+" << std::hex
                                             << uint32_t(shown);
      if (Indexed(got.bg) != runtime::terminal::TerminalColour(bg))
        return ::testing::AssertionFailure() << where.str() << "background " << Indexed(got.bg);
      if (IsBlank(want.code)) continue;
      if (Indexed(got.fg) != runtime::terminal::TerminalColour(fg) + (fg & 8))
        return ::testing::AssertionFailure() << where.str() << "foreground " << Indexed(got.fg);
      if (bool(got.attrs.blink) != blinks || got.attrs.bold || got.attrs.reverse)
        return ::testing::AssertionFailure() << where.str() << "attributes";
    }
  }
  const VTermPos cursor = e.Cursor();
  if (cursor.row != row - 1 || cursor.col != column - 1)
    return ::testing::AssertionFailure()
           << "cursor at (" << cursor.row + 1 << "," << cursor.col + 1 << "), not (" << row
           << "," << column << ")";
  return ::testing::AssertionSuccess();
}

struct Window {
  int rows, columns;
};
void PrintTo(const Window& w, std::ostream* os) { *os << w.columns << "x" << w.rows; }

class ScreenWriterOnEmulator : public ::testing::TestWithParam<Window> {};

// Random screens, then random changes of runs, single cells, whole rows and
// colours, with the cursor anywhere, the last cell of the screen included.
TEST_P(ScreenWriterOnEmulator, EveryUpdateShowsTheScreenExactly) {
  const Window window = GetParam();
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    Emulator emulator(window.rows, window.columns);
    ScreenWriter writer(Sequences::Ansi(), ColourDepth::Sixteen, true);
    writer.WindowSize(window.rows, window.columns);
    Console::Grid grid{};
    auto randomCell = [&] {
      static const std::uint8_t kCodes[] = {0, ' ', 'A', 'z', 1, 27, 127, 176, 178, 196, 219, 255};
      const std::uint8_t code = random() % 3 == 0 ? kCodes[random() % std::size(kCodes)]
                                                  : static_cast<std::uint8_t>(random() % 256);
      // Few colours, as the screens have, so that runs share them.
      static const std::uint8_t kAttributes[] = {0x07, 0x70, 0x74, 0x04, 0x0F, 0xF4, 0x01, 0x00};
      return Cell{code, random() % 4 == 0 ? static_cast<std::uint8_t>(random() % 256)
                                          : kAttributes[random() % std::size(kAttributes)]};
    };
    for (auto& row : grid)
      for (auto& cell : row) cell = randomCell();
    for (int update = 0; update < 12; ++update) {
      if (update > 0) {
        const int changes = 1 + static_cast<int>(random() % 6);
        for (int k = 0; k < changes; ++k) {
          const int r = static_cast<int>(random() % kRows);
          const int c = static_cast<int>(random() % kColumns);
          const int length = random() % 2 ? 1 : static_cast<int>(random() % (kColumns - c)) + 1;
          const Cell cell = randomCell();
          for (int i = 0; i < length; ++i)
            grid[r][c + i] = random() % 3 ? cell : randomCell();
        }
        if (random() % 5 == 0) grid[kRows - 1][kColumns - 1] = randomCell();
      }
      const int row = 1 + static_cast<int>(random() % kRows);
      const int column = 1 + static_cast<int>(random() % kColumns);
      std::string out;
      writer.Update(grid, row, column, out);
      emulator.Feed(out);
      ASSERT_TRUE(Shows(emulator, grid, row, column)) << "update " << update;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenWriterOnEmulator,
                         ::testing::Values(Window{25, 80}, Window{30, 100}),
                         [](const auto& info) {
                           return std::to_string(info.param.columns) + "x" +
                                  std::to_string(info.param.rows);
                         });

TEST(ScreenWriter, SendsNothingForAnUnchangedScreenAndAnEchoAlone) {
  ScreenWriter writer(Sequences::Ansi(), ColourDepth::Sixteen, true);
  Console console;
  console.SetColours(0, 7);
  console.SetCursor(22, 10);
  console.Write("L = LIST ANOTHER");
  std::string out;
  writer.Update(console.grid(), console.CursorRow(), console.CursorColumn(), out);
  out.clear();
  writer.Update(console.grid(), console.CursorRow(), console.CursorColumn(), out);
  EXPECT_EQ(out, "");
  // A line typed at (10, 30) in white on black: the colours and the place
  // once, then each character alone.
  console.SetCursor(10, 30);
  console.SetColours(7, 0);
  console.Write("1");
  writer.Update(console.grid(), console.CursorRow(), console.CursorColumn(), out);
  EXPECT_EQ(out, "\x1b[10;30H\x1b[37m1");  // the blanks after the prompt left it on black
  for (const char* typed : {"2", "5"}) {
    out.clear();
    console.Write(typed);
    writer.Update(console.grid(), console.CursorRow(), console.CursorColumn(), out);
    EXPECT_EQ(out, typed);
  }
  // Only the cursor moved: the move alone.
  out.clear();
  console.SetCursor(12, 18);
  writer.Update(console.grid(), console.CursorRow(), console.CursorColumn(), out);
  EXPECT_EQ(out, "\x1b[12;18H");
}

TEST(ScreenWriter, EightColoursShowBrightAsBoldAndNoColoursAsBoldAndReverse) {
  struct Case {
    ColourDepth depth;
    std::uint8_t attribute;
    std::string sent;
  };
  for (const Case& k : {Case{ColourDepth::Eight, 0x0F, "\x1b[m\x1b[1;37;40mX"},
                        Case{ColourDepth::Eight, 0x74, "\x1b[m\x1b[31;47mX"},
                        Case{ColourDepth::None, 0x0F, "\x1b[m\x1b[1mX"},
                        Case{ColourDepth::None, 0x70, "\x1b[m\x1b[7mX"},
                        Case{ColourDepth::None, 0x77, "\x1b[m\x1b[7m "}}) {
    SCOPED_TRACE(int(k.attribute));
    ScreenWriter writer(Sequences::Ansi(), k.depth, true);
    Console::Grid grid{};
    for (auto& row : grid)
      for (auto& cell : row) cell = Cell{'X', k.attribute};
    std::string out;
    writer.Update(grid, 1, 2, out);
    EXPECT_EQ(out.substr(0, k.sent.size() + 3), "\x1b[H" + k.sent);
  }
}

// On a real terminal backend: what curses writes by itself (the bell, the
// cursor shown and hidden) never leaves a cell in other colours than its own.
TEST(ScreenWriterOnTheTerminal, TheBellAndTheCursorLeaveTheColoursRight) {
  const std::string locale = std::setlocale(LC_CTYPE, nullptr);
  std::setlocale(LC_CTYPE, "C.UTF-8");
  {
    pty_terminal::PtyTerminal pty(25, 80);
    runtime::TerminalPlatform platform(pty.out(), pty.in(), "xterm-256color", "no-such-device");
    Emulator emulator(25, 80);
    Console console;
    console.SetColours(7, 0);
    console.Clear();
    console.SetColours(4, 7);
    console.SetCursor(5, 5);
    console.Write("RED");
    platform.Present(console);
    emulator.Feed(pty.Take());
    // Each step writes one more character in the colours in force.
    const std::vector<std::function<void()>> steps{
        [&] { platform.Tone(1260, 0.01); },
        [&] { platform.ShowCursor(true); },
        [&] { platform.ShowCursor(false); },
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(i));
      steps[i]();
      console.Write("X");
      platform.Present(console);
      emulator.Feed(pty.Take());
      EXPECT_TRUE(Shows(emulator, console.grid(), console.CursorRow(), console.CursorColumn()));
    }
  }
  std::setlocale(LC_CTYPE, locale.c_str());
}

}  // namespace
