// TILLBOX, the cash on hand: its three-action menu, the entry of its one
// record with the total kept while the amounts are typed, the correction
// pass, the review with its stored total, and "CASH.DAT" byte by byte, also
// when storing it fails.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "programs/registry.h"
#include "support/headless.h"
#include "support/screen.h"
#include "support/signals.h"

namespace {

using runtime::Key;
namespace scan = runtime::scan;

const std::string kData = "CASH.DAT";

using headless::Alarms;
using screen::Blanks;
using screen::Cells;

void StartTillbox(headless::Run& run) {
  run.Start([](runtime::Runtime& rt) { programs::ProgramNamed("TILLBOX").Run(rt); });
}

const std::string kEntryPrompt = "  F = FINISHED HERE                  C = CORRECT INFORMATION  ";
const std::string kReviewPrompt =
    "  ESC = RETURN TO MENU               C = CORRECT INFORMATION  ";
const std::string kCorrectPrompt =
    "  SPACE BAR = NEXT FIELD               ENTER KEY = EDIT FIELD  ";

const char* const kLabels[] = {"CASH IN CHECKING ACCOUNT    $", "CASH IN SAVINGS ACCOUNT     $",
                               "CASH IN CREDIT UNION        $", "CASH IN SAFETY DEPOSIT BOX  $",
                               "ALL OTHER AVAILABLE CASH    $"};
int AmountRow(int i) { return 10 + 2 * i; }

// A prompt of row 22 with its "=" in red at the columns given, and nothing
// after it but the row's blanks.
void CheckPrompt(const runtime::Console& c, const std::string& text, std::vector<int> equals) {
  EXPECT_TRUE(screen::PromptHolds(c, text));
  std::vector<int> found;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '=') found.push_back(10 + static_cast<int>(i));
  EXPECT_EQ(found, equals);
}

// The title band on row 8 over the work frame's inside, which stays beside it.
void CheckTitleBand(const runtime::Console& c) {
  EXPECT_TRUE(screen::Holds(c, 8, 10, Cells(0, 17), 15, 0));
  EXPECT_TRUE(screen::Holds(c, 8, 27, " *" + Blanks(1), 15, 0));
  EXPECT_TRUE(screen::Holds(c, 8, 30, "AVAILABLE CASH ON HAND", 4, 0));
  EXPECT_TRUE(screen::Holds(c, 8, 52, Blanks(1) + "* ", 15, 0));
  EXPECT_TRUE(screen::Holds(c, 8, 55, Cells(0, 17), 15, 0));
}

// The rule under the amounts and the white total label.
void CheckTotalRow(const runtime::Console& c) {
  EXPECT_TRUE(screen::Holds(c, 19, 10, Blanks(40), 7, 0));
  EXPECT_TRUE(screen::Holds(c, 19, 50, Cells(196, 11) + Blanks(11), 7, 0));
  EXPECT_TRUE(screen::Holds(c, 20, 10, Blanks(11), 7, 0));
  EXPECT_TRUE(screen::Holds(c, 20, 21, "TOTAL AMOUNT OF CASH        ", 7, 0));
}

// --- the menu

