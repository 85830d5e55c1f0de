// LETSTEAD's review form: the records shown, kept, changed and deleted, the
// data file replaced by the records kept, the end prompt, the folder lock,
// and damaged data files, which leave everything as it was.
#include <filesystem>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include "runtime/files.h"
#include "rental_fixture.h"

namespace {

using namespace renttest;
using runtime::Key;
namespace scan = runtime::scan;


// The end prompt: the row blanked, blinking red stars at 29 and 52, the
// text at 31 with its "=" red.
void CheckEndPrompt(const runtime::Console& c) {
  EXPECT_TRUE(screen::Holds(c, 22, 10, Blanks(19), 0, 7));
  EXPECT_TRUE(screen::Holds(c, 22, 29, "* ", 20, 7));
  EXPECT_TRUE(screen::PromptHolds(c, "ESC = RETURN TO MENU", 31));
  EXPECT_TRUE(screen::Holds(c, 22, 51, " *", 20, 7));
  EXPECT_TRUE(screen::Holds(c, 22, 53, Blanks(19), 0, 7));
}

// Stored profit 1 (computed 3499.5); State stored in lower case.
const std::string kOak =
    "\"1 Oak Rd\",\"Dover\",\"de\",\"19901\",\"Al Poe\",\"03-04-85\",\"RESIDENTIAL\","
    "1200.5,5000,300,1\r\n";
const std::string kOakKept =
    "\"1 Oak Rd\",\"Dover\",\"DE\",\"19901\",\"Al Poe\",\"03-04-85\",\"RESIDENTIAL\","
    "1200.5,5000,300,3499.5\r\n";
const std::string kSalem =
    "\"2 Elm\",\"Salem\",\"OR\",\"97301\",\"Bo Li\",\"05-06-87\",\"COMMERCIAL\",100,200,50,50\r\n";
const std::string kTroy =
    "\"3 Ash\",\"Troy\",\"NY\",\"12180\",\"Cy Wu\",\"07-08-89\",\"RESIDENTIAL\",10,20,30,-20\r\n";

TEST(RentalReview, KeepsDeletesAndChangesRecords) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  const std::string original = kOak + kSalem + kTroy;
  run.folder.Write(kData, original);
  p.Keys("B").Then([&] {
    // Every field after its blanks, the date's dashes red; the State
    // upper-cased; the profit computed from the amounts, not the 1 stored.
    // The cells that the review leaves ("·") hold the backdrop's code 0.
    const ::testing::AssertionResult record = screen::RegionIs(c, {8, 10}, {
        "·* RENTAL INCOME FROM RESIDENTIAL AND COMMERCIAL PROPERTIES *·",
        "──────────────────────────────────────────────────────────────",
        "··PHYSICAL ADDRESS:·1 Oak Rd                                ··",
        "······························································",
        "··CITY:·Dover                   ··STATE:·DE··ZIP CODE:·19901··",
        "······························································",
        "··TITLE IN NAME OF:·Al Poe                                  ··",
        "······························································",
        "··DATE ACQUIRED:····03-04-85·····R=RES or C=COM:··RESIDENTIAL·",
        "······························································",
        "··ANNUAL PAYMTS:  $    1,201·····ANNUAL INCOME:   $    5,000··",
        "······························································",
        "··EST AN REPAIRS: $      300·····EST AN PROFIT:   $    3,500··",
    }, {
        "bbbrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrbbb",
        "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "bbrrrrrrrrrrrrrrrrrbwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwbb",
        "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "bbrrrrrbwwwwwwwwwwwwwwwwwwwwwwwwbbrrrrrrbwwbbrrrrrrrrrbwwwwwbb",
        "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "bbrrrrrrrrrrrrrrrrrbwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwbb",
        "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "bbrrrrrrrrrrrrrrbbbbwwrwwrwwbbbbbrwrrrrrrrrwrrrrbbwwwwwwwwwwwb",
        "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "bbrrrrrrrrrrrrrrrrwwwwwwwwwwbbbbbrrrrrrrrrrrrrrrrrwwwwwwwwwwbb",
        "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "bbrrrrrrrrrrrrrrrrwwwwwwwwwwbbbbbrrrrrrrrrrrrrrrrrwwwwwwwwwwbb",
    }, {{'b', frame::kBrightOnBlack}, {'r', frame::kRedOnBlack}, {'w', frame::kWhiteOnBlack}});
    EXPECT_TRUE(record);
    // No note line; the prompt makes no sound.
    EXPECT_TRUE(screen::PromptHolds(c, kReviewPrompt));
    EXPECT_TRUE(p.tones().empty());
    EXPECT_TRUE(screen::MatchesGolden(c, "rental_review_record"));
  });
  // Space keeps it; the next record is written over it whole.
  p.Keys(" ").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 10, 30, "2 Elm" + Blanks(35), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 18, "Salem" + Blanks(19), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 51, "OR", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 16, 60, "COMMERCIAL ", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$       50", 7, 0));
    EXPECT_TRUE(p.tones().empty());
  });
  // d deletes it with the chirp.
  p.Keys("d").Then([&] {
    EXPECT_EQ(p.tones(), DeleteChirp());
    EXPECT_TRUE(screen::Holds(c, 10, 30, "3 Ash" + Blanks(35), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$      -20", 7, 0));
    p.ClearTones();
  });
  // c corrects it: the prompt with its beep, then the markers.
  p.Keys("c").Then([&] {
    EXPECT_TRUE(screen::PromptHolds(c, kCorrectPrompt));
    EXPECT_EQ(p.tones(), std::vector<headless::Tone>{kShortBeep});
    EXPECT_TRUE(screen::Holds(c, 10, 11, "*", 31, 0));
  });
  p.Keys("         ").Enter().Then([&] {
    EXPECT_TRUE(screen::Holds(c, 20, 11, " ", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 28, "$" + Blanks(9), 7, 0));
  });
  p.Line("5").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 20, 28, "$        5", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$        5", 7, 0));
    EXPECT_TRUE(screen::PromptHolds(c, kChangePrompt));
    EXPECT_EQ(p.tones(), std::vector<headless::Tone>{kShortBeep});
  });
  // C again runs a second pass; then any key keeps the changed record.
  p.Keys("C").Then([&] {
    EXPECT_TRUE(screen::PromptHolds(c, kCorrectPrompt));
    EXPECT_EQ(p.tones(), (std::vector<headless::Tone>{kShortBeep, kShortBeep}));
  });
  p.Keys("          ").Then([&] { EXPECT_TRUE(screen::PromptHolds(c, kChangePrompt)); });
  p.Keys("D").Then([&] {
    // The end: the data file is untouched until ESC.
    CheckEndPrompt(c);
    EXPECT_EQ(p.tones(), (std::vector<headless::Tone>{kShortBeep, kShortBeep, kShortBeep}));
    EXPECT_EQ(run.folder.Read(kData), original);
    EXPECT_TRUE(screen::Holds(c, 10, 30, "3 Ash" + Blanks(35), 7, 0));
    p.ClearTones();
  });
  // Keys other than ESC do nothing and make no sound.
  p.Keys("Xd ").Enter().Press(Key::Extended(scan::kUp)).Then([&] {
    CheckEndPrompt(c);
    EXPECT_TRUE(p.tones().empty());
    EXPECT_EQ(run.folder.Read(kData), original);
  });
  p.Esc().Then([&] { EXPECT_TRUE(screen::Holds(c, 10, 32, "RENTAL PROPERTIES", 4, 7)); });
  StartLetstead(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData),
            kOakKept + "\"3 Ash\",\"Troy\",\"NY\",\"12180\",\"Cy Wu\",\"07-08-89\",\"RESIDENTIAL\","
                       "10,20,5,5\r\n");
  EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{kData});
}

