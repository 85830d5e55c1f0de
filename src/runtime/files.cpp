#include "runtime/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <random>
#include <vector>

#include "runtime/errors.h"

namespace runtime {

namespace {

constexpr std::size_t kReadBlock = 64 * 1024;
constexpr std::size_t kWriteBlock = 64 * 1024;
constexpr char kEndOfFileMark = 0x1A;  // what DOS editors left after the last line

[[noreturn]] void FailErrno(int err, const std::string& what) {
  throw RunError(ErrorNumberForErrno(err), what + ": " + std::strerror(err));
}

bool UsableName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

void CheckName(const std::string& name) {
  if (!UsableName(name)) throw RunError(kBadFileName, "bad file name \"" + name + "\"");
}

bool ValidChannel(int channel) { return channel == 1 || channel == 2; }

void IgnoreFileSizeSignal() {
  // With the signal ignored, a file-size limit shows as EFBIG on the write
  // and so as a full disk, instead of killing the program.
  static const bool once = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    return true;
  }();
  (void)once;
}

}  // namespace

struct Files::Channel {
  int fd = -1;
  std::string name;
  OpenMode mode = OpenMode::Input;
  Buffering buffering = Buffering::PerRecord;

  // Writing: the file ends at `committed` on a whole line; Block buffering
  // gathers lines in `pending`. An appended file that ends without a line
  // end, or with the end-of-file mark, is mended by the first write.
  off_t committed = 0;
  std::string pending;
  std::string lineOut;  // PerRecord: the line being written
  bool cutMark = false;
  std::string_view mendLine;

  // Reading: bytes [pos, end) of `buffer` not yet taken.
  std::vector<char> buffer;
  std::size_t pos = 0;
  std::size_t end = 0;
  bool eof = false;

  bool Writing() const { return mode != OpenMode::Input; }

  // Hands `bytes` to the system. When that fails the file is cut back to its
  // last whole line, so that it always reads back, and the error is raised.
  void WriteOut(std::string_view bytes) {
    if (cutMark) {
      if (::ftruncate(fd, committed) != 0) FailErrno(errno, "cannot write " + name);
      cutMark = false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      const int err = n < 0 ? errno : EIO;
      pending.clear();
      (void)!::ftruncate(fd, committed);
      FailErrno(err, "cannot write " + name);
    }
    committed += static_cast<off_t>(bytes.size());
    mendLine = {};
  }

  void Flush() {
    if (pending.empty()) return;
    WriteOut(pending);
    pending.clear();
  }

  void Write(const Record& record) {
    if (buffering == Buffering::PerRecord) {
      lineOut.assign(mendLine);
      AppendRecordLine(lineOut, record);
      WriteOut(lineOut);
      return;
    }
    // A record that cannot be written leaves what is held back as it was.
    const bool first = pending.empty();
    if (first) {
      pending.reserve(2 * kWriteBlock);
      pending = mendLine;
    }
    try {
      AppendRecordLine(pending, record);
    } catch (...) {
      if (first) pending.clear();
      throw;
    }
    if (pending.size() >= kWriteBlock) Flush();
  }

  // Reads more of the file after what is not yet taken; false at its end.
  bool Fill() {
    if (eof) return false;
    if (pos > 0) {
      std::memmove(buffer.data(), buffer.data() + pos, end - pos);
      end -= pos;
      pos = 0;
    }
    if (end == buffer.size()) buffer.resize(buffer.size() * 2);
    for (;;) {
      const ssize_t n = ::read(fd, buffer.data() + end, buffer.size() - end);
      if (n > 0) {
        end += static_cast<std::size_t>(n);
        return true;
      }
      if (n == 0) {
        eof = true;
        return false;
      }
      if (errno != EINTR) FailErrno(errno, "cannot read " + name);
    }
  }

  bool AtEnd() {
    while (end - pos < 2 && Fill()) {
    }
    const std::size_t left = end - pos;
    return left == 0 || (left == 1 && eof && buffer[pos] == kEndOfFileMark);
  }