TEST(CashMenu, ThreeActionsAndCSoundsTheAlarmWithOrWithoutTheFile) {
  for (bool withFile : {false, true}) {
    SCOPED_TRACE(withFile ? "with CASH.DAT" : "without CASH.DAT");
    headless::Run run;
    if (withFile) run.folder.Write(kData, "1,2,3,4,5,15\r\n");
    const auto& c = run.screen();
    std::string menu;
    run.platform.Then([&] {
      EXPECT_TRUE(screen::MatchesGolden(c, "frame_tillbox_menu"));
      // A, B and ESC on rows 13, 15 and 17, each dash red; no line for C.
      for (int row = 12; row <= 18; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(screen::Holds(c, row, 22, "\xB3", 0, 7));
        EXPECT_TRUE(screen::Holds(c, row, 59, "\xB3", 0, 7));
      }
      for (int row : {12, 14, 16, 18}) EXPECT_TRUE(screen::Holds(c, row, 23, Cells(0, 36), 0, 7));
      EXPECT_TRUE(screen::Holds(c, 13, 29, "A  ", 0, 7));
      EXPECT_TRUE(screen::Holds(c, 13, 32, "-", 4, 7));
      EXPECT_TRUE(screen::Holds(c, 13, 33, " ENTER INFORMATION", 0, 7));
      EXPECT_TRUE(screen::Holds(c, 15, 29, "B  ", 0, 7));
      EXPECT_TRUE(screen::Holds(c, 15, 32, "-", 4, 7));
      EXPECT_TRUE(screen::Holds(c, 15, 33, " REVIEW CURRENT FILE", 0, 7));
      EXPECT_TRUE(screen::Holds(c, 17, 28, "ESC ", 0, 7));
      EXPECT_TRUE(screen::Holds(c, 17, 32, "-", 4, 7));
      EXPECT_TRUE(screen::Holds(c, 17, 33, " RETURN TO THE MENU", 0, 7));
      EXPECT_TRUE(screen::Holds(c, 10, 35, "CASH ON HAND", 4, 7));
      menu = screen::Picture(c);
    });
    run.platform.Keys("C").Then([&] { EXPECT_EQ(run.platform.tones(), Alarms(1)); }).Keys("c");
    StartTillbox(run);
    EXPECT_TRUE(run.exhausted());
    EXPECT_EQ(screen::Picture(c), menu);
    EXPECT_EQ(run.platform.tones(), Alarms(2));
    EXPECT_EQ(run.folder.Entries(),
              withFile ? std::vector<std::string>{kData} : std::vector<std::string>{});
  }
}

TEST(CashMenu, EscapeStartsTheAssetsMenuOrShowsErrorFiftyThree) {
  {
    headless::Run run;
    run.platform.available = {"ASSETS"};
    run.platform.Esc();
    StartTillbox(run);
    EXPECT_EQ(run.platform.launches(), std::vector<std::string>{"ASSETS"});
    EXPECT_TRUE(run.platform.tones().empty());
  }
  // No "ASSETS" beside it: unlike the list programs, TILLBOX passes no
  // error over.
  headless::Run run;
  run.platform.Esc().Keys("A");
  StartTillbox(run);
  const auto& c = run.screen();
  EXPECT_FALSE(run.exhausted());
  EXPECT_TRUE(run.platform.finished());
  EXPECT_TRUE(run.platform.launches().empty());
  EXPECT_TRUE(screen::Holds(c, 1, 1, " SAVE THIS NUMBER -53", 14, 0));
  EXPECT_TRUE(screen::Holds(c, 2, 1, " NOTIFY VELTRADO ", 14, 0));
  EXPECT_TRUE(screen::Holds(c, 2, 18, "<---- ", 20, 0));
  EXPECT_TRUE(screen::Holds(c, 10, 35, "CASH ON HAND", 4, 7));  // over the menu
  EXPECT_EQ(run.platform.tones(), Alarms(1));
}

// --- the entry form

// The five amounts of the entry and what each leaves on the screen.
struct Amount {
  const char* typed;
  const char* shown;  // from (row, 49), white
  const char* total;  // from (20, 49), red
};
const Amount kAmounts[] = {
    {"100", "$        100     ", "$        100"},
    {"250.75", "$        251     ", "$        351"},
    {"", "$          0     ", "$        351"},
    {"$300", "$        300     ", "$        651"},
    {"1,25.60", "$        126     ", "$        776"},
};
const std::string kStoredLine = "100,250.75,0,300,125.6,776.35\r\n";

void TypeAmounts(headless::Platform& p) {
  for (const Amount& a : kAmounts) p.Line(a.typed);
}

