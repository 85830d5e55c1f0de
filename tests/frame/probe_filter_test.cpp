// The data file probe and the allowed-character filter.
#include <filesystem>

#include <gtest/gtest.h>

#include "frame/category_shell.h"
#include "programs/registry.h"
#include "frame/keep_allowed_chars.h"
#include "frame/probe_file.h"
#include "support/headless.h"

namespace {

std::int16_t Probe(headless::Run& run, const std::string& name) {
  return frame::ProbeFile(run.rt(), name);
}

TEST(ProbeFile, FilesAndDirectoriesCountAsPresent) {
  headless::Run run;
  run.folder.Write("RENTALS.DAT", "");
  run.folder.Write("CASH.DAT", "1,2,3,4,5,15\r\n");
  std::filesystem::create_directory(run.folder / "LEGAL.DAT");
  EXPECT_EQ(Probe(run, "RENTALS.DAT"), 0);  // an empty file is a file
  EXPECT_EQ(Probe(run, "CASH.DAT"), 0);
  EXPECT_EQ(Probe(run, "LEGAL.DAT"), 0);
  EXPECT_EQ(Probe(run, "TAXES.DAT"), 1);
  // Still just the three entries made above, so probing TAXES.DAT did not create it. The names are
  // expected in sorted order, not in the order they were written.
  EXPECT_EQ(run.folder.Entries(), (std::vector<std::string>{"CASH.DAT", "LEGAL.DAT", "RENTALS.DAT"}));
}

TEST(ProbeFile, ReadOnlyFileIsFound) {
  headless::Run run;
  run.folder.Write("GARNISH.DAT", "");
  // This replaces the whole mode and leaves read access for the owner alone, so a probe that had
  // to open the file for writing would normally fail here.
  std::filesystem::permissions(run.folder / "GARNISH.DAT", std::filesystem::perms::owner_read);
  EXPECT_EQ(Probe(run, "GARNISH.DAT"), 0);
}

TEST(ProbeFile, UnusableNamesAreMissingWithoutAnError) {
  headless::Run run;
  std::filesystem::create_directory(run.folder / "SUB");
  run.folder.Write("SUB/RENTALS.DAT", "");
  // SUB/RENTALS.DAT does exist, and "." and ".." are directories, so the 1 comes from the form of
  // the name, not from absence. The length 6 keeps the NUL inside the last name; without it the
  // string would end at CASH.
  for (const std::string& name :
       std::vector<std::string>{"", ".", "..", "SUB/RENTALS.DAT", std::string("CASH\0X", 6)}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Probe(run, name), 1);
  }
}

TEST(ProbeFile, TheShellCallsTheReviewForAPresentDirectory) {
  headless::Run run;
  std::filesystem::create_directory(run.folder / "RENTALS.DAT");
  frame::CategoryParameters p = programs::ProgramNamed("LETSTEAD").Parameters();
  int reviews = 0;
  p.EntryFormModule = [](frame::Frame&, std::string_view) {};
  p.ReviewFormModule = [&](frame::Frame&) { ++reviews; };
  run.platform.Keys("B");
  run.Start([&](runtime::Runtime& rt) { frame::CategoryShell(rt, p); });
  EXPECT_EQ(reviews, 1);
  // The missing-file notice sounds the alarm, so an empty tone list shows that B went straight to
  // the review.
  EXPECT_TRUE(run.platform.tones().empty());
}

TEST(KeepAllowedChars, KeepsTheAllowedCharactersInTheirOrder) {
  const std::string amount = "0123456789.";
  const std::string year = "0123456789";
  struct Case {
    std::string text, allowed, result;
  };
  // Characters are judged singly, not as a number: "$1,25.75" loses the $ and the comma and gives
  // "125.75", while "1.2.3" keeps both points. The literals are split to end the escapes early;
  // joined, \xB2 and \0 would take in the digit that follows.
  for (const Case& k : {
           Case{"", amount, ""},
           Case{"ABC $ ,-", amount, ""},
           Case{"$1,25.75", amount, "125.75"},
           Case{"-40", amount, "40"},
           Case{"1.2.3", amount, "1.2.3"},
           Case{"  7 7 7  ", amount, "777"},
           Case{"1,000,000.00", amount, "1000000.00"},
           Case{"'87", year, "87"},
           Case{"1.9", year, "19"},
           Case{"anything 123", "", ""},
           Case{"aAbB", "ab", "ab"},  // exact comparison, no change of case
           Case{"banana", "an", "anana"},
           Case{std::string("1\0" "2", 3), amount, "12"},
           Case{"\xB2" "5\xFF", "\xFF" "5", "5\xFF"},
       }) {
    SCOPED_TRACE(k.text);
    const std::string text = k.text, allowed = k.allowed;
    EXPECT_EQ(frame::KeepAllowedChars(text, allowed), k.result);
    EXPECT_EQ(text, k.text);
    EXPECT_EQ(allowed, k.allowed);
  }
}

}  // namespace