TEST(RentalReview, AnyKeyButCAndDKeepsTheRecord) {
  headless::Run run;
  auto& p = run.platform;
  // A type written elsewhere is shown and kept unchecked.
  const std::string duplex =
      "\"4 Fir\",\"Ames\",\"IA\",\"50010\",\"Di Ng\",\"\",\"Duplex\",0,0,0,0\r\n";
  run.folder.Write(kData, kOak + kSalem + kTroy + duplex);
  p.Keys("B").Esc().Enter().Press(Key::Extended(scan::kDown)).Then([&] {
    EXPECT_TRUE(screen::Holds(run.screen(), 16, 60, "Duplex" + Blanks(5), 7, 0));
  });
  p.Keys("x").Esc();
  StartLetstead(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData), kOakKept + kSalem + kTroy + duplex);
  EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{kData});
}

// Lines of older files (blanks around numbers, a leading point, an exponent
// with D or E, a line ended by LF alone) are read and kept in today's form.
TEST(RentalReview, OlderLinesAreReadAndKeptInTheirPlainForm) {
  headless::Run run;
  const std::string texts =
      "\"1 Oak Rd\",\"Dover\",\"DE\",\"19901\",\"Al Poe\",\"03-04-85\",\"RESIDENTIAL\",";
  run.folder.Write(kData, texts + " .5 , 1.5D+03,3E2 ,0\n" + kTroy);
  run.platform.Keys("B").Then([&] {
    EXPECT_TRUE(screen::Holds(run.screen(), 18, 28, "$        1", 7, 0));
    EXPECT_TRUE(screen::Holds(run.screen(), 18, 60, "$    1,500", 7, 0));
    EXPECT_TRUE(screen::Holds(run.screen(), 20, 28, "$      300", 7, 0));
    EXPECT_TRUE(screen::Holds(run.screen(), 20, 60, "$    1,200", 7, 0));
  });
  run.platform.Keys("  ").Esc();
  StartLetstead(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData), texts + "0.5,1500,300,1199.5\r\n" + kTroy);
}

