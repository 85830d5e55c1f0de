#include "held_sync.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace heldsync {

namespace {

// The armed hold of this process: where to tell and where to wait.
int armedReached = -1;
int armedRelease = -1;

}  // namespace

Hold::Hold() {
  if (::pipe(reached_) != 0 || ::pipe(release_) != 0) reached_[0] = -1;
}

Hold::~Hold() {
  for (int fd : {reached_[0], reached_[1], release_[0], release_[1]})
    if (fd >= 0) ::close(fd);
}

void Hold::Arm() const {
  armedReached = reached_[1];
  armedRelease = release_[0];
}

bool Hold::Reached(std::chrono::milliseconds most) {
  if (reached_[0] < 0) return false;
  pollfd p{reached_[0], POLLIN, 0};
  if (::poll(&p, 1, static_cast<int>(most.count())) != 1) return false;
  char byte = 0;
  return ::read(reached_[0], &byte, 1) == 1;
}

void Hold::Release() {
  const char byte = 1;
  (void)!::write(release_[1], &byte, 1);
}

}  // namespace heldsync

// Stands in for the C library's fsync in this test program.
extern "C" int fsync(int fd) {
  const int result = static_cast<int>(::syscall(SYS_fsync, fd));
  if (heldsync::armedReached >= 0) {
    const int reached = heldsync::armedReached;
    heldsync::armedReached = -1;
    char byte = 1;
    if (::write(reached, &byte, 1) == 1) (void)!::read(heldsync::armedRelease, &byte, 1);
  }
  return result;
}
