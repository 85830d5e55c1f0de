// What every program of the suite's table withstands, each with its sample:
// a kill at any moment of an entry or a review, a disk that fills up, and a
// data file damaged in every way a folder can hold one. Each run is a child
// process of its own, so that a kill, a file size limit, a crash or a hang
// stays there; the folder is looked at afterwards.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "child_run.h"
#include "list_samples.h"
#include "programs/registry.h"
#include "support/headless.h"
#include "support/list_programs.h"
#include "support/screen.h"

namespace {

using childrun::Ended;
using childrun::RunInChild;
using contract::ListSample;
using headless::TempFolder;

const std::string kScratch = "TEMP.DAT";
const std::string kCash = "CASH.DAT";

std::string Repeated(const std::string& line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line;
  return out;
}

void Type(headless::Platform& p, const std::vector<std::string>& record) {
  for (const std::string& entry : record) p.Line(entry);
}

// A pause of up to `most` microseconds after each key, so that a kill falls
// anywhere in the run.
void Paced(headless::Platform& p, std::mt19937& random, int most) {
  const int pause = static_cast<int>(random() % static_cast<unsigned>(most + 1));
  p.Then([pause] { std::this_thread::sleep_for(std::chrono::microseconds(pause)); });
}

bool IsRepeatOf(std::string_view bytes, std::string_view line) {
  if (line.empty()) return bytes.empty();
  if (bytes.size() % line.size() != 0) return false;
  for (std::size_t at = 0; at < bytes.size(); at += line.size())
    if (bytes.substr(at, line.size()) != line) return false;
  return true;
}

class ListFaults : public ::testing::TestWithParam<const programs::Program*> {
 protected:
  void SetUp() override {
    sample_ = contract::FindSample(GetParam()->name);
    ASSERT_NE(sample_, nullptr) << GetParam()->name << " has no sample";
  }
  const ListSample& sample() const { return *sample_; }
  std::string data() const { return GetParam()->DataFileName(); }
  std::string_view name() const { return GetParam()->name; }