TEST(CashEntry, TotalAfterEachAmountAndTheStoredLine) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  p.Keys("A").Then([&] {
    CheckTitleBand(c);
    for (int i = 0; i < 5; ++i) {
      const int row = AmountRow(i);
      SCOPED_TRACE(row);
      EXPECT_TRUE(screen::Holds(c, row, 10, Blanks(11), 7, 0));
      EXPECT_TRUE(screen::Holds(c, row, 21, kLabels[i], 4, 0));
      EXPECT_TRUE(screen::Holds(c, row, 50, Blanks(22), 7, 0));
    }
    for (int row : {11, 13, 15, 17}) EXPECT_TRUE(screen::Holds(c, row, 10, Blanks(62), 7, 0));
    CheckTotalRow(c);
    EXPECT_TRUE(screen::Holds(c, 20, 49, "$", 4, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 50, Blanks(22), 7, 0));
    // The note between blinking red stars.
    EXPECT_TRUE(screen::Holds(c, 22, 10, Blanks(7), 0, 7));
    EXPECT_TRUE(screen::Holds(c, 22, 17, "* ", 20, 7));
    EXPECT_TRUE(screen::Holds(c, 22, 19, "ALL AMOUNTS ARE TO BE STATED IN DOLLARS ONLY", 0, 7));
    EXPECT_TRUE(screen::Holds(c, 22, 63, " *", 20, 7));
    EXPECT_TRUE(screen::Holds(c, 22, 65, Blanks(7), 0, 7));
    EXPECT_EQ(c.CursorRow(), 10);
    EXPECT_EQ(c.CursorColumn(), 51);
  });
  for (int i = 0; i < 5; ++i) {
    const Amount& a = kAmounts[i];
    p.Line(a.typed).Then([&, i] {
      SCOPED_TRACE(a.typed);
      // The amount over the label's "$" and its own echo, the total below.
      EXPECT_TRUE(screen::Holds(c, AmountRow(i), 21, std::string(kLabels[i]).substr(0, 28), 4, 0));
      EXPECT_TRUE(screen::Holds(c, AmountRow(i), 49, a.shown, 7, 0));
      EXPECT_TRUE(screen::Holds(c, 20, 49, a.total, 4, 0));
      if (i < 4) {
        EXPECT_EQ(c.CursorRow(), AmountRow(i + 1));
        EXPECT_EQ(c.CursorColumn(), 51);
      }
    });
  }
  p.Then([&] {
    CheckPrompt(c, kEntryPrompt, {14, 49});
    EXPECT_EQ(kEntryPrompt.size(), 62u);
    CheckTitleBand(c);
    CheckTotalRow(c);
    EXPECT_TRUE(screen::MatchesGolden(c, "assets_cash_entry"));
    EXPECT_TRUE(p.tones().empty());  // the cash forms sound no beep
    EXPECT_FALSE(run.folder.Exists(kData));
  });
  // Every key but F and C sounds the alarm and leaves the prompt.
  std::string prompt;
  p.Then([&] { prompt = screen::Picture(c); })
      .Keys("xL ")
      .Esc()
      .Enter()
      .Press(Key::Extended(scan::kUp))
      .Then([&] {
        EXPECT_EQ(screen::Picture(c), prompt);
        EXPECT_EQ(p.tones(), Alarms(6));
      });
  p.Keys("f").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 13, 29, "A  ", 0, 7));
    EXPECT_TRUE(screen::Holds(c, 10, 35, "CASH ON HAND", 4, 7));
  });
  StartTillbox(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData), kStoredLine);
  EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{kData});
  EXPECT_EQ(p.tones(), Alarms(6));
}

TEST(CashEntry, ACorrectionMovesTheTotalByTheChange) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  p.Keys("A");
  TypeAmounts(p);
  p.Keys("C").Then([&] {
    CheckPrompt(c, kCorrectPrompt, {22, 59});
    EXPECT_TRUE(screen::Holds(c, 10, 20, "*", 31, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 20, " ", 7, 0));
  });
  // Enter opens the first amount: its marker and the digits after the "$"
  // are blanked; the old value is not offered.
  p.Enter().Then([&] {
    EXPECT_TRUE(screen::Holds(c, 10, 20, " ", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 10, 49, "$" + Blanks(11) + "    ", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 49, "$        776", 4, 0));
    EXPECT_EQ(c.CursorRow(), 10);
    EXPECT_EQ(c.CursorColumn(), 51);
  });
  // A long entry: the layout's trailing blanks cover its echo.
  p.Line("  40 dollars").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 10, 49, "$         40     ", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 10, 20, " ", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 49, "$        716", 4, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 20, "*", 31, 0));
  });
  // Any other key passes an amount; each marker stands until its key.
  p.Keys(" ").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 12, 20, " ", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 14, 20, "*", 31, 0));
  });
  p.Esc().Keys("x").Press(Key::Extended(scan::kDown)).Then([&] {
    CheckPrompt(c, kEntryPrompt, {14, 49});
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(screen::Holds(c, AmountRow(i), 20, " ", 7, 0));
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(screen::Holds(c, AmountRow(i), 49, kAmounts[i].shown, 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 49, "$        716", 4, 0));
    EXPECT_TRUE(p.tones().empty());
  });
  p.Keys("F");
  StartTillbox(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData), "40,250.75,0,300,125.6,716.35\r\n");
  EXPECT_TRUE(p.tones().empty());
}

