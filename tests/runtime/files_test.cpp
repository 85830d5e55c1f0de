/*
 * Runs runtime::Files against real files in a temporary folder and checks both the error numbers
 * it raises and the exact bytes it leaves on disk. Most tests open a numbered channel, write or
 * read typed records through it, close it, and then look at the folder directly or read the file
 * back through the same class. Failures are turned into plain numbers, so that a table of steps
 * can be compared with a table of expected errors. Locks are tested with a second Files object on
 * the same folder, and a full disk is imitated in a child process with a limit on file size.
 */
#include "runtime/files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "support/headless.h"

namespace {

using runtime::Buffering;
using runtime::FieldType;
using runtime::Files;
using runtime::OpenMode;
using runtime::Record;
using runtime::RunError;

constexpr FieldType T = FieldType::Text;
constexpr FieldType N = FieldType::Number;
// The field types steer the decoding in Read, so their order must match the record. Here seven
// texts and four numbers match the fields that Rental() builds.
constexpr std::array kRental{T, T, T, T, T, T, T, N, N, N, N};
constexpr std::array kPair{T, N};

// The texts hold what a careless encoder would spoil: a comma, quotes, outer blanks and digits
// that must stay text. The address and two numbers change with i, so records in the wrong order
// are noticed: Rental(2) has 122 and 297.5 where Rental(0) has 120 and 299.5.
Record Rental(int i) {
  return {"ADDRESS " + std::to_string(i), std::string("CITY, \"OLD\" TOWN"), std::string("IL"),
          std::string("62704"), std::string(" HOLDER "), std::string("01-05-1990"),
          std::string("RESIDENTIAL"), 120.0 + i, 500.0, 80.5, 299.5 - i};
}

// Gives the number of the RunError that the step raises, or 0 if it raises nothing, so 0 can also
// be the expected result. An exception of another type passes through and fails the test.
int ErrorOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const RunError& error) {
    return error.number();
  }
  return 0;
}

// GoogleTest builds this fixture anew for each test, so no files, open channels or locks carry
// over from one test to the next.
class FilesTest : public ::testing::Test {
 protected:
  // Reads every record of a file on channel 1.
  std::vector<Record> ReadAll(const std::string& name, std::span<const FieldType> types) {
    // Channel 1 must be closed on entry, or Open fails with kFileAlreadyOpen. AtEnd is asked
    // before each read, so an empty file gives an empty vector.
    std::vector<Record> records;
    files.Open(name, 1, OpenMode::Input);
    while (!files.AtEnd(1)) records.push_back(files.Read(1, types));
    files.Close({1});
    return records;
  }

  // The folder must be declared before files: it is needed to construct files, and it is destroyed
  // after files has gone.
  headless::TempFolder folder;
  Files files{folder.path()};
};

TEST_F(FilesTest, RecordsWrittenReadBackInOrder) {
  files.Open("RENTALS.DAT", 1, OpenMode::Output);
  for (int i = 0; i < 3; ++i) files.Write(1, Rental(i));
  files.Close();
  // These 22 bytes show the form on disk: texts in quotes, fields parted by commas, and a quote
  // inside a text doubled.
  EXPECT_EQ(folder.Read("RENTALS.DAT")->substr(0, 22), "\"ADDRESS 0\",\"CITY, \"\"O");
  EXPECT_EQ(ReadAll("RENTALS.DAT", kRental),
            (std::vector<Record>{Rental(0), Rental(1), Rental(2)}));
}

TEST_F(FilesTest, EachRecordIsOnTheDiskOnceWritten) {
  files.Open("RENTALS.DAT", 1, OpenMode::Output);
  std::string expected;
  for (int i = 0; i < 3; ++i) {
    files.Write(1, Rental(i));
    expected += runtime::EncodeRecordLine(Rental(i));
    // The channel is still open here, so the bytes must have reached the file without the help of
    // Close.
    EXPECT_EQ(folder.Read("RENTALS.DAT"), expected);
  }
}

