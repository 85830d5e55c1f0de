/*
 * Passes the programs' calls on to the console, the files and the platform, and runs the timer
 * event between them. Both KeyPoll and LineEntry get their keys through WaitForKey, which shows
 * the screen and gives a due timer handler its turn. A program ends by a ProgramEnded exception,
 * which unwinds to RunProgramMain.
 */
#include "runtime/runtime.h"

#include <algorithm>

#include "runtime/number_format.h"

namespace runtime {

Runtime::Runtime(Platform& platform, const std::string& folder)
    : platform_(platform), files_(folder) {}

void Runtime::FileCloseAfterFailure() noexcept {
  try {
    files_.Close();
  } catch (const RunError&) {
    // Every channel is closed all the same; the first failure stands.
  }
}

void Runtime::FileDiscard(const std::string& name) noexcept {
  try {
    files_.Delete(name);
  } catch (const RunError&) {
  }
}

void Runtime::ConsoleWriteInteger(std::int16_t value) { console_.Write(std::to_string(value)); }

void Runtime::ConsoleWriteFormatted(std::string_view layout, double value) {
  formatted_.clear();
  AppendFormattedNumber(formatted_, layout, value);
  console_.WriteLine(formatted_);
}

// With a handler due in 5 seconds the wait is 5000 ms; one already due gives 0, one due in 90
// seconds kPollWait.
std::chrono::milliseconds Runtime::NextWait() {
  if (!timerHandler_) return kPollWait;
  const auto now = platform_.Monotonic();
  if (timerDue_ <= now) return std::chrono::milliseconds{0};
  return std::min(kPollWait, timerDue_ - now);
}

std::optional<Key> Runtime::WaitForKey() {
  // Runs before Present so that what the handler writes is shown before the wait.
  EventCheckpoint();
  platform_.Present(console_);
  auto key = platform_.WaitKey(NextWait());
  if (!key) EventCheckpoint();
  return key;
}

std::string Runtime::KeyPoll() {
  const auto key = WaitForKey();
  if (!key) return {};
  if (key->kind == Key::Kind::Extended) return std::string{'\0', static_cast<char>(key->code)};
  return std::string(1, static_cast<char>(key->code));
}

std::string Runtime::LineEntry() {
  // The destructor hides the cursor again even when a timer handler throws out of the wait.
  struct ShownCursor {
    Platform& platform;
    explicit ShownCursor(Platform& p) : platform(p) { platform.ShowCursor(true); }
    ~ShownCursor() { platform.ShowCursor(false); }
  } shown(platform_);
  std::string text;
  for (;;) {
    const auto key = WaitForKey();
    if (!key) continue;
    if (key->kind == Key::Kind::Char) {
      text += static_cast<char>(key->code);
      console_.Write(std::string_view(&text.back(), 1));
    } else if (key->kind == Key::Kind::Control) {
      if (key->code == 13) return text;
      if (key->code == 8 && !text.empty()) {
        text.pop_back();
        console_.EraseBack();
      }
      // Other control keys and the extended keys are not part of a line.
    }
  }
}

void Runtime::ToneOutput(double hertz, double ticks) {
  platform_.Present(console_);
  platform_.Tone(hertz, ticks);
}

void Runtime::TimerEvent(int seconds, std::function<void()> handler) {
  timerHandler_ = std::move(handler);
  timerInterval_ = std::chrono::seconds{seconds};
  timerDue_ = platform_.Monotonic() + timerInterval_;
}

void Runtime::EventCheckpoint() {
  if (!timerHandler_ || inHandler_) return;
  const auto now = platform_.Monotonic();
  if (now < timerDue_) return;
  // Counted from now, so missed periods are not made up: at 10 seconds, a handler due at 20 but
  // reached at 47 is next due at 57.
  timerDue_ = now + timerInterval_;
  // Keeps a handler that itself waits for a key from being started again inside itself.
  inHandler_ = true;
  try {
    timerHandler_();
  } catch (...) {
    inHandler_ = false;
    throw;
  }
  inHandler_ = false;
}

void Runtime::RunProgram(const std::string& name) {
  platform_.Present(console_);
  // Must come before Launch, which may replace the process; if closing throws, nothing is
  // launched.
  files_.Close();
  platform_.Launch(name);
  throw ProgramEnded{name};  // a backend's launch never comes back
}

void Runtime::ProgramEnd() {
  files_.Close();
  throw ProgramEnded{};
}

void RunProgramMain(Runtime& runtime, const std::function<void(Runtime&)>& routine) {
  try {
    routine(runtime);
  } catch (const ProgramEnded&) {
  }
  // Needed for a routine that simply returns; ProgramEnd and RunProgram have already closed the
  // files.
  runtime.FileCloseAfterFailure();
  runtime.platform().Finish(runtime.console());
}

}  // namespace runtime
