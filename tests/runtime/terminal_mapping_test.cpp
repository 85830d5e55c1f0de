// What the terminal backend makes of keys, colours and names without a
// terminal: the key codes of the curses reader as PC keys, the PC palette as
// terminal colours and pairs, the last screen as text, and where a launched
// program is looked for.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "runtime/terminal/keys.h"
#include "runtime/terminal/launch.h"
#include "runtime/terminal/palette.h"
#include "support/headless.h"

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

namespace {

using runtime::Key;
using runtime::terminal::KeyFor;

struct KeyCase {
  bool functionKey;
  std::uint32_t code;
  std::optional<Key> key;
};

TEST(TerminalKeys, KeysAsThePcGaveThem) {
  const KeyCase cases[] = {
      // Enter, also as a line feed and the keypad's Enter
      {false, '\r', Key::Control(13)},
      {false, '\n', Key::Control(13)},
      {true, KEY_ENTER, Key::Control(13)},
      // ESC, Tab, Backspace in all its forms, Ctrl with a letter
      {false, 27, Key::Control(27)},
      {false, '\t', Key::Control(9)},
      {false, 127, Key::Control(8)},
      {false, 8, Key::Control(8)},
      {true, KEY_BACKSPACE, Key::Control(8)},
      {false, 1, Key::Control(1)},
      {false, 26, Key::Control(26)},
      {false, 0, Key::Extended(3)},
      // characters, back into code page 437
      {false, 'a', Key::Char('a')},
      {false, ' ', Key::Char(' ')},
      {false, U'\u00e9', Key::Char(130)},
      {false, U'\u2593', Key::Char(178)},
      {false, U'\u263a', Key::Char(1)},
      {false, U'\u00a0', Key::Char(255)},
      // characters the code page lacks, and the glyphs of LF and CR
      {false, U'\u20ac', Key::Extended(0)},
      {false, U'\u2603', Key::Extended(0)},
      {false, 0x85, Key::Extended(0)},
      {false, U'\u25d9', Key::Extended(0)},
      {false, U'\u266a', Key::Extended(0)},
      // keys without a character, by their scan codes
      {true, KEY_UP, Key::Extended(72)},
      {true, KEY_DOWN, Key::Extended(80)},
      {true, KEY_LEFT, Key::Extended(75)},
      {true, KEY_RIGHT, Key::Extended(77)},
      {true, KEY_HOME, Key::Extended(71)},
      {true, KEY_END, Key::Extended(79)},
      {true, KEY_PPAGE, Key::Extended(73)},
      {true, KEY_NPAGE, Key::Extended(81)},
      {true, KEY_IC, Key::Extended(82)},
      {true, KEY_DC, Key::Extended(83)},
      {true, static_cast<std::uint32_t>(KEY_F(1)), Key::Extended(59)},
      {true, static_cast<std::uint32_t>(KEY_F(10)), Key::Extended(68)},
      {true, static_cast<std::uint32_t>(KEY_F(11)), Key::Extended(133)},
      {true, static_cast<std::uint32_t>(KEY_F(12)), Key::Extended(134)},
      {true, static_cast<std::uint32_t>(KEY_F(13)), Key::Extended(84)},  // Shift-F1
      {true, static_cast<std::uint32_t>(KEY_F(25)), Key::Extended(94)},  // Ctrl-F1
      {true, KEY_BTAB, Key::Extended(15)},
      // any other key still counts as a key; a resize is none
      {true, KEY_SUSPEND, Key::Extended(0)},
      {true, KEY_MAX + 20, Key::Extended(0)},
      {true, KEY_RESIZE, std::nullopt},
      {true, KEY_MOUSE, std::nullopt},
  };
  for (const KeyCase& c : cases) {
    const auto key = KeyFor(c.functionKey, c.code);
    EXPECT_EQ(key.has_value(), c.key.has_value()) << c.functionKey << " " << c.code;
    if (key && c.key) {
      EXPECT_EQ(static_cast<int>(key->kind), static_cast<int>(c.key->kind)) << c.code;
      EXPECT_EQ(key->code, c.key->code) << c.code;
    }
  }
}

using runtime::terminal::ColourDepth;
using runtime::terminal::TerminalColour;

TEST(TerminalPalette, PcColoursAsTerminalColours) {
  // 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 grey
  const int expected[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                           COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  for (int pc = 0; pc < 8; ++pc) EXPECT_EQ(TerminalColour(pc), expected[pc]) << pc;
}

// Only the number of colours counts: the screen's colours are sent as the
// terminal's own colour sequences.
TEST(TerminalPalette, DepthByTheNumberOfColours) {
  EXPECT_EQ(runtime::terminal::DepthFor(256), ColourDepth::Sixteen);
  EXPECT_EQ(runtime::terminal::DepthFor(16), ColourDepth::Sixteen);
  EXPECT_EQ(runtime::terminal::DepthFor(8), ColourDepth::Eight);
  EXPECT_EQ(runtime::terminal::DepthFor(0), ColourDepth::None);
}

runtime::Console::Grid BlankGrid() {
  runtime::Console console;
  return console.grid();
}

TEST(TerminalScreenText, GlyphsInColoursAndNoControlCharacters) {
  auto grid = BlankGrid();
  grid[0][0] = {27, runtime::Attribute(4, 7)};  // ESC shows as its arrow
  grid[0][1] = {0, runtime::Attribute(4, 7)};   // code 0 shows blank
  grid[0][2] = {7, runtime::Attribute(4, 7)};   // no bell
  grid[0][3] = {178, runtime::Attribute(0, 7)};
  grid[23][79] = {'Z', runtime::Attribute(31, 1)};  // blinking bright white on blue
  grid[24][0] = {'L', runtime::Attribute(7, 0)};     // the last row is the shell's
  const std::string text = runtime::terminal::ScreenText(grid, ColourDepth::Sixteen, true);
  EXPECT_EQ(text.rfind("\x1b[0;31;47m\u2190 \u2022\x1b[0;30;47m\u2593\x1b[0;37;40m ", 0), 0u)
      << text.substr(0, 60);
  EXPECT_NE(text.find("\x1b[0;5;97;44mZ\x1b[0m\n"), std::string::npos);
  // 24 lines, each ending with the colours reset; every ESC starts an SGR.
  std::size_t lines = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++lines;
      EXPECT_EQ(text.compare(i - 4, 4, "\x1b[0m"), 0) << "line " << lines;
    } else if (c == 0x1b) {
      ASSERT_LT(i + 1, text.size());
      EXPECT_EQ(text[i + 1], '[');
    } else {
      EXPECT_GE(c, 0x20) << "control character " << int(c) << " at " << i;
    }
  }
  EXPECT_EQ(lines, 24u);
  EXPECT_EQ(text.find('L'), std::string::npos);
  // Eight colours: bright as bold.
  const std::string eight = runtime::terminal::ScreenText(grid, ColourDepth::Eight, true);
  EXPECT_NE(eight.find("\x1b[0;5;1;37;44mZ"), std::string::npos);
}

