// What every list program of the suite's table does alike, run over each with
// its sample: the action menu, the missing-file notice, entry, append, a
// correction, the 50-record limit, a review that keeps, changes and deletes,
// a damaged line, and ESC. The programs' own tests check their screens.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "list_samples.h"
#include "listform/form_layout.h"
#include "programs/registry.h"
#include "support/headless.h"
#include "support/list_programs.h"
#include "support/screen.h"
#include "support/signals.h"

namespace {

using contract::ListSample;
using headless::kShortBeep;
using runtime::Key;
using screen::Blanks;
using screen::Times;

const std::string kScratch = "TEMP.DAT";
const std::string kEntryPrompt = "L = LIST ANOTHER   C = CORRECT INFORMATION   F = FINISHED HERE";
const std::string kCorrectPrompt = "  SPACE BAR = NEXT FIELD               ENTER KEY = EDIT FIELD  ";
const std::string kReviewPrompt = "SPACE BAR = ANOTHER   D = DELETE THIS RECORD   C = CHANGE INFO";
const std::string kChangePrompt = "  SPACE BAR = REVIEW ANOTHER         C = CORRECT INFORMATION  ";

std::string Repeated(const std::string& line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line;
  return out;
}

// The cells of a row, codes and colours.
std::string RowCells(const runtime::Console& c, int row) {
  std::string out;
  for (int col = 1; col <= runtime::kColumns; ++col) {
    out += static_cast<char>(c.At(row, col).code);
    out += static_cast<char>(c.At(row, col).attribute);
  }
  return out;
}

class ListContract : public ::testing::TestWithParam<const programs::Program*> {
 protected:
  void SetUp() override {
    sample_ = contract::FindSample(GetParam()->name);
    ASSERT_NE(sample_, nullptr) << GetParam()->name
                                << " has no sample in tests/contract/list_samples.cpp";
  }

  const programs::Program& program() const { return *GetParam(); }
  const ListSample& sample() const { return *sample_; }
  const listform::FormLayout& layout() const { return program().layout(); }
  const std::string& data() const { return layout().dataFileName; }
  const runtime::Console& c() const { return run.screen(); }
  headless::Platform& keys() { return run.platform; }

  std::size_t TypedFields() const {
    std::size_t n = 0;
    for (const listform::Field& f : layout().fields)
      if (f.kind != listform::FieldKind::ComputedField) ++n;
    return n;
  }

  void Start() {
    run.Start([p = GetParam()](runtime::Runtime& rt) { p->Run(rt); });
  }
  void Type(const std::vector<std::string>& record) {
    for (const std::string& entry : record) keys().Line(entry);
  }
  // After C: Enter and the sample's text at its stop, and at every other
  // stop one of the keys that pass a field.
  void CorrectionWalk() {
    const std::vector<Key> pass{Key::Char(' '), Key::Control(27), Key::Char('q'),
                                Key::Extended(runtime::scan::kDown)};
    for (std::size_t stop = 0; stop < TypedFields(); ++stop) {
      if (stop == sample().correctedStop) {
        keys().Enter().Line(sample().correctedText);
      } else {
        keys().Press(pass[stop % pass.size()]);
      }
    }
  }

  // The action menu: the grey fill, and the title at its column in red on
  // white inside the menu frame (row 10, columns 23 to 58).
  ::testing::AssertionResult MenuIsUp() const {
    if (auto r = screen::RegionIs(c(), {1, 1}, {Times("▓", 80)}, frame::kBlackOnWhite); !r)
      return r;
    const std::string& title = program().row.CategoryTitle;
    const int before = program().row.TitleColumn - 23;
    const int after = 59 - program().row.TitleColumn - static_cast<int>(title.size());
    return screen::RegionIs(
        c(), {10, 23}, {Times("·", before) + title + Times("·", after)},
        {std::string(before, 'w') + std::string(title.size(), 'r') + std::string(after, 'w')},
        {{'w', frame::kBlackOnWhite}, {'r', frame::kRedOnWhite}});
  }