TEST_F(FilesTest, AtEndOfAnEmptyFileAndAfterTheLastRecord) {
  folder.Write("EMPTY.DAT", "");
  files.Open("EMPTY.DAT", 1, OpenMode::Input);
  EXPECT_TRUE(files.AtEnd(1));
  EXPECT_EQ(ErrorOf([&] { files.Read(1, kPair); }), runtime::kInputPastEnd);
  files.Close();

  folder.Write("ONE.DAT", "\"a\",1\r\n");
  files.Open("ONE.DAT", 1, OpenMode::Input);
  EXPECT_FALSE(files.AtEnd(1));
  files.Read(1, kPair);
  // AtEnd turns true directly after the last record, without a failed read first.
  EXPECT_TRUE(files.AtEnd(1));
  EXPECT_EQ(ErrorOf([&] { files.Read(1, kPair); }), runtime::kInputPastEnd);
}

TEST_F(FilesTest, ReadsTheLineEndsOfOlderFiles) {
  const std::vector<Record> two{{std::string("a"), 1.0}, {std::string("b"), 2.0}};
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<Record> records;
  };
  // Both LF and CRLF end a line, and a final line needs neither. The byte 1A closes the file only
  // as its last byte outside a text; between quotes it is data. A hex escape takes in all hex
  // digits that follow it, so keep such characters from coming directly after \x1A.
  const Case cases[] = {
      {"LF only", "\"a\",1\n\"b\",2\n", two},
      {"mixed line ends", "\"a\",1\n\"b\",2\r\n", two},
      {"last line without line end", "\"a\",1\r\n\"b\",2", two},
      {"end-of-file mark", "\"a\",1\r\n\"b\",2\r\n\x1A", two},
      {"end-of-file mark after the last line", "\"a\",1\r\n\"b\",2\x1A", two},
      {"only the mark", "\x1A", {}},
      {"mark inside a text", "\"\x1A\",1\r\n", {{std::string("\x1A"), 1.0}}},
  };
  for (const auto& c : cases) {
    folder.Write("OLD.DAT", c.bytes);
    EXPECT_EQ(ReadAll("OLD.DAT", kPair), c.records) << c.name;
  }
}

// One final mark is dropped, but a second one leaves a line to be read. AtEnd is therefore false,
// and the read fails on the content of that line, not with kInputPastEnd.
TEST_F(FilesTest, MoreThanTheMarkAfterTheLastLineIsARecord) {
  folder.Write("OLD.DAT", "\"a\",1\r\n\x1A\x1A");
  files.Open("OLD.DAT", 1, OpenMode::Input);
  files.Read(1, kPair);
  EXPECT_FALSE(files.AtEnd(1));
  EXPECT_EQ(ErrorOf([&] { files.Read(1, kPair); }), runtime::kTypeMismatch);
}

TEST_F(FilesTest, LinesLongerThanTheReadBlock) {
  // The text has 307200 characters. The short records around it have different numbers, so a
  // reader that loses its place before or after the long line is noticed.
  const Record longer{std::string(300 * 1024, 'x'), 1.0};
  files.Open("LONG.DAT", 1, OpenMode::Output);
  files.Write(1, {std::string("short"), 0.5});
  files.Write(1, longer);
  files.Write(1, {std::string("short"), 0.25});
  files.Close();
  EXPECT_EQ(ReadAll("LONG.DAT", kPair),
            (std::vector<Record>{{std::string("short"), 0.5}, longer, {std::string("short"), 0.25}}));
}

TEST_F(FilesTest, OutputEmptiesAndAppendFollowsTheExistingLines) {
  files.Open("DATA.DAT", 1, OpenMode::Output);
  files.Write(1, {std::string("old"), 1.0});
  files.Close();
  files.Open("DATA.DAT", 1, OpenMode::Append);
  files.Write(1, {std::string("added"), 2.0});
  files.Close();
  EXPECT_EQ(folder.Read("DATA.DAT"), "\"old\",1\r\n\"added\",2\r\n");

  // Opening for output empties the file even if nothing is written afterwards.
  files.Open("DATA.DAT", 1, OpenMode::Output);
  files.Close();
  EXPECT_EQ(folder.Read("DATA.DAT"), "");

  // Append creates a file that does not exist yet.
  files.Open("NEW.DAT", 2, OpenMode::Append);
  files.Write(2, {std::string("first"), 3.0});
  files.Close();
  EXPECT_EQ(folder.Read("NEW.DAT"), "\"first\",3\r\n");
}