TEST(TerminalScreenText, ASmallerWindowGetsWhatItHoldsOfEachRow) {
  auto grid = BlankGrid();
  for (auto& row : grid) row.fill({'x', runtime::Attribute(7, 0)});
  const std::string text = runtime::terminal::ScreenText(grid, ColourDepth::Sixteen, true, 20, 60);
  std::size_t lines = 0;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    ++lines;
    const std::string line = text.substr(start, end - start);
    EXPECT_EQ(std::count(line.begin(), line.end(), 'x'), 60) << "line " << lines;
  }
  EXPECT_EQ(lines, 19u);  // the window's last row left to the shell
}

TEST(TerminalLaunch, OnlyAProgramOfThatNameInTheFolder) {
  headless::TempFolder folder;
  const auto make = [&](const std::string& name, mode_t mode) {
    std::ofstream(folder / name) << "#!/bin/sh\n";
    ::chmod((folder / name).c_str(), mode);
  };
  make("ASSETS", 0755);
  make("DATA", 0644);
  std::filesystem::create_directory(folder / "SUBDIR");
  std::filesystem::create_symlink(folder / "ASSETS", folder / "LINKED");
  const std::string dir = folder.path().string();
  using runtime::terminal::ProgramPath;
  EXPECT_EQ(ProgramPath(dir, "ASSETS"), dir + "/ASSETS");
  EXPECT_EQ(ProgramPath(dir, "LINKED"), dir + "/LINKED");
  for (const char* name : {"assets", "OWEDMENU", "DATA", "SUBDIR", "", ".", "..",
                           "SUBDIR/../ASSETS", "/bin/sh", "../ASSETS"})
    EXPECT_FALSE(ProgramPath(dir, name)) << name;
  EXPECT_FALSE(ProgramPath("", "ASSETS"));
}

TEST(TerminalLaunch, TheFolderIsThatOfTheRunningProgram) {
  const std::string folder = runtime::terminal::ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(std::filesystem::canonical("/proc/self/exe").parent_path(),
            std::filesystem::path(folder));
}

}  // namespace
