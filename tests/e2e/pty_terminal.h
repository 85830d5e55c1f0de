#pragma once
// A pseudo-terminal for driving the terminal backend from a test or a
// measurement: the backend gets the terminal's side as streams; the test
// types on the other side and takes what the backend wrote, which a thread
// of its own drains all the while so that the backend never blocks.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace pty_terminal {

class PtyTerminal {
 public:
  explicit PtyTerminal(int rows = 25, int columns = 80) {
    struct winsize size {};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0)
      throw std::runtime_error("no pseudo-terminal");
    out_ = ::fdopen(::dup(slave_), "w");
    in_ = ::fdopen(::dup(slave_), "r");
    reader_ = std::thread([this] { Drain(); });
  }

  ~PtyTerminal() {
    StopReader();
    if (out_) std::fclose(out_);
    if (in_) std::fclose(in_);
    ::close(slave_);
    if (master_ >= 0) ::close(master_);
  }

  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  std::FILE* out() const { return out_; }
  std::FILE* in() const { return in_; }
  int slave() const { return slave_; }

  // Types bytes at the keyboard.
  void Type(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t n = ::write(master_, bytes.data(), bytes.size());
      if (n <= 0) return;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  // What was written since the last call, once nothing more has come for
  // `quiet` (or `limit` has passed).
  std::string Take(std::chrono::milliseconds quiet = std::chrono::milliseconds{40},
                   std::chrono::milliseconds limit = std::chrono::milliseconds{3000}) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::unique_lock lock(mutex_);
    for (;;) {
      const std::size_t before = received_;
      const bool changed = arrived_.wait_for(lock, quiet, [&] { return received_ != before; });
      if (!changed || std::chrono::steady_clock::now() >= deadline) break;
    }
    std::string taken;
    taken.swap(buffer_);
    return taken;
  }

  // The window changes its size (the backend learns it from the system).
  void Resize(int rows, int columns) const {
    struct winsize size {};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ::ioctl(master_, TIOCSWINSZ, &size);
  }

  // The terminal's modes as the backend set them.
  termios Modes() const {
    termios modes{};
    ::tcgetattr(slave_, &modes);
    return modes;
  }

  // The terminal goes away, as when its window is closed.
  void Hangup() {
    StopReader();
    ::close(master_);
    master_ = -1;
  }

 private:
  void StopReader() {
    if (!reader_.joinable()) return;
    stop_ = true;
    reader_.join();
  }

  void Drain() {
    char chunk[4096];
    while (!stop_) {
      pollfd fd{master_, POLLIN, 0};
      if (::poll(&fd, 1, 10) <= 0 || !(fd.revents & POLLIN)) continue;
      const ssize_t n = ::read(master_, chunk, sizeof chunk);
      if (n <= 0) continue;
      {
        std::lock_guard lock(mutex_);
        buffer_.append(chunk, static_cast<std::size_t>(n));
        received_ += static_cast<std::size_t>(n);
      }
      arrived_.notify_all();
    }
  }

  int master_ = -1;
  int slave_ = -1;
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
  std::thread reader_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::string buffer_;
  std::size_t received_ = 0;
};

}  // namespace pty_terminal