  // The next line without its line end; valid until the buffer is filled
  // again.
  std::string_view NextLine() {
    std::size_t scanned = 0;  // bytes after pos known to hold no LF
    for (;;) {
      const char* start = buffer.data() + pos;
      if (const auto* lf =
              static_cast<const char*>(std::memchr(start + scanned, '\n', end - pos - scanned))) {
        std::string_view line(start, static_cast<std::size_t>(lf - start));
        pos += line.size() + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
      }
      scanned = end - pos;
      if (!Fill()) {
        std::string_view line(buffer.data() + pos, end - pos);
        pos = end;
        if (!line.empty() && line.back() == kEndOfFileMark) line.remove_suffix(1);
        return line;
      }
    }
  }
};

Files::Files(const std::string& folder) {
  IgnoreFileSizeSignal();
  folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) folderError_ = errno;
}

Files::~Files() {
  for (auto& channel : channels_) {
    if (!channel) continue;
    try {
      channel->Flush();
    } catch (const RunError&) {
      // Cut back to whole lines already; nobody is left to tell.
    }
    ::close(channel->fd);
    channel.reset();
  }
  if (folder_ >= 0) ::close(folder_);
}

Files::Channel& Files::Get(int channel) {
  if (!ValidChannel(channel) || !channels_[channel - 1]) {
    throw RunError(kBadFileNumber, "channel " + std::to_string(channel) + " is not open");
  }
  return *channels_[channel - 1];
}

void Files::CheckFree(int channel) const {
  if (!ValidChannel(channel)) {
    throw RunError(kBadFileNumber, "bad channel " + std::to_string(channel));
  }
  if (channels_[channel - 1]) {
    throw RunError(kFileAlreadyOpen, "channel " + std::to_string(channel) + " is already open");
  }
  if (folder_ < 0) FailErrno(folderError_, "cannot open the data folder");
}

void Files::Open(const std::string& name, int channel, OpenMode mode, Buffering buffering) {
  if (!ValidChannel(channel)) {
    throw RunError(kBadFileNumber, "bad channel " + std::to_string(channel));
  }
  CheckName(name);
  CheckFree(channel);

  // Every write goes to the file's end, which is where its last whole line
  // ends, also after a failed write was cut back.
  // Never waited on at the open: a FIFO or a device named like the data
  // file would hold the program there for good.
  int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  switch (mode) {
    case OpenMode::Input: flags |= O_RDONLY; break;
    case OpenMode::Output: flags |= O_WRONLY | O_CREAT | O_TRUNC | O_APPEND; break;
    case OpenMode::Append: flags |= O_RDWR | O_CREAT | O_APPEND; break;
    case OpenMode::Scratch:
      if (::unlinkat(folder_, name.c_str(), 0) != 0 && errno != ENOENT)
        FailErrno(errno, "cannot remove the old " + name);
      flags |= O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_APPEND;
      break;
  }
  int fd = ::openat(folder_, name.c_str(), flags, 0666);
  bool canReadBack = mode == OpenMode::Append;
  if (fd < 0 && mode == OpenMode::Append && errno == EACCES) {
    // A file we may write but not read: appended to without looking at its end.
    fd = ::openat(folder_, name.c_str(), (flags & ~O_RDWR) | O_WRONLY, 0666);
    canReadBack = false;
  }
  if (fd < 0) FailErrno(errno, "cannot open " + name);
  Adopt(fd, name, channel, mode, buffering, canReadBack);
}