  // The work area cleared around the limit box with the layout's limit text.
  ::testing::AssertionResult LimitBoxIsUp() const {
    const std::string l = Blanks(21), r = Blanks(20);
    const std::string wl(21, 'w'), wr(20, 'w');
    return screen::RegionIs(c(), {10, 10},
                            {
                                Blanks(62),
                                Blanks(62),
                                l + "┌───────────────────┐" + r,
                                l + "│" + std::string(sample().limitText) + "│" + r,
                                l + "│  MAXIMUM REACHED  │" + r,
                                l + "├───────────────────┤" + r,
                                l + "│   HIT SPACE BAR   │" + r,
                                l + "│    TO CONTINUE    │" + r,
                                l + "└───────────────────┘" + r,
                                Blanks(62),
                                Blanks(62),
                            },
                            {
                                std::string(62, 'w'),
                                std::string(62, 'w'),
                                wl + "kkkkkkkkkkkkkkkkkkkkk" + wr,
                                wl + "krrrrrrrrrrrrrrrrrrrk" + wr,
                                wl + "krrrrrrrrrrrrrrrrrrrk" + wr,
                                wl + "kkkkkkkkkkkkkkkkkkkkk" + wr,
                                wl + "kkkkkkkkkkkkkkkkkkkkk" + wr,
                                wl + "kkkkkkkkkkkkkkkkkkkkk" + wr,
                                wl + "kkkkkkkkkkkkkkkkkkkkk" + wr,
                                std::string(62, 'w'),
                                std::string(62, 'w'),
                            },
                            {{'w', frame::kWhiteOnBlack},
                             {'k', frame::kBlackOnWhite},
                             {'r', frame::kRedOnWhite}});
  }

  // Fifty records of one "ENT" call, the last saved by `last`.
  void FiftyRecords(const std::string& last) {
    const std::string fifty = Repeated(sample().firstLine, 50);
    std::string rowEight;
    keys().Keys("A").Then([&] { rowEight = RowCells(c(), 8); });
    for (int i = 1; i <= 50; ++i) {
      Type(sample().first);
      keys().Keys(i < 50 ? "L" : last);
    }
    keys().Then([&] {
      EXPECT_TRUE(LimitBoxIsUp());
      EXPECT_TRUE(screen::Holds(c(), 22, 10, Blanks(62), 0, 7));
      EXPECT_EQ(RowCells(c(), 8), rowEight) << "the title band stays";
      // A beep at each prompt, then the alarm; the records are on file.
      EXPECT_EQ(keys().tones(),
                headless::Then(std::vector<headless::Tone>(50, kShortBeep), headless::Alarm()));
      EXPECT_EQ(run.folder.Read(data()), fifty);
      keys().ClearTones();
    });
    // The clock line goes on over the box, which stays as it is.
    keys().WaitSeconds(60).Then([&] {
      EXPECT_TRUE(screen::Holds(c(), 5, 65, " 9:06 AM", 0, 7));
      EXPECT_TRUE(LimitBoxIsUp());
    });
    // Any key ends the form without a further sound.
    keys().Keys("Z").Then([&] {
      EXPECT_TRUE(MenuIsUp());
      EXPECT_TRUE(keys().tones().empty());
    });
    Start();
    EXPECT_TRUE(run.exhausted());
    EXPECT_EQ(run.folder.Read(data()), fifty);
    EXPECT_EQ(headless::Lines(run.folder.Read(data()).value_or("")), 50);
    EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{data()});
  }

  headless::Run run;

 private:
  const ListSample* sample_ = nullptr;
};

// The sample itself: as many typed lines as the layout has typed fields, a
// stop that exists, and lines of one record each.
TEST_P(ListContract, SampleFitsTheLayout) {
  const ListSample& s = sample();
  EXPECT_EQ(s.first.size(), TypedFields());
  EXPECT_EQ(s.second.size(), TypedFields());
  EXPECT_LT(s.correctedStop, TypedFields());
  for (const std::string* line : {&s.firstLine, &s.secondLine, &s.correctedFirstLine,
                                  &s.damagedLine}) {
    EXPECT_EQ(headless::Lines(*line), 1) << *line;
    EXPECT_TRUE(line->ends_with("\r\n")) << *line;
  }
  EXPECT_NE(s.firstLine, s.secondLine);
  EXPECT_NE(s.firstLine, s.correctedFirstLine);
  EXPECT_NE(s.damagedError, 0);
}