// The endings are no line end, a lone CR, a mark after a full line, and a mark directly after the
// text. The append has to complete the line and remove the mark; otherwise the new record would
// run into the old one or stand behind a mark.
TEST_F(FilesTest, AppendAfterAnOlderFileEndKeepsEveryRecordReadable) {
  const char* endings[] = {"\"a\",1", "\"a\",1\r", "\"a\",1\r\n\x1A", "\"a\",1\x1A"};
  for (const char* ending : endings) {
    folder.Write("OLD.DAT", ending);
    files.Open("OLD.DAT", 1, OpenMode::Append);
    files.Write(1, {std::string("b"), 2.0});
    files.Close();
    EXPECT_EQ(ReadAll("OLD.DAT", kPair),
              (std::vector<Record>{{std::string("a"), 1.0}, {std::string("b"), 2.0}}))
        << ending;
  }
  // Opened and closed without a record, the file stays as it was.
  folder.Write("OLD.DAT", "\"a\",1\r\n\x1A");
  // The mark must survive this, so the ending may not be repaired for good by Open alone.
  files.Open("OLD.DAT", 1, OpenMode::Append);
  files.Close();
  EXPECT_EQ(folder.Read("OLD.DAT"), "\"a\",1\r\n\x1A");
}

TEST_F(FilesTest, BlockBufferingWritesOutOnSyncAndClose) {
  files.Open("TEMP.DAT", 2, OpenMode::Output, Buffering::Block);
  std::string expected;
  for (int i = 0; i < 5; ++i) {
    files.Write(2, Rental(i));
    expected += runtime::EncodeRecordLine(Rental(i));
  }
  // Five short records stay in memory under block buffering; Sync brings them to the disk.
  EXPECT_EQ(folder.Read("TEMP.DAT"), "");
  files.Sync(2);
  EXPECT_EQ(folder.Read("TEMP.DAT"), expected);
  // Enough for several blocks, each on whole lines.
  for (int i = 5; i < 3000; ++i) {
    files.Write(2, Rental(i));
    expected += runtime::EncodeRecordLine(Rental(i));
    // Looks at the file while records are still being written. A block that ended in the middle of
    // a record would show here as a file without a final line end.
    if (i % 500 == 0) {
      const auto sofar = folder.Read("TEMP.DAT");
      ASSERT_TRUE(sofar->empty() || sofar->ends_with("\r\n"));
    }
  }
  // No Sync comes before this, so Close itself must write out the rest.
  files.Close({2});
  EXPECT_EQ(folder.Read("TEMP.DAT"), expected);
}