 private:
  const ListSample* sample_ = nullptr;
};

// Killed at random moments: an entry that appends keeps every record on
// file and adds whole records; an entry anew leaves the old file or whole
// new records; a review leaves every old record or exactly those kept.
TEST_P(ListFaults, AKillAtAnyMomentLeavesWholeRecords) {
  const ListSample& s = sample();
  const std::string oldFile = Repeated(s.firstLine + s.secondLine, 3);
  // The review keeps the first, third, fifth and sixth record.
  const std::string kept = s.firstLine + s.firstLine + s.firstLine + s.secondLine;
  std::mt19937 random(static_cast<unsigned>(std::hash<std::string_view>{}(name())));
  int killedInTheMiddle = 0;
  for (int run = 0; run < 18; ++run) {
    const int scenario = run % 3;
    SCOPED_TRACE("run " + std::to_string(run));
    TempFolder folder;
    folder.Write(data(), oldFile);
    const unsigned seed = static_cast<unsigned>(random());
    const auto keys = [&](headless::Platform& p) {
      std::mt19937 pace(seed);
      if (scenario == 2) {
        p.Keys("B");
        for (const char* key : {" ", "D", " ", "d", " ", " "}) {
          Paced(p, pace, 6000);
          p.Keys(key);
        }
        Paced(p, pace, 6000);
        p.Esc();
        return;
      }
      p.Keys(scenario == 0 ? "C" : "A");
      for (int record = 0; record < 12; ++record) {
        for (const std::string& entry : s.first) {
          Paced(p, pace, 300);
          p.Line(entry);
        }
        p.Keys(record < 11 ? "L" : "F");
      }
    };
    // Within the run's length as its pauses make it, and a little after.
    const unsigned length = scenario == 2 ? 7 * 3000 : 12 * unsigned(s.first.size()) * 150;
    const auto killAfter = std::chrono::microseconds(random() % (length + length / 5));
    const Ended ended = RunInChild(folder, name(), keys, {}, killAfter);
    ASSERT_TRUE(ended == Ended::Killed || ended == Ended::Quietly) << int(ended);
    const std::string bytes = folder.Read(data()).value_or("<missing>");
    switch (scenario) {
      case 0:
        ASSERT_EQ(bytes.substr(0, oldFile.size()), oldFile);
        EXPECT_TRUE(IsRepeatOf(std::string_view(bytes).substr(oldFile.size()), s.firstLine))
            << bytes;
        if (ended == Ended::Killed && bytes != oldFile) ++killedInTheMiddle;
        break;
      case 1:
        EXPECT_TRUE(bytes == oldFile || IsRepeatOf(bytes, s.firstLine)) << bytes;
        break;
      case 2:
        EXPECT_TRUE(bytes == oldFile || bytes == kept) << bytes;
        break;
    }
  }
  // Some kills fell while records were being added, not only before or after.
  EXPECT_GT(killedInTheMiddle, 0);
}

// A disk that fills up (a file size limit stands for it): the error screen
// with 61; the records saved before stay, with no half line after them; the
// file under review stays as it was, and its scratch file goes.
TEST_P(ListFaults, AFullDiskShowsSixtyOneAndKeepsWhatWasSaved) {
  const ListSample& s = sample();
  const std::string oldFile = s.firstLine + s.secondLine;
  {
    TempFolder folder;
    folder.Write(data(), oldFile);
    const rlim_t room = oldFile.size() + s.firstLine.size() + s.firstLine.size() / 2;
    int number = 0;
    const Ended ended = RunInChild(
        folder, name(),
        [&](headless::Platform& p) {
          p.Keys("C");
          Type(p, s.first);
          p.Keys("L");
          Type(p, s.first);
          p.Keys("F");
        },
        [room] {
          const rlimit limit{room, room};
          ::setrlimit(RLIMIT_FSIZE, &limit);
        },
        {}, &number);
    EXPECT_EQ(ended, Ended::ErrorScreen);
    EXPECT_EQ(number, 61);
    EXPECT_EQ(folder.Read(data()), oldFile + s.firstLine);
  }
  {
    TempFolder folder;
    const std::string many = Repeated(oldFile, 40);
    folder.Write(data(), many);
    const rlim_t room = s.firstLine.size() + 3;
    int number = 0;
    const Ended ended = RunInChild(
        folder, name(),
        [&](headless::Platform& p) { p.Keys("B" + std::string(80, ' ')).Esc(); },
        [room] {
          const rlimit limit{room, room};
          ::setrlimit(RLIMIT_FSIZE, &limit);
        },
        {}, &number);
    EXPECT_EQ(ended, Ended::ErrorScreen);
    EXPECT_EQ(number, 61);
    EXPECT_EQ(folder.Read(data()), many);
    EXPECT_FALSE(folder.Exists(kScratch));
  }
}

// What a folder may hold under a data file's name.
struct Damage {
  std::string name;
  std::function<void(const TempFolder&, const std::string& file, const ListSample*)> make;
  bool dropRoot = false;  // the file is not readable by the user who runs the program
};

// A whole line of the program's record: its sample's, or the cash record's.
std::string WholeLine(const ListSample* s) { return s ? s->firstLine : "1,2,3,4,5,15\r\n"; }

std::vector<Damage> Damages() {
  std::vector<Damage> all;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    all.push_back({"RandomBytes" + std::to_string(seed),
                   [seed](const TempFolder& f, const std::string& file, const ListSample*) {
                     std::mt19937 random(seed);
                     std::string bytes(512 * seed, '\0');
                     for (char& c : bytes) c = static_cast<char>(random());
                     f.Write(file, bytes);
                   }});
  }
  for (int cut : {1, 4, 2}) {
    all.push_back({"LineCutAtAQuarterTimes" + std::to_string(cut),
                   [cut](const TempFolder& f, const std::string& file, const ListSample* s) {
                     const std::string line = WholeLine(s);
                     f.Write(file, line + line.substr(0, line.size() * std::size_t(cut) / 4));
                   }});
  }
  all.push_back({"LineWithoutItsLineEnd",
                 [](const TempFolder& f, const std::string& file, const ListSample* s) {
                   const std::string line = WholeLine(s);
                   f.Write(file, line.substr(0, line.size() - 3));
                 }});
  all.push_back({"OpenQuote", [](const TempFolder& f, const std::string& file, const ListSample*) {
                   f.Write(file, "\"never closed, 1, 2, 3\r\n\"and more\r\n");
                 }});
  all.push_back({"OneFieldTooMany",
                 [](const TempFolder& f, const std::string& file, const ListSample* s) {
                   const std::string line = WholeLine(s);
                   f.Write(file, line.substr(0, line.size() - 2) + ",7\r\n");
                 }});
  all.push_back({"NulBytes", [](const TempFolder& f, const std::string& file, const ListSample* s) {
                   std::string line = WholeLine(s);
                   line.insert(1, std::string("\0\0x\0", 4));
                   f.Write(file, line + std::string(64, '\0'));
                 }});
  all.push_back({"LineOfMegabytes",
                 [](const TempFolder& f, const std::string& file, const ListSample*) {
                   f.Write(file, "\"" + std::string(6 << 20, 'M') + "\"\r\n");
                 }});
  all.push_back({"Directory", [](const TempFolder& f, const std::string& file, const ListSample*) {
                   std::filesystem::create_directory(f / file);
                 }});
  all.push_back({"Fifo", [](const TempFolder& f, const std::string& file, const ListSample*) {
                   ::mkfifo((f / file).c_str(), 0600);
                 }});
  all.push_back({"Unreadable",
                 [](const TempFolder& f, const std::string& file, const ListSample* s) {
                   f.Write(file, WholeLine(s));
                   std::filesystem::permissions(f / file, std::filesystem::perms::none);
                   std::filesystem::permissions(f.path(), std::filesystem::perms::all);
                 },
                 true});
  return all;
}

