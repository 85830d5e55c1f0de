#pragma once
// Sequential files on channels 1 and 2, and file management, all within one
// data folder (the folder the program was started in). Names carry no path.
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "runtime/record_line.h"

namespace runtime {

enum class OpenMode { Input, Output, Append };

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

  // A lock on the data folder; taking it creates no file. A review holds it
  // exclusive from its start to its end (it rewrites the data file through
  // the folder's one scratch file); an entry form holds it shared while it
  // writes, so that a review in another program cannot replace the data
  // file under the records it adds. Fails with 70 while another program
  // holds it in a way that excludes this one.
  class FolderLock {
   public:
    FolderLock() = default;
    explicit FolderLock(int fd) : fd_(fd) {}
    FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

   private:
    int fd_ = -1;
  };
  enum class LockKind { Shared, Exclusive };
  FolderLock LockFolder(LockKind kind = LockKind::Exclusive) const;

 private:
  struct Channel;
  Channel& Get(int channel);
  int folder_ = -1;  // descriptor of the data folder
  int folderError_ = 0;  // errno when the data folder could not be opened
  std::unique_ptr<Channel> channels_[2];
};

}  // namespace runtime