TEST(CashEntry, StartsFromZerosAndReplacesTheRecordStored) {
  headless::Run run;
  run.folder.Write(kData, "1,2,3,4,5,15\r\n");
  run.folder.Write("CASH.NEW", "left by a store that was cut short");
  auto& p = run.platform;
  p.Keys("A").Line("-500");
  for (int i = 0; i < 4; ++i) p.Enter();
  p.Then([&] {
    EXPECT_TRUE(screen::Holds(run.screen(), 10, 49, "$        500     ", 7, 0));
    EXPECT_TRUE(screen::Holds(run.screen(), 12, 49, "$          0     ", 7, 0));
    EXPECT_TRUE(screen::Holds(run.screen(), 20, 49, "$        500", 4, 0));
  });
  p.Keys("F");
  StartTillbox(run);
  EXPECT_EQ(run.folder.Read(kData), "500,0,0,0,0,500\r\n");
  EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{kData});
}

// --- the review form

TEST(CashReview, ShowsTheStoredTotalAndMovesItByACorrection) {
  headless::Run run;
  run.folder.Write(kData, "100,250.75,0,300,125.6,999\r\n");
  auto& p = run.platform;
  const auto& c = run.screen();
  std::string shown;
  p.Keys("B").Then([&] {
    EXPECT_TRUE(screen::MatchesGolden(c, "assets_cash_review"));
    CheckTitleBand(c);
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(screen::Holds(c, AmountRow(i), 10, Cells(0, 11), 15, 0));
      EXPECT_TRUE(screen::Holds(c, AmountRow(i), 21, std::string(kLabels[i]).substr(0, 28), 4, 0));
      EXPECT_TRUE(screen::Holds(c, AmountRow(i), 49, kAmounts[i].shown, 7, 0));
    }
    EXPECT_TRUE(screen::Holds(c, 19, 50, Cells(196, 11), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 21, "TOTAL AMOUNT OF CASH        ", 7, 0));
    // The stored total, not the sum of the amounts (776).
    EXPECT_TRUE(screen::Holds(c, 20, 49, "$        999", 4, 0));
    CheckPrompt(c, kReviewPrompt, {16, 49});
    EXPECT_EQ(kReviewPrompt.size(), 62u);
    shown = screen::Picture(c);
  });
  // Every key but C and ESC does nothing and sounds nothing.
  p.Keys("xF ").Enter().Press(Key::Extended(scan::kUp)).Then([&] {
    EXPECT_EQ(screen::Picture(c), shown);
    EXPECT_TRUE(p.tones().empty());
  });
  // The second amount corrected by +100: the stored total moves by as much.
  p.Keys("c").Then([&] { CheckPrompt(c, kCorrectPrompt, {22, 59}); });
  p.Keys(" ").Enter().Line("350.75").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 12, 49, "$        351     ", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 49, "$      1,099", 4, 0));
  });
  p.Keys("   ").Then([&] {
    CheckPrompt(c, kReviewPrompt, {16, 49});
    EXPECT_EQ(run.folder.Read(kData), "100,250.75,0,300,125.6,999\r\n");
  });
  p.Esc().Then([&] { EXPECT_TRUE(screen::Holds(c, 10, 35, "CASH ON HAND", 4, 7)); });
  StartTillbox(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData), "100,350.75,0,300,125.6,1099\r\n");
  EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{kData});
  EXPECT_TRUE(p.tones().empty());
}

