#pragma once
// The headless backend: the same screen grid, a scripted keyboard, a clock
// that the test sets and advances, a speaker that records every tone and a
// launcher that records the program started, all in a temporary folder.
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "runtime/console.h"
#include "runtime/platform.h"
#include "runtime/runtime.h"

namespace headless {

using runtime::Key;

struct Tone {
  double hertz;
  double ticks;
  bool operator==(const Tone&) const = default;
};

// Raised when a program asks for a key after the script has run out.
struct ScriptExhausted {};

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  // Whole contents of a file of the folder, or nothing when it is missing.
  std::optional<std::string> Read(const std::string& name) const;
  void Write(const std::string& name, const std::string& bytes) const;
  bool Exists(const std::string& name) const;
  // Names of the entries of the folder, sorted.
  std::vector<std::string> Entries() const;

 private:
  std::filesystem::path path_;
};

class Platform : public runtime::Platform {
 public:
  struct Advance {
    std::chrono::milliseconds by;
  };
  using Step = std::variant<Key, Advance, std::function<void()>>;

  Platform();

  // --- the script, read in order by the program's key waits
  Platform& Keys(const std::string& text);  // each byte a key: < 32 control
  Platform& Press(Key key);
  Platform& Enter() { return Press(Key::Control(13)); }
  Platform& Esc() { return Press(Key::Control(27)); }
  Platform& Line(const std::string& text) { return Keys(text).Enter(); }
  Platform& Wait(std::chrono::milliseconds by);  // the clock moves on, no key
  Platform& WaitSeconds(int seconds) { return Wait(std::chrono::seconds{seconds}); }
  Platform& Then(std::function<void()> look);  // runs when the script gets there
  bool ScriptDone() const { return script_.empty(); }

  // --- the clock: local date and time of day
  void SetClock(int year, int month, int day, int hour, int minute, int second = 0);

  // --- what the program did
  const std::vector<headless::Tone>& tones() const { return tones_; }
  void ClearTones() { tones_.clear(); }
  const std::vector<std::string>& launches() const { return launches_; }
  // Programs that can be started; a name outside the set fails with 53.
  std::set<std::string> available;

  // --- runtime::Platform
  void Present(runtime::Console& console) override;
  std::optional<Key> WaitKey(std::chrono::milliseconds timeout) override;
  void Tone(double hertz, double ticks) override;
  std::string DateText() override;
  std::string TimeText() override;
  std::chrono::milliseconds Monotonic() override { return monotonic_; }
  [[noreturn]] void Launch(const std::string& name) override;
  void ShowCursor(bool visible) override { cursorShown_ = visible; }
  bool cursorShown() const { return cursorShown_; }
  void Finish(runtime::Console&) override { finished_ = true; }
  bool finished() const { return finished_; }

 private:
  std::deque<Step> script_;
  std::chrono::milliseconds monotonic_{0};
  std::chrono::sys_seconds wallStart_{};
  std::chrono::milliseconds wallAtStart_{0};  // monotonic_ when the clock was set
  std::vector<headless::Tone> tones_;
  std::vector<std::string> launches_;
  bool finished_ = false;
  bool cursorShown_ = false;
};

// One whole program run: a headless platform, a temporary data folder and the
// run-time services on them.
class Run {
 public:
  Run();
  Platform platform;
  TempFolder folder;
  runtime::Runtime& rt() { return *runtime_; }
  const runtime::Console& screen() const { return runtime_->console(); }
  // Runs the routine as main() does, until the program ends or the script
  // runs out (then `exhausted()` is true).
  void Start(const std::function<void(runtime::Runtime&)>& routine);
  bool exhausted() const { return exhausted_; }

 private:
  std::unique_ptr<runtime::Runtime> runtime_;
  bool exhausted_ = false;
};

// Puts `text` on the screen behind the program's back (its cursor and
// colours kept), so that a later look shows whether the program wrote there.
inline void Scribble(Run& run, int row, int column, const std::string& text) {
  runtime::Console& c = run.rt().console();
  const int r = c.CursorRow();
  const int col = c.CursorColumn();
  const runtime::Colours colours = c.GetColours();
  c.SetCursor(row, column);
  c.SetColours(14, 1);
  c.Write(text);
  c.SetCursor(r, col);
  c.SetColours(colours.foreground, colours.background);
}

// The number of CR LF lines of a file's bytes.
inline int Lines(const std::string& bytes) {
  int n = 0;
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
       at = bytes.find("\r\n", at + 2))
    ++n;
  return n;
}

}  // namespace headless