TEST(RentalReview, DeletingTheOnlyRecordLeavesNoDataFile) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  run.folder.Write(kData, kTroy);
  p.Keys("B").Keys("D").Then([&] {
    // The deleted values stay on screen until the end.
    EXPECT_TRUE(screen::Holds(c, 10, 30, "3 Ash", 7, 0));
    CheckEndPrompt(c);
    EXPECT_EQ(p.tones(), Then(DeleteChirp(), {kShortBeep}));
    p.ClearTones();
  });
  p.Esc().Then([&] { EXPECT_TRUE(run.folder.Entries().empty()); });
  // B and C then find no file.
  for (const char* key : {"B", "c"}) {
    p.Keys(key).Then([&] {
      EXPECT_TRUE(screen::Holds(c, 22, 15, "* ", 16, 7));
      EXPECT_TRUE(screen::Holds(c, 22, 17, "CURRENT FILE DOES NOT EXIST ", 4, 7));
      EXPECT_TRUE(screen::Holds(c, 22, 45, "-", 0, 7));
      EXPECT_TRUE(screen::Holds(c, 22, 46, " HIT YOUR SPACE BAR", 4, 7));
      EXPECT_EQ(p.tones(), Alarm());
      p.ClearTones();
    });
    p.Keys(" ");
  }
  StartLetstead(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_TRUE(run.folder.Entries().empty());
}

TEST(RentalReview, AnEmptyDataFileGoesStraightToTheEnd) {
  headless::Run run;
  auto& p = run.platform;
  run.folder.Write(kData, "");
  p.Keys("B").Then([&] {
    CheckEndPrompt(run.screen());
    EXPECT_TRUE(screen::Holds(run.screen(), 10, 30, Cells(0, 40), 15, 0));
    EXPECT_EQ(p.tones(), std::vector<headless::Tone>{kShortBeep});
  });
  p.Esc();
  StartLetstead(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_TRUE(run.folder.Entries().empty());
}

// A "TEMP.DAT" that this review did not write never becomes the data file.
TEST(RentalReview, AnOlderScratchFileIsLeftAloneOrEmptied) {
  const std::string old = "\"left\",\"by an\",\"earlier review\"\r\n";
  {
    headless::Run run;
    run.folder.Write(kData, kTroy);
    run.folder.Write(kScratch, old);
    run.platform.Keys("B").Keys("D").Esc();
    StartLetstead(run);
    EXPECT_TRUE(run.exhausted());
    EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{kScratch});
    EXPECT_EQ(run.folder.Read(kScratch), old);
  }
  {
    headless::Run run;
    run.folder.Write(kData, kSalem + kTroy);
    run.folder.Write(kScratch, old);
    run.platform.Keys("B").Keys("D").Keys(" ").Esc();
    StartLetstead(run);
    EXPECT_TRUE(run.exhausted());
    EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{kData});
    EXPECT_EQ(run.folder.Read(kData), kTroy);
  }
}