TEST_F(FilesTest, ChannelErrors) {
  folder.Write("IN.DAT", "\"a\",1\r\n");
  folder.Write("OTHER.DAT", "");
  files.Open("IN.DAT", 1, OpenMode::Input);
  files.Open("OUT.DAT", 2, OpenMode::Output);
  const Record record{std::string("x"), 1.0};
  struct Case {
    const char* what;
    std::function<void()> step;
    int error;
  };
  // The steps run in order on the same two channels, channel 1 open for input and channel 2 for
  // output. A step that fails must leave both as they were, because later steps count on their
  // modes.
  const Case cases[] = {
      {"channel 0", [&] { files.Open("X.DAT", 0, OpenMode::Output); }, runtime::kBadFileNumber},
      {"channel 3", [&] { files.Open("X.DAT", 3, OpenMode::Input); }, runtime::kBadFileNumber},
      {"write on 3", [&] { files.Write(3, record); }, runtime::kBadFileNumber},
      {"read on -1", [&] { files.Read(-1, kPair); }, runtime::kBadFileNumber},
      {"reopen 1", [&] { files.Open("OTHER.DAT", 1, OpenMode::Input); }, runtime::kFileAlreadyOpen},
      {"reopen 2", [&] { files.Open("X.DAT", 2, OpenMode::Append); }, runtime::kFileAlreadyOpen},
      {"write on input", [&] { files.Write(1, record); }, runtime::kBadFileMode},
      {"read on output", [&] { files.Read(2, kPair); }, runtime::kBadFileMode},
      {"at end on output", [&] { files.AtEnd(2); }, runtime::kBadFileMode},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.step), c.error) << c.what;

  files.Close();
  EXPECT_FALSE(files.AnyOpen());
  // With everything closed, the same calls fail for the channel number instead of the mode.
  // Closing a closed channel is no error, hence the 0 in the last row.
  const Case closed[] = {
      {"write", [&] { files.Write(2, record); }, runtime::kBadFileNumber},
      {"read", [&] { files.Read(1, kPair); }, runtime::kBadFileNumber},
      {"at end", [&] { files.AtEnd(1); }, runtime::kBadFileNumber},
      {"sync", [&] { files.Sync(2); }, runtime::kBadFileNumber},
      {"missing input", [&] { files.Open("MISSING.DAT", 1, OpenMode::Input); },
       runtime::kFileNotFound},
      {"directory", [&] { files.Open("SUB", 1, OpenMode::Input); },
       runtime::kPathFileAccessError},
      {"close again", [&] { files.Close({1, 2}); }, 0},
  };
  // The steps are only stored in the table and run in the loop below, so the directory exists in
  // time for its case.
  std::filesystem::create_directory(folder / "SUB");
  for (const auto& c : closed) EXPECT_EQ(ErrorOf(c.step), c.error) << c.what;
  // A failed open for input must not create the file.
  EXPECT_FALSE(folder.Exists("MISSING.DAT"));
}

TEST_F(FilesTest, CloseClosesTheChannelsGiven) {
  files.Open("A.DAT", 1, OpenMode::Output);
  files.Open("B.DAT", 2, OpenMode::Output);
  files.Close({1});
  EXPECT_TRUE(files.AnyOpen());
  // Reopening channel 1 would fail with kFileAlreadyOpen if Close({1}) had not freed it, while
  // channel 2 stays open throughout.
  files.Open("A.DAT", 1, OpenMode::Input);  // free again
  files.Close();
  EXPECT_FALSE(files.AnyOpen());
}

TEST_F(FilesTest, FileManagement) {
  folder.Write("TEMP.DAT", "new\r\n");
  folder.Write("DATA.DAT", "old\r\n");
  EXPECT_EQ(ErrorOf([&] { files.Replace("NONE.DAT", "DATA.DAT"); }), runtime::kFileNotFound);
  EXPECT_EQ(ErrorOf([&] { files.Delete("NONE.DAT"); }), runtime::kFileNotFound);

  // The first file takes the name and place of the second, so one entry with the new content
  // remains.
  files.Replace("TEMP.DAT", "DATA.DAT");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"DATA.DAT"});
  EXPECT_EQ(folder.Read("DATA.DAT"), "new\r\n");
  files.Delete("DATA.DAT");
  EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(FilesTest, ExistsFindsFilesAndDirectories) {
  folder.Write("DATA.DAT", "");
  std::filesystem::create_directory(folder / "SUB");
  std::filesystem::create_symlink("NOWHERE", folder / "DANGLING");
  EXPECT_TRUE(files.Exists("DATA.DAT"));
  EXPECT_TRUE(files.Exists("SUB"));
  EXPECT_FALSE(files.Exists("MISSING.DAT"));
  // The link is followed, and its target does not exist.
  EXPECT_FALSE(files.Exists("DANGLING"));
}

