#pragma once
// The backend users run: the screen drawn on the user's terminal through
// curses, the keyboard read from it, tones through the sound system (the
// terminal's bell when there is none), the local clock, and the launch of
// a sibling program in place of this one.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "runtime/console.h"
#include "runtime/platform.h"
#include "runtime/terminal/palette.h"
#include "runtime/terminal/screen_writer.h"
#include "runtime/terminal/tone.h"

struct screen;

namespace runtime {

class TerminalPlatform : public Platform {
 public:
  // On the process's own terminal.
  explicit TerminalPlatform(std::string soundDevice = "default");
  // On the terminal behind `out` and `in`, of type `terminalType` (nullptr:
  // from TERM).
  TerminalPlatform(std::FILE* out, std::FILE* in, const char* terminalType,
                   std::string soundDevice);
  ~TerminalPlatform() override;
  TerminalPlatform(const TerminalPlatform&) = delete;
  TerminalPlatform& operator=(const TerminalPlatform&) = delete;

  void Present(Console& console) override;
  std::optional<Key> WaitKey(std::chrono::milliseconds timeout) override;
  void Tone(double hertz, double ticks) override;
  std::string DateText() override;
  std::string TimeText() override;
  std::chrono::milliseconds Monotonic() override;
  [[noreturn]] void Launch(const std::string& name) override;
  void ShowCursor(bool visible) override;
  void Finish(Console& console) override;

  // The smallest window that shows the whole screen.
  static constexpr const char* kSizeNotice =
      "Please make this window at least 80 columns by 25 rows";

 private:
  void Select() const;
  // Throws ProgramEnded once an ending signal came or the terminal is gone.
  void CheckEnd();
  bool Silent() const;  // nothing more may be written to the terminal
  // Sends the screen's changes, and the cursor's place, to the terminal.
  void Draw(const Console& console, std::uint32_t rows);
  void Send(const std::string& bytes);
  void SendCursorVisibility(bool visible);
  // Lets curses draw the whole window (after it was cleared or resized):
  // what the terminal shows is then no longer what the writer sent.
  void CursesRefresh();
  // After a change of the window's size: the notice, or the whole screen.
  void Relayout();
  void ShowSizeNotice();
  // After an ESC: takes the rest of an escape sequence that names no known
  // key; true when there was one.
  bool SwallowEscapeSequence();
  std::optional<Key> ReadyKey();
  void TakeTypedKeys();
  // Sleeps until `until`, noticing the ending signals meanwhile.
  void SleepUntil(std::chrono::steady_clock::time_point until);
  void RingBell();

  std::FILE* out_;
  std::FILE* in_;
  int inFd_;
  screen* screen_ = nullptr;
  terminal::ColourDepth depth_ = terminal::ColourDepth::None;
  std::unique_ptr<terminal::ScreenWriter> writer_;
  terminal::Speaker speaker_;
  Console* console_ = nullptr;  // the screen last shown, drawn again after a resize
  bool tooSmall_ = false;
  bool cursorVisible_ = false;
  std::deque<Key> typedAhead_;  // keys read while a tone sounded
  bool noticeShown_ = false;
  bool terminalGone_ = false;
  bool finished_ = false;
  bool utf8_ = true;
  std::optional<std::chrono::steady_clock::time_point> lastToneEnd_;
};

}  // namespace runtime