TEST(RentalReview, ClockLineGoesOnAtTheEndPrompt) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  run.folder.Write(kData, kSalem);
  p.Keys("B").Keys(" ").WaitSeconds(60).Then([&] {
    EXPECT_TRUE(screen::Holds(c, 5, 65, " 9:06 AM", 0, 7));
    CheckEndPrompt(c);
  });
  p.Esc();
  StartLetstead(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData), kSalem);
}

TEST(RentalReview, ASecondReviewOfTheFolderIsRefused) {
  headless::Run run;
  const std::string old = "\"old\"\r\n";
  run.folder.Write(kData, kOak + kSalem);
  run.folder.Write(kScratch, old);
  runtime::Files other(run.folder.path().string());
  const auto lock = other.LockFolder();
  run.platform.Keys("B").Keys("    ").Esc();
  StartLetstead(run);
  EXPECT_FALSE(run.exhausted());
  EXPECT_TRUE(run.platform.finished());
  CheckErrorScreen(run.screen(), 70);
  EXPECT_EQ(run.platform.tones(), Alarm());
  EXPECT_EQ(run.folder.Entries(), (std::vector<std::string>{kData, kScratch}));
  EXPECT_EQ(run.folder.Read(kData), kOak + kSalem);
  EXPECT_EQ(run.folder.Read(kScratch), old);
}

// Records entered in one program while another reviews the same folder
// would be lost when the review replaces the data file: the two exclude
// each other, and entering in two programs at once is allowed.
TEST(RentalReview, EntryAndReviewInOneFolderExcludeEachOther) {
  using Kind = runtime::Files::LockKind;
  struct Case {
    Kind held;    // what the other program holds
    char action;  // what this one asks for
    bool refused;
  };
  for (const Case c : {Case{Kind::Exclusive, 'A', true}, Case{Kind::Exclusive, 'C', true},
                       Case{Kind::Shared, 'B', true}, Case{Kind::Shared, 'C', false}}) {
    SCOPED_TRACE(std::string(1, c.action));
    headless::Run run;
    run.folder.Write(kData, kOak);
    runtime::Files other(run.folder.path().string());
    const auto lock = other.LockFolder(c.held);
    run.platform.Keys(std::string(1, c.action));
    if (!c.refused) TypeRecord(run.platform, Typed{});
    run.platform.Keys("F");
    StartLetstead(run);
    if (c.refused) {
      CheckErrorScreen(run.screen(), 70);
      EXPECT_EQ(run.folder.Read(kData), kOak);
      EXPECT_EQ(run.folder.Entries(), (std::vector<std::string>{kData}));
    } else {
      EXPECT_TRUE(run.exhausted());
      EXPECT_EQ(run.folder.Read(kData)->substr(0, kOak.size()), kOak);
      EXPECT_GT(run.folder.Read(kData)->size(), kOak.size());
    }
  }
}

struct Damaged {
  const char* name;
  std::string bytes;
  int number;
};

void PrintTo(const Damaged& d, std::ostream* out) { *out << d.name; }

class RentalDamagedFile : public ::testing::TestWithParam<Damaged> {};