// A FIFO or a device named like a data file is no data file: every mode
// fails at once instead of waiting at the open for a writer or a reader.
TEST_F(FilesTest, NoRegularFileIsRefusedWithoutWaiting) {
  ASSERT_EQ(::mkfifo((folder / "FIFO.DAT").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/null", folder / "NULL.DAT");
  for (const char* name : {"FIFO.DAT", "NULL.DAT"}) {
    for (OpenMode mode : {OpenMode::Input, OpenMode::Output, OpenMode::Append}) {
      SCOPED_TRACE(std::string(name) + " mode " + std::to_string(static_cast<int>(mode)));
      // The exact number is left open. It must only be an error other than kFileNotFound, since
      // the entry does exist. An open that waited would hang the test here.
      const int number = ErrorOf([&] { files.Open(name, 1, mode); });
      EXPECT_NE(number, 0);
      EXPECT_NE(number, runtime::kFileNotFound);
      EXPECT_FALSE(files.AnyOpen());
    }
  }
}

TEST_F(FilesTest, BadFileNames) {
  folder.Write("DATA.DAT", "");
  std::filesystem::create_directory(folder / "SUB");
  folder.Write("SUB/INNER.DAT", "");
  // The last name is built with its length, 10, to keep the zero byte and the X. Without the
  // length it would end at the zero byte and become DATA.DAT, a good name.
  const std::string names[] = {"", ".", "..", "SUB/INNER.DAT", "/etc/passwd",
                               std::string("DATA.DAT\0X", 10)};
  for (const auto& name : names) {
    EXPECT_FALSE(files.Exists(name)) << name;
    EXPECT_EQ(ErrorOf([&] { files.Open(name, 1, OpenMode::Input); }), runtime::kBadFileName) << name;
    EXPECT_EQ(ErrorOf([&] { files.Open(name, 1, OpenMode::Output); }), runtime::kBadFileName) << name;
    EXPECT_EQ(ErrorOf([&] { files.Delete(name); }), runtime::kBadFileName) << name;
    EXPECT_EQ(ErrorOf([&] { files.Replace(name, "DATA.DAT"); }), runtime::kBadFileName) << name;
  }
  // None of the refused calls may have created, removed or replaced anything, including the file
  // in the subdirectory.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"DATA.DAT", "SUB"}));
  EXPECT_TRUE(folder.Exists("SUB/INNER.DAT"));
  // Linux file systems commonly limit a name to 255 bytes; the longer name is reported as a bad
  // name too.
  EXPECT_EQ(ErrorOf([&] { files.Open(std::string(300, 'A'), 1, OpenMode::Output); }),
            runtime::kBadFileName);
}

TEST_F(FilesTest, AMissingDataFolderFailsEachOperation) {
  // Constructing Files on a missing folder raises nothing. The error comes with each operation,
  // except that Exists simply answers false.
  Files nowhere{(folder / "MISSING").string()};
  EXPECT_FALSE(nowhere.Exists("DATA.DAT"));
  EXPECT_EQ(ErrorOf([&] { nowhere.Open("DATA.DAT", 1, OpenMode::Output); }),
            runtime::kFileNotFound);
  EXPECT_EQ(ErrorOf([&] { nowhere.Delete("DATA.DAT"); }), runtime::kFileNotFound);
  EXPECT_EQ(ErrorOf([&] { nowhere.LockFolder(); }), runtime::kFileNotFound);
}

TEST_F(FilesTest, FolderLockIsExclusiveAndLeavesNoEntry) {
  // Both objects live in one process. A POSIX record lock belongs to the process as a whole and
  // would not keep the second object out.
  Files other{folder.path()};
  {
    auto lock = files.LockFolder();
    EXPECT_EQ(ErrorOf([&] { other.LockFolder(); }), runtime::kPermissionDenied);
    // Moving hands the lock on without releasing it, so the other object is still refused. The
    // lock ends with this block.
    Files::Lock moved = std::move(lock);
    EXPECT_EQ(ErrorOf([&] { other.LockFolder(); }), runtime::kPermissionDenied);
  }
  {
    auto lock = other.LockFolder();
    lock = Files::Lock{};  // released by the assignment
    // LockFolder would raise an error here if the assignment had not released the lock.
    auto again = files.LockFolder();
  }
  EXPECT_TRUE(folder.Entries().empty());
}

// A scratch file of its own: a name of the stem that no entry had, created
// for output. Under names of the stem, what a program ended on the way left
// unlocked is removed first, and nothing else: not a scratch file that
// another program holds, nor a link, a directory or a name of another shape.
TEST_F(FilesTest, ScratchFilesOfTheirOwn) {
  namespace fs = std::filesystem;
  // Each name misses the pattern or the kind in one way: a link, another ending, small letters, a
  // directory, five digits, letters that are not hexadecimal, and the target of the link.
  const std::vector<std::string> kept{"CASH0000.NEW", "CASH0A1F.DAT", "CASH0a1f.NEW",
                                      "CASH1111.NEW", "CASH12345.NEW", "CASHXYZW.NEW", "notes"};
  folder.Write("notes", "mine\r\n");
  fs::create_symlink(folder / "notes", folder / "CASH0000.NEW");
  fs::create_directory(folder / "CASH1111.NEW");
  for (const char* name : {"CASH0A1F.DAT", "CASH0a1f.NEW", "CASH12345.NEW", "CASHXYZW.NEW"})
    folder.Write(name, "not one");
  // The bare stem counts as a scratch name as well, so this file and the next are the two that
  // must vanish.
  folder.Write("CASH.NEW", "left by a store");
  folder.Write("CASHBEEF.NEW", "left by a store that was killed");

  auto mine = files.CreateScratch("CASH", ".NEW", 1);
  // Four characters of stem, four hexadecimal digits and four of ending make 12. The assertion
  // stops the test before substr(8) could throw on a shorter name.
  ASSERT_EQ(mine.name.size(), 12u);
  EXPECT_EQ(mine.name.substr(0, 4), "CASH");
  EXPECT_EQ(mine.name.substr(8), ".NEW");
  EXPECT_EQ(mine.name.substr(4, 4).find_first_not_of("0123456789ABCDEF"), std::string::npos);
  std::vector<std::string> expected = kept;
  expected.push_back(mine.name);
  // The place of the new name among the others is not known beforehand, so the list is sorted
  // before it is compared.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder.Entries(), expected);
  files.Write(1, Record{std::string("A"), 1.0});
  files.Close({1});
  EXPECT_EQ(folder.Read(mine.name), "\"A\",1\r\n");
  // The link CASH0000.NEW points here; its target must be neither overwritten nor emptied.
  EXPECT_EQ(folder.Read("notes"), "mine\r\n");

  // Held by its lock after its channel is closed: another program's scratch
  // file is one more.
  Files other{folder.path()};
  // Channels belong to their own Files object. This call clears leftovers too, and must spare the
  // first file because its lock is still held.
  auto theirs = other.CreateScratch("CASH", ".NEW", 2);
  EXPECT_NE(theirs.name, mine.name);
  EXPECT_EQ(folder.Read(mine.name), "\"A\",1\r\n");
  // Once its lock goes it counts as left behind; the other, still held, stays.
  mine.lock = Files::Lock{};
  // Creating a scratch file is what clears leftovers, so the first file disappears during this
  // call and not when its lock is released.
  auto third = files.CreateScratch("CASH", ".NEW", 1);
  EXPECT_FALSE(folder.Exists(mine.name));
  EXPECT_TRUE(folder.Exists(theirs.name));
  EXPECT_TRUE(folder.Exists(third.name));
  files.Close();
  other.Close();
}

TEST_F(FilesTest, DescriptorsDoNotOutliveAProgramLaunch) {
  folder.Write("IN.DAT", "");
  files.Open("IN.DAT", 1, OpenMode::Input);
  files.Open("OUT.DAT", 2, OpenMode::Append);
  auto lock = files.LockFolder();
  // The links in /proc/self/fd show resolved paths, so the folder's path must be resolved as well
  // before the two are compared.
  const auto canonical = std::filesystem::canonical(folder.path()).string();
  int found = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const auto target = std::filesystem::read_symlink(entry.path(), error).string();
    // Descriptors that lead elsewhere are skipped, among them the one used to list this directory.
    // The added slash keeps out a neighbour whose name merely begins the same, such as /tmp/ab and
    // /tmp/abc.
    if (error || (target != canonical && !target.starts_with(canonical + "/"))) continue;
    const int fd = std::stoi(entry.path().filename().string());
    // FD_CLOEXEC makes the system close the descriptor when another program is executed.
    EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC) << target;
    ++found;
  }
  // The exact count keeps the test from passing when no descriptor matched; it must change if
  // Files holds more or fewer.
  EXPECT_EQ(found, 4);  // the folder, both channels and the lock
}