TEST_P(ListContract, ActionMenu) {
  keys().Then([&] {
    EXPECT_TRUE(MenuIsUp());
    if (!sample().menuGolden.empty()) {
      EXPECT_TRUE(screen::MatchesGolden(c(), std::string(sample().menuGolden)));
    }
    EXPECT_TRUE(keys().tones().empty());
  });
  Start();
  EXPECT_TRUE(run.exhausted());
  EXPECT_TRUE(run.folder.Entries().empty());
}

TEST_P(ListContract, MissingFileNoticeForBAndC) {
  std::string menu;
  keys().Then([&] { menu = screen::Picture(c()); });
  int alarms = 0;
  for (const char* key : {"B", "c"}) {
    keys().Keys(key).Then([&, key] {
      SCOPED_TRACE(key);
      EXPECT_TRUE(screen::RegionIs(
          c(), {22, 15}, {"* CURRENT FILE DOES NOT EXIST - HIT YOUR SPACE BAR *"},
          {"ss" + std::string(28, 'r') + "k" + std::string(19, 'r') + "ss"},
          {{'s', frame::kBlinkingBlackOnWhite},
           {'r', frame::kRedOnWhite},
           {'k', frame::kBlackOnWhite}}));
      EXPECT_EQ(keys().tones(), headless::Alarms(++alarms));
    });
    // Any key takes the notice away; the menu is as it was.
    keys().Keys("A").Then([&] { EXPECT_EQ(screen::Picture(c()), menu); });
  }
  Start();
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(keys().tones(), headless::Alarms(2));
  EXPECT_TRUE(run.folder.Entries().empty());
  EXPECT_TRUE(keys().launches().empty());
}

TEST_P(ListContract, EntryOfTwoRecords) {
  keys().Keys("A");
  Type(sample().first);
  keys().Then([&] {
    // Nothing is written before the first save.
    EXPECT_TRUE(screen::PromptHolds(c(), kEntryPrompt));
    EXPECT_EQ(keys().tones(), std::vector<headless::Tone>{kShortBeep});
    EXPECT_TRUE(run.folder.Entries().empty());
  });
  // L saves the record at once.
  keys().Keys("L").Then([&] { EXPECT_EQ(run.folder.Read(data()), sample().firstLine); });
  Type(sample().second);
  keys().Keys("F").Then([&] { EXPECT_TRUE(MenuIsUp()); });
  Start();
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(data()), sample().firstLine + sample().secondLine);
  EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{data()});
  EXPECT_EQ(keys().tones(), std::vector<headless::Tone>(2, kShortBeep));
}

TEST_P(ListContract, AppendAfterThem) {
  const std::string two = sample().firstLine + sample().secondLine;
  keys().Keys("A");
  Type(sample().first);
  keys().Keys("L");
  Type(sample().second);
  keys().Keys("F").Keys("C");
  Type(sample().first);
  keys().Then([&] { EXPECT_EQ(run.folder.Read(data()), two); });
  keys().Keys("f").Then([&] { EXPECT_TRUE(MenuIsUp()); });
  Start();
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(data()), two + sample().firstLine);
  EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{data()});
}

TEST_P(ListContract, CorrectionAtTheEntryPrompt) {
  keys().Keys("A");
  Type(sample().first);
  keys().Keys("c").Then([&] {
    EXPECT_TRUE(screen::PromptHolds(c(), kCorrectPrompt));
    EXPECT_EQ(keys().tones(), std::vector<headless::Tone>(2, kShortBeep));
  });
  CorrectionWalk();
  keys().Then([&] {
    // The prompt again with its beep; still nothing on file.
    EXPECT_TRUE(screen::PromptHolds(c(), kEntryPrompt));
    EXPECT_EQ(keys().tones(), std::vector<headless::Tone>(3, kShortBeep));
    EXPECT_TRUE(run.folder.Entries().empty());
  });
  keys().Keys("F");
  Start();
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(data()), sample().correctedFirstLine);
}

