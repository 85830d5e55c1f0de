/*
 * Turns signals into atomic flags plus a byte in a pipe, so that a poll on the read end wakes even
 * when the signal lands just before the wait. The flags carry the meaning and the bytes only the
 * wake-up, so draining the pipe loses no signal. The pipe is made before the handlers are
 * installed, so that a handler only has to write to it.
 */
#include "runtime/terminal/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>

namespace runtime::terminal {
namespace {

std::atomic<int> endSignal{0};
std::atomic<bool> hangup{false};
std::atomic<bool> resized{false};
std::atomic<int> wakeRead{-1};
std::atomic<int> wakeWrite{-1};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "the handlers need lock-free flags");

void EnsureWakePipe() {
  static std::once_flag once;
  std::call_once(once, [] {
    int fds[2];
    // Non-blocking at both ends: a handler must not stall on a full pipe, and the loop in
    // DrainWake must end once the pipe is empty.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
      wakeRead = fds[0];
      wakeWrite = fds[1];
    }
  });
}

void Handler(int signal) {
  // The write in NoteSignal may change errno while the interrupted code has yet to test it.
  const int saved = errno;
  NoteSignal(signal);
  errno = saved;
}

}  // namespace

void InstallSignalHandlers() {
  EnsureWakePipe();
  struct sigaction action {};
  action.sa_handler = Handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocking wait comes back at once
  for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGWINCH}) {
    // A signal the program was started to ignore (nohup) stays ignored.
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
}

void NoteSignal(int signal) {
  if (signal == SIGWINCH) {
    resized = true;
  } else {
    if (signal == SIGHUP) hangup = true;
    int none = 0;
    // The first ending signal is kept: SIGINT after SIGTERM leaves SIGTERM.
    endSignal.compare_exchange_strong(none, signal);
  }
  const int fd = wakeWrite.load();
  if (fd >= 0) {
    const char byte = 1;
    [[maybe_unused]] const auto ignored = ::write(fd, &byte, 1);  // a full pipe wakes anyway
  }
}

int PendingEnd() { return endSignal.load(); }
bool HangupPending() { return hangup.load(); }
bool TakeResize() { return resized.exchange(false); }

int WakeDescriptor() {
  EnsureWakePipe();
  return wakeRead.load();
}

void DrainWake() {
  const int fd = wakeRead.load();
  if (fd < 0) return;
  char buffer[64];
  while (::read(fd, buffer, sizeof buffer) > 0) {
  }
}

void ClearSignals() {
  endSignal = 0;
  hangup = false;
  resized = false;
  DrainWake();
}

}  // namespace runtime::terminal
