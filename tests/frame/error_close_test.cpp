// The error screen shows the error that ended the step, also when closing a
// channel on the way out fails in its turn.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "frame/category_shell.h"
#include "programs/registry.h"
#include "support/headless.h"
#include "support/screen.h"

namespace {

TEST(ErrorTrap, AFailingCloseOnTheWayOutLeavesTheFirstErrorShown) {
  // In a child of its own: the file size limit holds back what the scratch
  // channel has gathered, so that closing it fails with 61.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit limit{16, 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    headless::Run run;
    frame::CategoryParameters p = programs::ProgramNamed("LETSTEAD").Parameters();
    p.EntryFormModule = [](frame::Frame& f, std::string_view) {
      f.rt.FileOpen("TEMP.DAT", 2, runtime::OpenMode::Output, runtime::Buffering::Block);
      f.rt.RecordWrite(2, runtime::Record{std::string(100, 'x')});
      throw runtime::RunError(runtime::kTypeMismatch);
    };
    run.platform.Keys("A");
    run.Start([&](runtime::Runtime& rt) { frame::CategoryShell(rt, p); });
    const bool shown = screen::Holds(run.screen(), 1, 1, " SAVE THIS NUMBER -13", 14, 0);
    ::_exit(shown && run.platform.finished() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
