#pragma once
// Numbered run-time errors: the number is what the user sees on the error
// screen, so they follow the numbers a user of a BASIC-era program knows.
#include <stdexcept>
#include <string>

namespace runtime {

enum ErrorNumber : int {
  kOverflow = 6,
  kOutOfMemory = 7,
  kTypeMismatch = 13,
  kInternalError = 51,
  kBadFileNumber = 52,
  kFileNotFound = 53,
  kBadFileMode = 54,
  kFileAlreadyOpen = 55,
  kDeviceIoError = 57,
  kFileAlreadyExists = 58,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadFileName = 64,
  kTooManyFiles = 67,
  kPermissionDenied = 70,
  kPathFileAccessError = 75,
  kPathNotFound = 76,
};

// Thrown by the service that failed; caught by the program's one error trap.
class RunError : public std::runtime_error {
 public:
  explicit RunError(int number, const std::string& what = {})
      : std::runtime_error(what.empty() ? "error " + std::to_string(number) : what),
        number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// Thrown by ProgramEnd and by a program launch: the run is over. Caught only
// by the program's outermost routine, so that a test can run many programs in
// one process.
struct ProgramEnded {
  std::string launched;  // the program started in its place, if any
};

// The error number for an errno value of a failed file operation.
int ErrorNumberForErrno(int err);

}  // namespace runtime
