/*
 * Forks a child that runs one program on a folder with scripted keys, then classifies how it
 * ended. The child sends one int through a pipe, its error screen's number or 0, and exits with 0
 * or 3. Wait polls for that exit and weighs the status, the int and any earlier Kill; the result
 * is kept, so later calls return it at once.
 */
#include "child_run.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "programs/registry.h"
#include "support/screen.h"

namespace childrun {

Child::Child(const headless::TempFolder& folder, std::string_view program,
             const std::function<void(headless::Platform&)>& keys,
             const std::function<void()>& inChild)
    : start_(std::chrono::steady_clock::now()) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) {
    ended_ = Ended::Crashed;
    return;
  }
  pid_ = ::fork();
  if (pid_ < 0) {
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    ended_ = Ended::Crashed;
    return;
  }
  if (pid_ == 0) {
    ::close(pipeFds[0]);
    if (inChild) inChild();
    headless::Platform platform;
    platform.SetClock(1990, 1, 5, 10, 30);
    keys(platform);
    runtime::Runtime rt(platform, folder.path().string());
    const programs::Program& p = programs::ProgramNamed(program);
    bool exhausted = false;
    try {
      runtime::RunProgramMain(rt, [&](runtime::Runtime& r) { p.Run(r); });
    } catch (const headless::ScriptExhausted&) {
      exhausted = true;
      rt.FileCloseAfterFailure();
    }
    const std::string head = screen::Text(rt.console(), 1, 1, 19);
    int number = 0;
    if (head == " SAVE THIS NUMBER -") number = std::stoi(screen::Text(rt.console(), 1, 20, 5));
    // The int fits in the pipe's buffer, so the child can end before the parent reads. _exit skips
    // the exit handlers inherited from the test process.
    const bool wrote = ::write(pipeFds[1], &number, sizeof number) == sizeof number;
    ::_exit(wrote && (number != 0 || exhausted || platform.finished()) ? 0 : 3);
  }
  ::close(pipeFds[1]);
  told_ = pipeFds[0];
}

Child::~Child() {
  if (!ended_) {
    Kill();
    Wait();
  }
  if (told_ >= 0) ::close(told_);
}

void Child::Kill() {
  // A pid of -1 would make kill signal every process it may reach.
  if (pid_ > 0 && !ended_ && !killed_) {
    ::kill(pid_, SIGKILL);
    killed_ = true;
  }
}

Ended Child::Wait(std::optional<std::chrono::microseconds> killAfter, int* errorNumber) {
  if (ended_) return *ended_;
  const auto limit = start_ + std::chrono::seconds(20);
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) break;
    const auto now = std::chrono::steady_clock::now();
    // Counted from start_, not from this call: given 3000 with 5000 already gone, a child still
    // running is killed on the first pass.
    if (killAfter && now - start_ >= *killAfter) Kill();
    if (now > limit) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status, 0);
      ended_ = Ended::Hung;
      return *ended_;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(killAfter ? 50 : 1000));
  }
  int number = 0;
  const bool told = ::read(told_, &number, sizeof number) == sizeof number;
  // A child that exited before the signal landed is judged by its exit status, though killed_ is
  // set.
  if (killed_ && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
    ended_ = Ended::Killed;
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !told) {
    ended_ = Ended::Crashed;
  } else {
    if (errorNumber != nullptr) *errorNumber = number;
    ended_ = number != 0 ? Ended::ErrorScreen : Ended::Quietly;
  }
  return *ended_;
}

}  // namespace childrun
