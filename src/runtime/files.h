#pragma once
// Sequential files on channels 1 and 2, and file management, all within one
// data folder (the folder the program was started in). Names carry no path.
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "runtime/record_line.h"

namespace runtime {

// Scratch: output to a scratch file of the program's own. Whatever entry
// holds the name (a file left by an earlier run, a link) is removed and the
// file created anew, exclusively, so that nothing outside the folder is ever
// written through it; an entry that cannot be removed (a directory, or one
// the user may not remove) fails as it stands.
enum class OpenMode { Input, Output, Append, Scratch };

// PerRecord: every record goes to the operating system as one write, so a
// program killed afterwards has lost nothing. Block: records are gathered
// and written in blocks (for a scratch file that is synced before use).
enum class Buffering { PerRecord, Block };

class Files {
 public:
  explicit Files(const std::string& folder);
  ~Files();
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;

  void Open(const std::string& name, int channel, OpenMode mode,
            Buffering buffering = Buffering::PerRecord);
  void Write(int channel, const Record& record);
  Record Read(int channel, std::span<const FieldType> types);
  bool AtEnd(int channel);
  // Writes out what a channel holds back and syncs the file to the disk.
  void Sync(int channel);
  // The channels given, all when none.
  void Close(std::initializer_list<int> channels = {});
  bool AnyOpen() const;

  void Delete(const std::string& name);
  // Gives `from` the name `to` in one step, replacing a file of that name.
  void Replace(const std::string& from, const std::string& to);
  // Whether the folder holds an entry of that name: a file or a directory.
  bool Exists(const std::string& name) const;

  // A lock that the program holds, on the data folder or on a scratch file
  // of its own; it goes with the object.
  class Lock {
   public:
    Lock() = default;
    explicit Lock(int fd) : fd_(fd) {}
    Lock(Lock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Lock& operator=(Lock&& other) noexcept;
    ~Lock();

   private:
    int fd_ = -1;
  };

  // A lock on the data folder; taking it creates no file. A review holds it
  // exclusive from its start to its end (it rewrites the data file through
  // the folder's one scratch file); an entry form holds it shared while it
  // writes, so that a review in another program cannot replace the data
  // file under the records it adds. Fails with 70 while another program
  // holds it in a way that excludes this one.
  enum class LockKind { Shared, Exclusive };
  Lock LockFolder(LockKind kind = LockKind::Exclusive) const;

  // A scratch file of a name of its own, created for output on `channel`:
  // `stem`, four hexadecimal digits that no entry of the folder had, and
  // `extension`. No two programs storing at once ever write one file, and
  // none writes through a link. Its lock keeps other programs from taking
  // it for one left behind, until the lock goes: after the file has been
  // given its final name, or removed. Scratch files of the stem and
  // extension that a program ended on the way left behind (unlocked) are
  // removed first, and so is the one of the stem and extension alone.
  struct OwnScratch {
    std::string name;
    Lock lock;
  };
  OwnScratch CreateScratch(std::string_view stem, std::string_view extension, int channel);

 private:
  struct Channel;
  Channel& Get(int channel);
  void CheckFree(int channel) const;
  // Takes an open descriptor of `name` for the channel, or closes it and
  // fails when it is no regular file.
  void Adopt(int fd, const std::string& name, int channel, OpenMode mode, Buffering buffering,
             bool canReadBack);
  void RemoveLeftScratch(std::string_view stem, std::string_view extension) const;
  int folder_ = -1;  // descriptor of the data folder
  int folderError_ = 0;  // errno when the data folder could not be opened
  std::unique_ptr<Channel> channels_[2];
};

}  // namespace runtime