void Files::Adopt(int fd, const std::string& name, int channel, OpenMode mode,
                  Buffering buffering, bool canReadBack) {
  auto opened = std::make_unique<Channel>();
  opened->name = name;
  opened->mode = mode;
  opened->buffering = buffering;
  opened->fd = fd;

  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    FailErrno(err, "cannot open " + name);
  }
  if (S_ISDIR(st.st_mode)) {
    ::close(fd);
    FailErrno(EISDIR, "cannot open " + name);
  }
  if (!S_ISREG(st.st_mode)) {
    // A FIFO, a socket or a device is no data file: no record comes from it
    // or goes to it as from and to a file.
    ::close(fd);
    throw RunError(kPathFileAccessError, name + " is not a regular file");
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

  if (mode == OpenMode::Input) {
    opened->buffer.resize(kReadBlock);
  } else if (mode == OpenMode::Append) {
    opened->committed = st.st_size;
    if (canReadBack && st.st_size > 0) {
      // Records added after an end-of-file mark or after a last line
      // without its line end would not read back.
      char last = 0;
      if (::pread(fd, &last, 1, st.st_size - 1) == 1 && last == kEndOfFileMark) {
        opened->committed = st.st_size - 1;
        opened->cutMark = true;
      }
      if (opened->committed > 0 && ::pread(fd, &last, 1, opened->committed - 1) == 1) {
        if (last == '\r') opened->mendLine = "\n";
        else if (last != '\n') opened->mendLine = "\r\n";
      }
    }
  }
  channels_[channel - 1] = std::move(opened);
}

void Files::Write(int channel, const Record& record) {
  auto& c = Get(channel);
  if (!c.Writing()) throw RunError(kBadFileMode, c.name + " is open for input");
  c.Write(record);
}

Record Files::Read(int channel, std::span<const FieldType> types) {
  auto& c = Get(channel);
  if (c.Writing()) throw RunError(kBadFileMode, c.name + " is open for output");
  if (c.AtEnd()) throw RunError(kInputPastEnd, "no further record in " + c.name);
  return DecodeRecordLine(c.NextLine(), types);
}

bool Files::AtEnd(int channel) {
  auto& c = Get(channel);
  if (c.Writing()) throw RunError(kBadFileMode, c.name + " is open for output");
  return c.AtEnd();
}

void Files::Sync(int channel) {
  auto& c = Get(channel);
  if (!c.Writing()) return;
  c.Flush();
  while (::fsync(c.fd) != 0) {
    if (errno != EINTR) FailErrno(errno, "cannot sync " + c.name);
  }
}

void Files::Close(std::initializer_list<int> channels) {
  static constexpr int kAll[] = {1, 2};
  std::span<const int> which = channels.size() == 0
                                   ? std::span<const int>(kAll)
                                   : std::span<const int>(channels.begin(), channels.size());
  // Every channel named is closed, also after one of them failed; the first
  // failure is raised.
  std::optional<RunError> failure;
  for (int number : which) {
    if (!ValidChannel(number) || !channels_[number - 1]) continue;
    auto channel = std::move(channels_[number - 1]);
    try {
      channel->Flush();
    } catch (const RunError& error) {
      if (!failure) failure = error;
    }
    if (::close(channel->fd) != 0 && errno != EINTR && channel->Writing() && !failure) {
      failure = RunError(ErrorNumberForErrno(errno), "cannot close " + channel->name);
    }
  }
  if (failure) throw *failure;
}

bool Files::AnyOpen() const { return channels_[0] || channels_[1]; }

void Files::Delete(const std::string& name) {
  CheckName(name);
  if (folder_ < 0) FailErrno(folderError_, "cannot open the data folder");
  if (::unlinkat(folder_, name.c_str(), 0) != 0) FailErrno(errno, "cannot delete " + name);
}

void Files::Replace(const std::string& from, const std::string& to) {
  CheckName(from);
  CheckName(to);
  if (folder_ < 0) FailErrno(folderError_, "cannot open the data folder");
  if (::renameat(folder_, from.c_str(), folder_, to.c_str()) != 0) {
    FailErrno(errno, "cannot replace " + to + " by " + from);
  }
}

bool Files::Exists(const std::string& name) const {
  if (folder_ < 0 || !UsableName(name)) return false;
  struct stat st {};
  return ::fstatat(folder_, name.c_str(), &st, 0) == 0;
}

