#pragma once
// What a backend gives the run-time services: a place to show the screen,
// the keyboard, the speaker, the clock and program launch. The terminal
// backend serves users; the headless backend serves the tests.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace runtime {

class Console;

// One key press. Char: a code-page-437 character typed as such (a glyph of
// codes 1-31 included). Control: a key that gives a control code (Enter 13,
// ESC 27, Backspace 8, Tab 9, Ctrl with a letter). Extended: a key that gives
// no single character (arrows, function keys), with its PC scan code.
struct Key {
  enum class Kind : std::uint8_t { Char, Control, Extended };
  Kind kind = Kind::Char;
  std::uint8_t code = 0;

  static Key Char(std::uint8_t c) { return {Kind::Char, c}; }
  static Key Control(std::uint8_t c) { return {Kind::Control, c}; }
  static Key Extended(std::uint8_t scan) { return {Kind::Extended, scan}; }
  bool operator==(const Key&) const = default;
};

// PC scan codes of the extended keys.
namespace scan {
inline constexpr std::uint8_t kF1 = 59, kF10 = 68, kHome = 71, kUp = 72, kPageUp = 73,
                              kLeft = 75, kRight = 77, kEnd = 79, kDown = 80, kPageDown = 81,
                              kInsert = 82, kDelete = 83, kF11 = 133, kF12 = 134;
}

class Platform {
 public:
  virtual ~Platform() = default;

  // Shows what changed on the screen since the last call. The run-time
  // services call it only when the program waits: for a key or for a tone.
  virtual void Present(Console& console) = 0;

  // Waits up to `timeout` for a key; nothing when none came in that time.
  virtual std::optional<Key> WaitKey(std::chrono::milliseconds timeout) = 0;

  // A tone of `hertz` for `ticks` clock ticks of 1/18.2 second; returns when
  // it has sounded its length.
  virtual void Tone(double hertz, double ticks) = 0;

  // Today's date as mm-dd-yyyy and the time of day as hh:mm:ss on 24 hours.
  virtual std::string DateText() = 0;
  virtual std::string TimeText() = 0;

  // A steady clock for the periodic timer event.
  virtual std::chrono::milliseconds Monotonic() = 0;

  // Starts the suite's program of that name in place of this one. Returns
  // only by throwing: RunError 53 when there is no such program, otherwise
  // ProgramEnded (or never, where the process is replaced).
  [[noreturn]] virtual void Launch(const std::string& name) = 0;

  // The cursor shows only while a line is typed, as on the PC.
  virtual void ShowCursor(bool visible) = 0;

  // Called once when the run ends, the screen left as it is.
  virtual void Finish(Console& console) = 0;
};

}  // namespace runtime