// Everything in the folder, with its bytes (a name alone for what is no
// regular file).
std::vector<std::pair<std::string, std::string>> Contents(const TempFolder& f) {
  std::vector<std::pair<std::string, std::string>> all;
  for (const std::string& name : f.Entries()) {
    const auto status = std::filesystem::symlink_status(f / name);
    all.emplace_back(name, std::filesystem::is_regular_file(status)
                               ? f.Read(name).value_or("<unreadable>")
                               : "<not a file>");
  }
  return all;
}

// Puts the child on a user who may not read what only the owner may.
void DropRoot() {
  if (::geteuid() != 0) return;
  if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(4);
}

// A review of a damaged data file: the error screen with a number, or the
// records shown, never a crash or a hang; after an error the folder holds
// what it held, byte for byte, and no scratch file.
void CheckDamages(std::string_view program, const std::string& file, const ListSample* sample,
                  const std::string& keys) {
  for (const Damage& d : Damages()) {
    SCOPED_TRACE(d.name);
    TempFolder folder;
    d.make(folder, file, sample);
    const auto before = Contents(folder);
    int number = 0;
    const Ended ended = RunInChild(
        folder, program, [&](headless::Platform& p) { p.Keys(keys); },
        d.dropRoot ? std::function<void()>(DropRoot) : std::function<void()>{}, {}, &number);
    ASSERT_TRUE(ended == Ended::ErrorScreen || ended == Ended::Quietly) << int(ended);
    if (ended == Ended::ErrorScreen) {
      EXPECT_NE(number, 53);
      EXPECT_EQ(Contents(folder), before) << "error " << number;
      EXPECT_FALSE(folder.Exists(kScratch));
    }
  }
}

TEST_P(ListFaults, DamagedDataFilesNeverCrashOrHang) {
  CheckDamages(name(), data(), &sample(), "B" + std::string(40, ' ') + "\x1b");
}

INSTANTIATE_TEST_SUITE_P(ListPrograms, ListFaults, ::testing::ValuesIn(suitetest::ListPrograms()),
                         suitetest::ProgramTestName);

// The cash program: its one line is either the old one or the new one,
// whatever moment a kill or a full disk strikes.
TEST(CashFaults, AKillOrAFullDiskLeavesTheOldLineOrTheNew) {
  const std::string oldLine = "1,2,3,4,5,15\r\n";
  const std::string entered = "100,250.75,0,300,125.6,776.35\r\n";
  const std::string reviewed = "10,2,3,4,5,24\r\n";
  std::mt19937 random(7);
  for (int run = 0; run < 16; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    TempFolder folder;
    folder.Write(kCash, oldLine);
    const bool review = run % 2 == 1;
    const unsigned seed = static_cast<unsigned>(random());
    const auto keys = [&](headless::Platform& p) {
      std::mt19937 pace(seed);
      const std::vector<std::string> steps =
          review ? std::vector<std::string>{"B", "C", "\r", "10\r", " ", " ", " ", " ", "\x1b"}
                 : std::vector<std::string>{"A", "100\r", "250.75\r", "\r", "$300\r", "1,25.60\r",
                                            "F"};
      for (const std::string& step : steps) {
        Paced(p, pace, 3000);
        p.Keys(step);
      }
    };
    const Ended ended =
        RunInChild(folder, "TILLBOX", keys, {}, std::chrono::microseconds(random() % 20000));
    ASSERT_TRUE(ended == Ended::Killed || ended == Ended::Quietly) << int(ended);
    const std::string bytes = folder.Read(kCash).value_or("<missing>");
    EXPECT_TRUE(bytes == oldLine || bytes == (review ? reviewed : entered)) << bytes;
  }
  for (bool review : {false, true}) {
    SCOPED_TRACE(review ? "review" : "entry");
    TempFolder folder;
    folder.Write(kCash, oldLine);
    int number = 0;
    const Ended ended = RunInChild(
        folder, "TILLBOX",
        [&](headless::Platform& p) {
          p.Keys(review ? "BC\r10\r    \x1b" : "A100\r250.75\r\r$300\r1,25.60\rF");
        },
        [] {
          const rlimit limit{8, 8};
          ::setrlimit(RLIMIT_FSIZE, &limit);
        },
        {}, &number);
    EXPECT_EQ(ended, Ended::ErrorScreen);
    EXPECT_EQ(number, 61);
    EXPECT_EQ(folder.Read(kCash), oldLine);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{kCash});
  }
}

TEST(CashFaults, DamagedDataFilesNeverCrashOrHang) {
  CheckDamages("TILLBOX", kCash, nullptr, "B" + std::string(4, ' ') + "C" + std::string(6, ' '));
}

}  // namespace