Files::Lock& Files::Lock::operator=(Lock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

Files::Lock::~Lock() {
  if (fd_ >= 0) ::close(fd_);
}

Files::Lock Files::LockFolder(LockKind kind) const {
  if (folder_ < 0) FailErrno(folderError_, "cannot open the data folder");
  // A descriptor of its own, so that the lock is held by this lock alone and
  // goes with it.
  const int fd = ::openat(folder_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) FailErrno(errno, "cannot lock the data folder");
  if (::flock(fd, (kind == LockKind::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
      throw RunError(kPermissionDenied, "the data folder is in use by another program");
    }
    FailErrno(err, "cannot lock the data folder");
  }
  return Lock(fd);
}

namespace {

// A name of the scratch files of `stem` and `extension`: four upper-case
// hexadecimal digits between them, or none (the one name of the scratch
// file when it had only one).
bool IsScratchName(std::string_view name, std::string_view stem, std::string_view extension) {
  if (name.size() < stem.size() + extension.size() || !name.starts_with(stem) ||
      !name.ends_with(extension))
    return false;
  const std::string_view digits =
      name.substr(stem.size(), name.size() - stem.size() - extension.size());
  if (digits.empty()) return true;
  return digits.size() == 4 &&
         digits.find_first_not_of("0123456789ABCDEF") == std::string_view::npos;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Locked by this descriptor, and still the file of that name: a file that
// another program locked first, or removed or renamed meanwhile, is not.
bool LockedUnderItsName(int folder, int fd, const char* name) {
  struct stat held {}, named {};
  return ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 &&
         ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(held.st_mode) &&
         SameFile(held, named);
}

unsigned RandomSeed() {
  try {
    return std::random_device{}();
  } catch (const std::exception&) {
    return static_cast<unsigned>(::getpid()) ^ static_cast<unsigned>(::time(nullptr));
  }
}

}  // namespace

void Files::RemoveLeftScratch(std::string_view stem, std::string_view extension) const {
  const int listed = ::openat(folder_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) return;
  DIR* dir = ::fdopendir(listed);
  if (dir == nullptr) {
    ::close(listed);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsScratchName(entry->d_name, stem, extension)) continue;
    // A link is never one of them, and is left as it is.
    const int fd = ::openat(folder_, entry->d_name,
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) continue;
    // Unlocked: the program that wrote it has ended.
    if (LockedUnderItsName(folder_, fd, entry->d_name)) ::unlinkat(folder_, entry->d_name, 0);
    ::close(fd);
  }
  ::closedir(dir);
}

Files::OwnScratch Files::CreateScratch(std::string_view stem, std::string_view extension,
                                       int channel) {
  CheckFree(channel);
  RemoveLeftScratch(stem, extension);
  std::mt19937 random(RandomSeed());
  for (int attempt = 0; attempt < 256; ++attempt) {
    char digits[5];
    std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(random() & 0xFFFF));
    const std::string name = std::string(stem) + digits + std::string(extension);
    CheckName(name);
    const int fd = ::openat(folder_, name.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_APPEND | O_CLOEXEC |
                                O_NOCTTY,
                            0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      FailErrno(errno, "cannot create " + name);
    }
    // Another program may have taken it for one left behind between its
    // creation and the lock: then it is that program's to remove.
    if (!LockedUnderItsName(folder_, fd, name.c_str())) {
      ::close(fd);
      continue;
    }
    // The lock is held by a descriptor of its own, so that it stays when the
    // channel is closed, until the file has its final name.
    const int lockFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (lockFd < 0) {
      const int err = errno;
      ::unlinkat(folder_, name.c_str(), 0);
      ::close(fd);
      FailErrno(err, "cannot create " + name);
    }
    OwnScratch scratch{name, Lock(lockFd)};
    try {
      Adopt(fd, name, channel, OpenMode::Output, Buffering::PerRecord, false);
    } catch (...) {
      ::unlinkat(folder_, name.c_str(), 0);
      throw;
    }
    return scratch;
  }
  FailErrno(EEXIST, "no free name for a scratch file of " + std::string(stem));
}

}  // namespace runtime