TEST_P(ListContract, LimitBoxAfterFiftyRecordsByL) { FiftyRecords("L"); }
TEST_P(ListContract, LimitBoxAfterFiftyRecordsByF) { FiftyRecords("F"); }

TEST_P(ListContract, FiftyLinesOnFileSetNoLimitToAnAppend) {
  const std::string fifty = Repeated(sample().secondLine, 50);
  run.folder.Write(data(), fifty);
  keys().Keys("C");
  Type(sample().first);
  keys().Keys("L");
  Type(sample().first);
  keys().Keys("F").Then([&] {
    EXPECT_TRUE(MenuIsUp());
    EXPECT_EQ(keys().tones(), std::vector<headless::Tone>(2, kShortBeep));
  });
  Start();
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(data()), fifty + sample().firstLine + sample().firstLine);
}

// The first record deleted, the second kept, the third changed: the data
// file then holds the second and the changed third, and no scratch file is
// left.
TEST_P(ListContract, ReviewKeepsChangesAndDeletes) {
  const std::string original = sample().secondLine + sample().secondLine + sample().firstLine;
  run.folder.Write(data(), original);
  keys().Keys("B").Then([&] {
    EXPECT_TRUE(screen::PromptHolds(c(), kReviewPrompt));
    EXPECT_TRUE(keys().tones().empty());
  });
  keys().Keys("d").Then([&] {
    EXPECT_EQ(keys().tones(), headless::DeleteChirp());
    EXPECT_FALSE(run.folder.Exists(kScratch));
    keys().ClearTones();
  });
  keys().Keys(" ").Then([&] { EXPECT_TRUE(run.folder.Exists(kScratch)); });
  keys().Keys("c").Then([&] {
    EXPECT_TRUE(screen::PromptHolds(c(), kCorrectPrompt));
    EXPECT_EQ(keys().tones(), std::vector<headless::Tone>{kShortBeep});
  });
  CorrectionWalk();
  keys().Then([&] { EXPECT_TRUE(screen::PromptHolds(c(), kChangePrompt)); });
  keys().Keys(" ").Then([&] {
    // The end of the file: the data file is untouched until ESC.
    EXPECT_TRUE(screen::PromptHolds(c(), "ESC = RETURN TO MENU", 31));
    EXPECT_EQ(keys().tones(), std::vector<headless::Tone>(2, kShortBeep));
    EXPECT_EQ(run.folder.Read(data()), original);
  });
  keys().Esc().Then([&] { EXPECT_TRUE(MenuIsUp()); });
  Start();
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(data()), sample().secondLine + sample().correctedFirstLine);
  EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{data()});
}

// A damaged second line, after the first was kept: the error screen, and the
// data file as it was; the scratch file never takes its name.
TEST_P(ListContract, DamagedLineEndsTheProgramWithTheFileAsItWas) {
  const std::string bytes = sample().firstLine + sample().damagedLine + sample().secondLine;
  run.folder.Write(data(), bytes);
  keys().Keys("B").Keys(" ").Keys("   ").Esc();
  Start();
  EXPECT_FALSE(run.exhausted());
  EXPECT_TRUE(keys().finished());
  screen::CheckErrorScreen(c(), sample().damagedError);
  EXPECT_EQ(keys().tones(), headless::Alarm());
  EXPECT_EQ(run.folder.Read(data()), bytes);
  // The record kept before the damaged line went with the scratch file.
  EXPECT_FALSE(run.folder.Exists(kScratch));
}

