// A category program with forms of its own, for the tests that run it on a
// real terminal: the entry form saves one typed line and waits for a key;
// the review form fails as a missing file does.
#include <string>

#include "frame/category_shell.h"
#include "programs/registry.h"
#include "frame/frame.h"
#include "runtime/terminal/terminal_main.h"

namespace {

void EntryForm(frame::Frame& f, std::string_view entryMode) {
  frame::WriteAt(f, 10, 10, 4, 0, "LINE:");
  f.rt.ConsoleSetCursor(10, 16);
  f.rt.ConsoleSetColours(7, 0);
  const std::string line = f.rt.LineEntry();
  // A typed FAIL stands for any failure that is not passed over.
  if (line == "FAIL") throw runtime::RunError(runtime::kDiskFull);
  f.rt.FileOpen("RENTALS.DAT", 1,
                entryMode == "ADD" ? runtime::OpenMode::Append : runtime::OpenMode::Output);
  f.rt.RecordWrite(1, runtime::Record{line});
  frame::WriteAt(f, 12, 10, 7, 0, "SAVED: " + line);
  frame::WriteAt(f, 22, 10, 0, 7, "HIT ANY KEY");
  frame::WaitKey(f);  // the file stays open meanwhile
  f.rt.FileClose();
}

void ReviewForm(frame::Frame&) { throw runtime::RunError(runtime::kFileNotFound); }

}  // namespace

int main() {
  frame::CategoryParameters parameters = programs::ProgramNamed("LETSTEAD").Parameters();
  parameters.EntryFormModule = EntryForm;
  parameters.ReviewFormModule = ReviewForm;
  return runtime::RunTerminalProgram([&](runtime::Runtime& rt) { frame::CategoryShell(rt, parameters); });
}
