#pragma once
// The run-time services every program of the suite stands on: text console,
// keyboard, sequential files, file management, tone, clock, the periodic
// timer event, program launch and end. Failures are RunErrors.
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "runtime/console.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/platform.h"
#include "runtime/record_line.h"

namespace runtime {

class Runtime {
 public:
  // `folder` is the data folder: where the data files are read and written.
  Runtime(Platform& platform, const std::string& folder);

  // Screen mode and clearing
  void ConsoleSetTextMode() { console_.SetTextMode(); }
  void ConsoleClear() { console_.Clear(); }

  // Cursor and colours
  void ConsoleSetCursor(int row, int column) { console_.SetCursor(row, column); }
  int ConsoleCursorRow() const { return console_.CursorRow(); }
  int ConsoleCursorColumn() const { return console_.CursorColumn(); }
  void ConsoleSetColours(int foreground, int background) {
    console_.SetColours(foreground, background);
  }
  Colours ConsoleColours() const { return console_.GetColours(); }

  // Console output, at the cursor in the colours in force
  void ConsoleWrite(std::string_view text) { console_.Write(text); }
  void ConsoleWriteLine(std::string_view text) { console_.WriteLine(text); }
  void ConsoleWriteInteger(std::int16_t value);
  void ConsoleWriteFormatted(std::string_view layout, double value);

  // Keyboard. KeyPoll gives the waiting key as a text: one character, or for
  // a key without a character code the PC's two characters (code 0 and the
  // scan code), which equal no command letter; empty when no key waits.
  std::string KeyPoll();
  // The line typed up to Enter, echoed at the cursor in the colours in force.
  std::string LineEntry();

  // Sequential files
  void FileOpen(const std::string& name, int channel, OpenMode mode,
                Buffering buffering = Buffering::PerRecord) {
    files_.Open(name, channel, mode, buffering);
  }
  void RecordWrite(int channel, const Record& record) { files_.Write(channel, record); }
  Record RecordRead(int channel, std::span<const FieldType> types) {
    return files_.Read(channel, types);
  }
  bool FileAtEnd(int channel) { return files_.AtEnd(channel); }
  void FileSync(int channel) { files_.Sync(channel); }
  void FileClose(std::initializer_list<int> channels = {}) { files_.Close(channels); }
  // Closes every channel on the way out after a failure: what a channel
  // still held back is dropped without a further error, so that the error
  // shown is the one that ended the step.
  void FileCloseAfterFailure() noexcept;

  // File management
  void FileDelete(const std::string& name) { files_.Delete(name); }
  // Deletes a scratch file on the way out after a failure, without a
  // further error: the error shown is the one that ended the step.
  void FileDiscard(const std::string& name) noexcept;
  void FileReplace(const std::string& from, const std::string& to) { files_.Replace(from, to); }
  // A scratch file of a name of its own, open for output on `channel`
  // (Files::CreateScratch).
  Files::OwnScratch FileCreateScratch(std::string_view stem, std::string_view extension,
                                      int channel) {
    return files_.CreateScratch(stem, extension, channel);
  }
  // The find-first question: does the folder hold an entry of that name?
  bool DirectoryFindFirst(const std::string& name) const { return files_.Exists(name); }
  Files::Lock LockFolder(Files::LockKind kind = Files::LockKind::Exclusive) const {
    return files_.LockFolder(kind);
  }

  // Tone
  void ToneOutput(double hertz, double ticks);

  // Date and time
  std::string ClockDateText() { return platform_.DateText(); }
  std::string ClockTimeText() { return platform_.TimeText(); }

  // Periodic timer event: arms and enables the one event; arming again
  // replaces it. A due handler runs only at EventCheckpoint, between steps.
  void TimerEvent(int seconds, std::function<void()> handler);
  void EventCheckpoint();

  // Program launch and end: neither returns.
  [[noreturn]] void RunProgram(const std::string& name);
  [[noreturn]] void ProgramEnd();

  Console& console() { return console_; }
  const Console& console() const { return console_; }
  Platform& platform() { return platform_; }

  // The longest a wait for a key lasts before the program looks again: the
  // timer event wakes it sooner, a key or a signal at once.
  static constexpr std::chrono::milliseconds kPollWait{60000};

 private:
  std::chrono::milliseconds NextWait();
  std::optional<Key> WaitForKey();

  Platform& platform_;
  Console console_;
  Files files_;
  std::function<void()> timerHandler_;
  std::chrono::milliseconds timerInterval_{0};
  std::chrono::milliseconds timerDue_{0};
  bool inHandler_ = false;
  std::string formatted_;  // the last number written through a layout
};

// Runs a program's main routine as main() does: until it ends by ProgramEnd
// or a launch, its files closed and the screen left as it is.
void RunProgramMain(Runtime& runtime, const std::function<void(Runtime&)>& routine);

}  // namespace runtime