// In a child process limited to `limit` bytes a file: writes records until a
// write fails, and exits with the error number.
int WriteUntilFull(const std::string& folder, Buffering buffering, rlim_t limit,
                   const Record& record) {
  // The limit is set in a child because it applies to a whole process and would hamper the tests
  // that follow. The child leaves through _exit, which skips the exit handlers and stream buffers
  // inherited from the parent.
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit small{limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0) ::_exit(100);
    // Results outside the error numbers tell what went wrong: 100 the limit was not set, 101 no
    // write failed, 102 another exception, 200 and more a signal. Writing past the limit raises
    // SIGXFSZ, which ends a process by default and would show up that way.
    int code = 101;  // never failed
    try {
      // Declared inside the try block, files is destroyed before a handler runs, so the parent
      // sees the file as the destructor left it.
      Files files{folder};
      files.Open("FULL.DAT", 1, OpenMode::Output, buffering);
      for (int i = 0; i < 100000; ++i) files.Write(1, record);
      files.Close();
    } catch (const RunError& error) {
      code = error.number();
    } catch (...) {
      code = 102;
    }
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 200 + WTERMSIG(status);
}

TEST_F(FilesTest, AFailedWriteLeavesOnlyWholeLines) {
  struct Case {
    const char* what;
    Buffering buffering;
    rlim_t limit;
  };
  const Case cases[] = {
      {"per record", Buffering::PerRecord, 10000},
      {"block", Buffering::Block, 200000},
  };
  const Record record = Rental(7);
  const std::string line = runtime::EncodeRecordLine(record);
  // Both cases use the same file name; opening it for output removes what the case before left.
  for (const auto& c : cases) {
    EXPECT_EQ(WriteUntilFull(folder.path(), c.buffering, c.limit, record), runtime::kDiskFull)
        << c.what;
    const auto bytes = folder.Read("FULL.DAT");
    ASSERT_TRUE(bytes) << c.what;
    EXPECT_GT(bytes->size(), 0u) << c.what;
    EXPECT_LE(bytes->size(), c.limit) << c.what;
    // All lines are equal, so a size that is no multiple of one line means a broken line. The
    // check above for more than 0 bytes matters, since an empty file would pass this one.
    EXPECT_EQ(bytes->size() % line.size(), 0u) << c.what;
    // Written singly, records must fill the file until not one more line fits. A block may be
    // given up as a whole, so the block case is not held to this.
    if (c.buffering == Buffering::PerRecord) {
      EXPECT_GT(bytes->size() + line.size(), c.limit) << "every record that fitted is kept";
    }
    // Reading back shows that the remaining lines are whole records and not just bytes of the
    // right number.
    const auto records = ReadAll("FULL.DAT", kRental);
    EXPECT_EQ(records.size(), bytes->size() / line.size()) << c.what;
    for (const auto& r : records) ASSERT_EQ(r, record);
  }
}

TEST_F(FilesTest, ARecordLargerThanTheRoomLeftIsNotWrittenAtAll) {
  // The record is larger than the whole limit of 20000 bytes. The system can accept the first part
  // of such a write, and nothing of it may remain in the file.
  const Record big{std::string(50000, 'x'), 1.0};
  EXPECT_EQ(WriteUntilFull(folder.path(), Buffering::PerRecord, 20000, big), runtime::kDiskFull);
  EXPECT_EQ(folder.Read("FULL.DAT"), "");
}

}  // namespace