TEST_P(RentalDamagedFile, ShowsTheErrorScreenAndLeavesTheFileAsItWas) {
  const Damaged& d = GetParam();
  headless::Run run;
  run.folder.Write(kData, d.bytes);
  run.platform.Keys("B").Keys("    ").Esc();
  StartLetstead(run);
  EXPECT_FALSE(run.exhausted());
  CheckErrorScreen(run.screen(), d.number);
  EXPECT_EQ(run.platform.tones(), Alarm());
  EXPECT_EQ(run.folder.Read(kData), d.bytes);
  EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{kData});
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RentalDamagedFile,
    ::testing::Values(
        Damaged{"TooFewFields", "\"1 Oak Rd\",\"Dover\",\"DE\"\r\n", 62},
        Damaged{"EndsBeforeTheLastField",
                "\"1 Oak Rd\",\"Dover\",\"DE\",\"1\",\"A\",\"1\",\"R\",1,2,3\r\n", 62},
        Damaged{"UnclosedText", "\"1 Oak Rd, Dover\r\n", 62},
        Damaged{"UnclosedLastText", "\"1 Oak Rd\",\"Dover\",\"DE\",\"1\",\"A\",\"1\",\"R\r\n", 62},
        Damaged{"NumberThatIsNoNumber",
                "\"1 Oak Rd\",\"Dover\",\"DE\",\"1\",\"A\",\"1\",\"R\",abc,2,3,4\r\n", 13},
        Damaged{"TextWhereANumberStands",
                "\"1 Oak Rd\",\"Dover\",\"DE\",\"1\",\"A\",\"1\",\"R\",\"1\",2,3,4\r\n", 13},
        Damaged{"NumberWhereATextStands", "12,\"Dover\",\"DE\",\"1\",\"A\",\"1\",\"R\",1,2,3,4\r\n",
                13},
        Damaged{"MoreFields",
                "\"1 Oak Rd\",\"Dover\",\"DE\",\"1\",\"A\",\"1\",\"R\",1,2,3,4,5\r\n", 13},
        Damaged{"RandomBytes", std::string("\x9c\x01\xff\x7f junk\x00\x80", 11) + "\r\n", 13}),
    [](const auto& info) { return info.param.name; });

TEST(RentalReview, AScratchFileThatCannotBeWrittenLeavesTheDataFileAsItWas) {
  headless::Run run;
  run.folder.Write(kData, kOak + kSalem);
  std::filesystem::create_directory(run.folder / kScratch);
  run.platform.Keys("B").Keys("  ").Esc();
  StartLetstead(run);
  EXPECT_FALSE(run.exhausted());
  EXPECT_EQ(screen::Text(run.screen(), 1, 1, 19), " SAVE THIS NUMBER -");
  EXPECT_NE(screen::Text(run.screen(), 1, 20, 2), "53");
  EXPECT_EQ(run.platform.tones(), Alarm());
  EXPECT_EQ(run.folder.Read(kData), kOak + kSalem);
}

// A text of every byte that can be typed, longer than its template, with
// commas, double quotes and blanks at both ends: stored, shown and kept
// exactly.
TEST(RentalReview, TextsOfAnyByteAndLengthReadBackExactly) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  std::string text = "  ";
  for (int b = 0; b < 256; ++b)
    if (b != 10 && b != 13) text += static_cast<char>(b);
  text += " ,\"\" trailing  ";
  std::string quoted;
  for (char ch : text) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  const std::string line = "\"" + quoted + "\"" + kElmLine.substr(11);
  p.Keys("A");
  for (char ch : text) p.Press(Key::Char(static_cast<std::uint8_t>(ch)));
  p.Enter();
  TypeRest(p, {});
  p.Keys("F").Then([&] { EXPECT_EQ(run.folder.Read(kData), line); });
  p.Keys("B").Then([&] {
    EXPECT_EQ(screen::Bytes(c, 10, 30, 51), text.substr(0, 51));
  });
  p.Keys(" ").Esc();
  StartLetstead(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData), line);
}

// Amounts of hundreds of digits are held as the largest double, and a profit
// beyond it is kept finite, so that the line reads back.
TEST(RentalReview, HugeAmountsAreStoredSoThatTheyReadBack) {
  headless::Run run;
  auto& p = run.platform;
  Typed t;
  t.payments = std::string(400, '9');
  t.income = "0";
  t.repairs = "1" + std::string(350, '0') + ".5";
  p.Keys("A");
  TypeRecord(p, t);
  p.Then([&] {
    EXPECT_TRUE(screen::Holds(run.screen(), 18, 28, "$%179,769,313,486,231,570", 7, 0));
  });
  p.Keys("F").Keys("B").Keys(" ").Esc();
  StartLetstead(run);
  EXPECT_TRUE(run.exhausted());
  const std::string max = runtime::NumberText(std::numeric_limits<double>::max());
  EXPECT_EQ(run.folder.Read(kData), kElmLine.substr(0, kElmLine.find("800")) + max + ",0," + max +
                                        ",-" + max + "\r\n");
}

}  // namespace
