#pragma once
// A sync held open on purpose, to hold a store's window between its scratch
// file written whole and its rename: armed in a child process, the child's
// next fsync syncs, tells the test so, and waits until the test lets it go
// (or the child is killed). Every other fsync is the system's own.
#include <chrono>

namespace heldsync {

class Hold {
 public:
  Hold();
  ~Hold();
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;

  // In the child, before the program runs.
  void Arm() const;
  // In the test: whether the child has got to the hold within `most`.
  bool Reached(std::chrono::milliseconds most = std::chrono::seconds(10));
  // Lets the child go on.
  void Release();

 private:
  int reached_[2] = {-1, -1};
  int release_[2] = {-1, -1};
};

}  // namespace heldsync