// "TEMP.DAT" is the programs' own scratch file: whatever a review finds
// under its name when it keeps its first record (a file left behind, a link,
// a FIFO) is removed and the scratch file made anew, so that no file outside
// the folder is ever written through it and the data file afterwards is a
// plain file. A directory of that name cannot be removed: the error screen,
// and the folder as it was.
TEST_P(ListContract, AReviewWritesNoFileThatHoldsTheScratchName) {
  namespace fs = std::filesystem;
  const std::string notes = "my own notes\r\n";
  struct Planted {
    const char* what;
    std::function<void(const headless::TempFolder& folder, const fs::path& elsewhere)> make;
  };
  const std::vector<Planted> planted{
      {"left by an earlier review",
       [](const headless::TempFolder& folder, const fs::path&) {
         folder.Write(kScratch, "\"old\"\r\n");
       }},
      {"a link to a file elsewhere",
       [](const headless::TempFolder& folder, const fs::path& elsewhere) {
         fs::create_symlink(elsewhere / "notes", folder / kScratch);
       }},
      {"a link to no file yet",
       [](const headless::TempFolder& folder, const fs::path& elsewhere) {
         fs::create_symlink(elsewhere / "new", folder / kScratch);
       }},
      {"a second name of a file elsewhere",
       [](const headless::TempFolder& folder, const fs::path& elsewhere) {
         fs::create_hard_link(elsewhere / "notes", folder / kScratch);
       }},
      {"a FIFO",
       [](const headless::TempFolder& folder, const fs::path&) {
         ::mkfifo((folder / kScratch).c_str(), 0600);
       }},
  };
  const std::string bytes = sample().firstLine + sample().secondLine;
  for (const Planted& p : planted) {
    SCOPED_TRACE(p.what);
    headless::Run run;
    headless::TempFolder elsewhere;
    elsewhere.Write("notes", notes);
    run.folder.Write(data(), bytes);
    p.make(run.folder, elsewhere.path());
    run.platform.Keys("B").Keys(" ").Keys("d").Esc();
    run.Start([prog = GetParam()](runtime::Runtime& rt) { prog->Run(rt); });
    EXPECT_TRUE(run.exhausted());
    EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{data()});
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(run.folder / data())));
    EXPECT_EQ(run.folder.Read(data()), sample().firstLine);
    EXPECT_EQ(elsewhere.Entries(), std::vector<std::string>{"notes"});
    EXPECT_EQ(elsewhere.Read("notes"), notes);
  }
  // A directory: the error screen at the first record kept.
  fs::create_directory(run.folder / kScratch);
  run.folder.Write(data(), bytes);
  keys().Keys("B").Keys(" ").Keys("d").Esc();
  Start();
  EXPECT_FALSE(run.exhausted());
  screen::CheckErrorScreen(c(), 75);
  const std::vector<std::string> entries = run.folder.Entries();
  EXPECT_EQ(std::set<std::string>(entries.begin(), entries.end()),
            (std::set<std::string>{data(), kScratch}));
  EXPECT_TRUE(fs::is_empty(run.folder / kScratch));
  EXPECT_EQ(run.folder.Read(data()), bytes);
}

TEST_P(ListContract, EscapeStartsTheGroupMenu) {
  keys().available = {program().row.MenuProgram};
  keys().Esc().Keys("A");
  Start();
  EXPECT_FALSE(run.exhausted());
  EXPECT_TRUE(keys().finished());
  EXPECT_EQ(keys().launches(), std::vector<std::string>{program().row.MenuProgram});
  EXPECT_TRUE(keys().tones().empty());
  EXPECT_TRUE(run.folder.Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(, ListContract, ::testing::ValuesIn(suitetest::ListPrograms()),
                         suitetest::ProgramTestName);

// A list program cannot join the table without its sample.
TEST(ListSamples, EveryListProgramOfTheTableHasOne) {
  for (const programs::Program* p : suitetest::ListPrograms())
    EXPECT_NE(contract::FindSample(p->name), nullptr)
        << p->name << " has no sample in tests/contract/list_samples.cpp";
}

TEST(ListSamples, EachNamesAListProgramOfTheTableOnce) {
  std::set<std::string_view> seen;
  for (const ListSample& s : contract::ListSamples()) {
    const programs::Program* p = programs::FindProgram(s.program);
    EXPECT_TRUE(p != nullptr && p->layout != nullptr) << s.program;
    EXPECT_TRUE(seen.insert(s.program).second) << s.program;
  }
}

}  // namespace
