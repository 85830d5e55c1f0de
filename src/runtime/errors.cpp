/*
 * Folds errno values into the program's numbered errors, where several causes may share one
 * number: EACCES and EROFS both give 70.
 */
#include "runtime/errors.h"

#include <cerrno>

namespace runtime {

int ErrorNumberForErrno(int err) {
  switch (err) {
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return kPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kDiskFull;
    case EISDIR:
      return kPathFileAccessError;
    case EEXIST:
      return kFileAlreadyExists;
    case EMFILE:
    case ENFILE:
      return kTooManyFiles;
    case ENAMETOOLONG:
      return kBadFileName;
    // Any value not listed above, EIO and 0 included, becomes 57.
    default:
      return kDeviceIoError;
  }
}

}  // namespace runtime
