#include "runtime/terminal/keys.h"

#include "runtime/cp437.h"

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

namespace runtime::terminal {
namespace {

// Function keys of xterm-like terminals: F1-F12, then with Shift (F13-F24),
// with Ctrl (F25-F36) and with Alt (F49-F60), as the PC numbers them.
std::uint8_t FunctionKeyScan(int n) {
  static constexpr std::uint8_t kPlain[12] = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 133, 134};
  static constexpr std::uint8_t kShift[12] = {84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 135, 136};
  static constexpr std::uint8_t kCtrl[12] = {94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 137, 138};
  static constexpr std::uint8_t kAlt[12] = {104, 105, 106, 107, 108, 109,
                                            110, 111, 112, 113, 139, 140};
  if (n >= 1 && n <= 12) return kPlain[n - 1];
  if (n >= 13 && n <= 24) return kShift[n - 13];
  if (n >= 25 && n <= 36) return kCtrl[n - 25];
  if (n >= 37 && n <= 48) return kCtrl[n - 37];  // Ctrl with Shift: as Ctrl
  if (n >= 49 && n <= 60) return kAlt[n - 49];
  return 0;
}

std::optional<Key> FunctionKey(std::uint32_t code) {
  switch (code) {
    case KEY_ENTER:
      return Key::Control(13);
    case KEY_BACKSPACE:
      return Key::Control(8);
    case KEY_UP:
      return Key::Extended(scan::kUp);
    case KEY_DOWN:
      return Key::Extended(scan::kDown);
    case KEY_LEFT:
      return Key::Extended(scan::kLeft);
    case KEY_RIGHT:
      return Key::Extended(scan::kRight);
    case KEY_HOME:
    case KEY_A1:
      return Key::Extended(scan::kHome);
    case KEY_END:
    case KEY_C1:
      return Key::Extended(scan::kEnd);
    case KEY_PPAGE:
    case KEY_A3:
      return Key::Extended(scan::kPageUp);
    case KEY_NPAGE:
    case KEY_C3:
      return Key::Extended(scan::kPageDown);
    case KEY_IC:
      return Key::Extended(scan::kInsert);
    case KEY_DC:
      return Key::Extended(scan::kDelete);
    case KEY_B2:
      return Key::Extended(76);  // keypad 5
    case KEY_BTAB:
      return Key::Extended(15);  // Shift-Tab
    case KEY_RESIZE:
    case KEY_MOUSE:
#ifdef KEY_EVENT
    case KEY_EVENT:
#endif
      return std::nullopt;  // not keys
    default:
      break;
  }
  if (code >= static_cast<std::uint32_t>(KEY_F(1)) && code <= static_cast<std::uint32_t>(KEY_F(63)))
    return Key::Extended(FunctionKeyScan(static_cast<int>(code - KEY_F0)));
  // Any other key without a character still counts as a key: one that
  // matches no command.
  return Key::Extended(0);
}

}  // namespace

std::optional<Key> KeyFor(bool functionKey, std::uint32_t code) {
  if (functionKey) return FunctionKey(code);
  switch (code) {
    case 0:
      return Key::Extended(3);  // Ctrl-@, as the PC gave it
    case '\r':
    case '\n':
      return Key::Control(13);
    case 127:
      return Key::Control(8);  // the Backspace key of most terminals
    default:
      break;
  }
  if (code < 32) return Key::Control(static_cast<std::uint8_t>(code));
  if (const auto c = UnicodeToCp437(static_cast<char32_t>(code))) return Key::Char(*c);
  // A character the code page lacks is still a key pressed: one that gives
  // no character of the program's, so it matches no command and is never
  // taken into a text.
  return Key::Extended(0);
}

}  // namespace runtime::terminal