TEST(CashReview, WritesTheFileBackOnlyWhenCWasPressed) {
  // A line in an older hand (blanks, an exponent): written back, it comes
  // out in the suite's own.
  const std::string older = " 100 , 250.75,0,3E2,125.6, 776.35\r\n";
  struct Case {
    const char* what;
    std::function<void(headless::Platform&)> keys;
    std::string stored;
  };
  const Case cases[] = {
      {"ESC at once", [](headless::Platform& p) { p.Esc(); }, older},
      {"C, every amount passed over",
       [](headless::Platform& p) {
         p.Keys("C").Keys(" ").Esc().Keys("x").Press(Key::Extended(scan::kLeft)).Keys("5").Esc();
       },
       kStoredLine},
      {"C twice",
       [](headless::Platform& p) { p.Keys("C     C     ").Esc(); },
       kStoredLine},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    headless::Run run;
    run.folder.Write(kData, older);
    run.platform.Keys("B");
    k.keys(run.platform);
    run.platform.Then([&] {
      EXPECT_TRUE(screen::Holds(run.screen(), 10, 35, "CASH ON HAND", 4, 7));
      EXPECT_EQ(run.folder.Read(kData), k.stored);
      EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{kData});
    });
    StartTillbox(run);
    EXPECT_TRUE(run.exhausted());
    EXPECT_TRUE(run.platform.tones().empty());
  }
}

TEST(CashReview, AFileWithoutItsRecordEndsTheProgramBeforeAnythingIsShown) {
  struct Case {
    const char* bytes;
    const char* number;
  };
  for (const Case& k : {Case{"", "62"}, Case{"1,2,3,4,5\r\n", "62"},
                        Case{"1,2,3,4,5,6,7\r\n", "13"}, Case{"\"cash\",2,3,4,5,6\r\n", "13"}}) {
    SCOPED_TRACE(k.bytes);
    headless::Run run;
    run.folder.Write(kData, k.bytes);
    run.platform.Keys("B").Keys("A");
    StartTillbox(run);
    const auto& c = run.screen();
    EXPECT_FALSE(run.exhausted());
    EXPECT_TRUE(run.platform.finished());
    EXPECT_TRUE(screen::Holds(c, 1, 1, " SAVE THIS NUMBER -" + std::string(k.number), 14, 0));
    EXPECT_TRUE(screen::Holds(c, 2, 18, "<---- ", 20, 0));
    // Over the menu: the review drew nothing.
    EXPECT_TRUE(screen::Holds(c, 10, 35, "CASH ON HAND", 4, 7));
    EXPECT_TRUE(screen::Holds(c, 25, 1, Cells(178, 80), 0, 7));
    EXPECT_EQ(run.platform.tones(), Alarms(1));
    EXPECT_EQ(run.folder.Read(kData), std::string(k.bytes));
    EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{kData});
  }
}

// --- storing the record

// The keys that end in storing the record: the entry's F, or the review's
// ESC after C.
struct Store {
  const char* what;
  std::function<void(headless::Platform&)> keys;
};
const Store kStores[] = {
    {"entry",
     [](headless::Platform& p) {
       p.Keys("A");
       TypeAmounts(p);
       p.Keys("F");
     }},
    {"review", [](headless::Platform& p) { p.Keys("BC     ").Esc(); }},
};
const std::string kOldLine = "1,2,3,4,5,15\r\n";

TEST(CashStore, AFailedWriteKeepsTheRecordStoredAndLeavesNoScratchFile) {
  for (const Store& s : kStores) {
    SCOPED_TRACE(s.what);
    // In a child of its own, limited to files of 8 bytes: the new line
    // cannot be written.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int failed = 0;
      {
        headless::Run run;
        run.folder.Write(kData, kOldLine);
        const rlimit limit{8, 8};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        s.keys(run.platform);
        run.platform.Keys("A");  // never read
        StartTillbox(run);
        auto check = [&](bool ok) { failed = failed * 2 + (ok ? 0 : 1); };
        check(screen::Holds(run.screen(), 1, 1, " SAVE THIS NUMBER -61", 14, 0));
        check(run.platform.finished() && !run.exhausted());
        check(run.folder.Read(kData) == kOldLine);
        check(run.folder.Entries() == std::vector<std::string>{kData});
      }
      ::_exit(failed);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Bits from the left: the error screen, the end, the old record, no
    // other file.
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
}

TEST(CashStore, AFailedReplaceLeavesNoScratchFile) {
  // A folder by the data file's name cannot be replaced by a file.
  headless::Run run;
  std::filesystem::create_directory(run.folder / kData);
  kStores[0].keys(run.platform);
  StartTillbox(run);
  EXPECT_TRUE(run.platform.finished());
  EXPECT_TRUE(screen::Holds(run.screen(), 1, 1, " SAVE THIS NUMBER -75", 14, 0));
  EXPECT_TRUE(std::filesystem::is_directory(run.folder / kData));
  EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{kData});
}

}  // namespace
