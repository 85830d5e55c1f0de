#pragma once
// A program of the suite's table run headless in a child process of its
// own, so that a kill, a file size limit, a crash or a hang stays there; the
// folder is looked at afterwards. Several may run at once on one folder.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

#include "support/headless.h"

namespace childrun {

// How a child's run of a program ended.
enum class Ended {
  ErrorScreen,  // the error screen with its number
  Quietly,      // the keys ran out, or the program ended by itself
  Killed,       // by the test
  Crashed,      // by a signal of its own, or an exit the run does not make
  Hung,         // not ended within its time
};

class Child {
 public:
  // Starts `program` with `keys` on `folder`; the child puts its own limits
  // on itself in `inChild` first.
  Child(const headless::TempFolder& folder, std::string_view program,
        const std::function<void(headless::Platform&)>& keys,
        const std::function<void()>& inChild = {});
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  void Kill();
  // Waits for the end, the child killed (SIGKILL) `killAfter` after its
  // start when that is given; `errorNumber` gets the error screen's number.
  Ended Wait(std::optional<std::chrono::microseconds> killAfter = {}, int* errorNumber = nullptr);

 private:
  pid_t pid_ = -1;
  int told_ = -1;  // the pipe on which the child tells its error number
  std::chrono::steady_clock::time_point start_;
  bool killed_ = false;
  std::optional<Ended> ended_;
};

inline Ended RunInChild(const headless::TempFolder& folder, std::string_view program,
                        const std::function<void(headless::Platform&)>& keys,
                        const std::function<void()>& inChild = {},
                        std::optional<std::chrono::microseconds> killAfter = {},
                        int* errorNumber = nullptr) {
  return Child(folder, program, keys, inChild).Wait(killAfter, errorNumber);
}

}  // namespace childrun
