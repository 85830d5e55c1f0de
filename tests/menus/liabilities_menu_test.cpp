// OWEDMENU, the liabilities menu: its screen, the program each key starts,
// the alarm for every other key, a missing program and the clock line.
#include "menus/liabilities_menu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frame/screen_kit.h"
#include "support/headless.h"
#include "support/screen.h"
#include "support/signals.h"

namespace {

using runtime::Key;
namespace scan = runtime::scan;

using screen::Cells;
using screen::Nul;

// The menu's keys as the user sees them and the programs they start.
struct MenuKey {
  std::string key;    // the key pressed ("\x1b" for ESC)
  std::string shown;  // the key on the screen
  int row;
  int column;
  std::string text;
  std::string program;
};
// The order matters: the table test compares entry by entry with the menu's own items, and the
// missing-program test picks entries 2, 5 and 9 (C, F and ESC). Only for ESC do the key pressed
// and the key shown differ.
const std::vector<MenuKey> kKeys{
    {"A", "A", 11, 11, "NOTES DUE TO BANKS", "VAULTDUE"},
    {"B", "B", 13, 11, "ALL OTHER NOTES DUE", "PAPERDUE"},
    {"C", "C", 15, 11, "ALL CREDIT CARD DEBTS", "PLASTIKA"},
    {"D", "D", 17, 11, "ALL OTHER DEBTS DUE", "OWINGMIX"},
    {"E", "E", 19, 11, "ALL PAST DUE TAXES", "LEVYOWE"},
    {"F", "F", 11, 44, "AS ENDORSER / CO-MAKER", "CO-MAKER"},
    {"G", "G", 13, 44, "OUTSTANDING JUDGMENTS", "JUDGMENT"},
    {"H", "H", 15, 44, "ACTIVE GARNISHMENTS", "GARNISH"},
    {"I", "I", 17, 44, "ALL LEGAL ACTIONS", "SUITLIST"},
    {"\x1b", "ESC", 19, 43, "RETURN TO MAIN MENU", "ZOL"},
};

// The tests make all of these available, so that a wrong assignment shows up as a wrong launch and
// not as a missing program.
std::set<std::string> AllPrograms() {
  std::set<std::string> names;
  for (const MenuKey& k : kKeys) names.insert(k.program);
  return names;
}

// Runs the menu through the script queued on the platform, so keys, waits and checks must be
// queued before this call; what is checked after it is the final state.
void StartMenu(headless::Run& run) { run.Start(menus::GroupMenuShell); }

// Cells that differ between two screens, as "(row,col)" texts.
std::vector<std::string> Differences(const runtime::Console::Grid& a,
                                     const runtime::Console::Grid& b) {
  // Grid indexes start at 0 and the texts at 1, so a[4][68] is reported as "(5,69)". Cells come
  // out row by row from the left, and expected lists must keep that order. A change of color alone
  // counts as a difference.
  std::vector<std::string> out;
  for (int row = 0; row < runtime::kRows; ++row)
    for (int col = 0; col < runtime::kColumns; ++col)
      if (a[row][col].code != b[row][col].code || a[row][col].attribute != b[row][col].attribute)
        out.push_back("(" + std::to_string(row + 1) + "," + std::to_string(col + 1) + ")");
  return out;
}
// Builds an expected list in the order Differences reports: Places(2, 1, 3) gives "(2,1)",
// "(2,2)", "(2,3)".
std::vector<std::string> Places(int row, int column, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i)
    out.push_back("(" + std::to_string(row) + "," + std::to_string(column + i) + ")");
  return out;
}

// --- the screen

TEST(LiabilitiesMenuScreen, MatchesItsPicture) {
  headless::Run run;
  run.platform.Then(
      [&] { EXPECT_TRUE(screen::MatchesGolden(run.screen(), "menus_liabilities_menu")); });
  StartMenu(run);
  // True when the script ran out while the menu still waited for input. A menu that ended by
  // itself would fail here.
  EXPECT_TRUE(run.exhausted());
}

TEST(LiabilitiesMenuScreen, FillPanelTitleAndDate) {
  headless::Run run;
  run.platform.Then([&] {
    // Rows and columns count from 1, and the last two arguments of Holds are the foreground and
    // background colors: 0, 1 is black on blue and 0, 7 black on white.
    const auto& c = run.screen();
    // Blue shaded fill around the panel of rows 4 to 22 and its shadow.
    for (int row : {1, 24, 25})
      EXPECT_TRUE(screen::Holds(c, row, 1, Cells(178, 80), 0, 1)) << row;
    // The title frame rises above the panel and takes columns 24 to 57 of these rows, which leaves
    // 23 cells of fill on each side: 23 + 34 + 23 = 80.
    for (int row = 2; row <= 3; ++row) {
      EXPECT_TRUE(screen::Holds(c, row, 1, Cells(178, 23), 0, 1)) << row;
      EXPECT_TRUE(screen::Holds(c, row, 58, Cells(178, 23), 0, 1)) << row;
    }
    for (int row = 4; row <= 23; ++row) {
      // In row 23 the fill runs to column 7, not 5, because the shadow below the panel starts two
      // columns to the right of the panel's left edge.
      EXPECT_TRUE(screen::Holds(c, row, 1, Cells(178, row == 23 ? 7 : 5), 0, 1)) << row;
      EXPECT_TRUE(screen::Holds(c, row, 78, Cells(178, 3), 0, 1)) << row;
    }
    // The shadow starts one row below the panel's top, so beside row 4 its two columns still show
    // the fill.
    EXPECT_TRUE(screen::Holds(c, 4, 76, Cells(178, 2), 0, 1));
    // The white panel, single black lines, and its black full-block shadow.
    EXPECT_TRUE(screen::Holds(c, 4, 6, "\xDA" + Cells(196, 17), 0, 7));
    // The top edge is in two pieces, columns 6 to 23 and 58 to 75, with the title frame between
    // them.
    EXPECT_TRUE(screen::Holds(c, 4, 58, Cells(196, 17) + "\xBF", 0, 7));
    for (int row = 5; row <= 21; ++row) {
      EXPECT_TRUE(screen::Holds(c, row, 6, "\xB3", 0, 7)) << row;
      EXPECT_TRUE(screen::Holds(c, row, 75, "\xB3", 0, 7)) << row;
    }
    EXPECT_TRUE(screen::Holds(c, 22, 6, "\xC0" + Cells(196, 68) + "\xD9", 0, 7));
    for (int row = 5; row <= 23; ++row)
      EXPECT_TRUE(screen::Holds(c, row, 76, Cells(219, 2), 0, 0)) << row;
    EXPECT_TRUE(screen::Holds(c, 23, 8, Cells(219, 68), 0, 0));
    // The title frame, its black bar and the suite title.
    EXPECT_TRUE(screen::Holds(c, 2, 24, "\xDA" + Cells(196, 32) + "\xBF", 0, 7));
    for (int row = 3; row <= 5; ++row) {
      EXPECT_TRUE(screen::Holds(c, row, 24, "\xB3" + Nul(1), 0, 7)) << row;
      EXPECT_TRUE(screen::Holds(c, row, 56, Nul(1) + "\xB3", 0, 7)) << row;
    }
    EXPECT_TRUE(screen::Holds(c, 6, 24, "\xC0" + Cells(196, 32) + "\xD9", 0, 7));
    EXPECT_TRUE(screen::Holds(c, 3, 26, Cells(219, 30), 0, 7));
    EXPECT_TRUE(screen::Holds(c, 4, 26, "\xDB", 0, 7));
    // The title's 28 characters fill columns 27 to 54 exactly, between the single blocks at 26 and
    // 55 that close the bar.
    EXPECT_TRUE(screen::Holds(c, 4, 27, "DETERMINE QUORVELLADINSTROMA", 15, 0));
    EXPECT_TRUE(screen::Holds(c, 4, 55, "\xDB", 0, 7));
    EXPECT_TRUE(screen::Holds(c, 5, 26, Cells(219, 30), 0, 7));
    // The date, and the clock line that the program wrote after the drawing.
    EXPECT_TRUE(screen::Holds(c, 5, 7, Nul(2), 0, 7));
    EXPECT_TRUE(screen::Holds(c, 5, 9, "JAN 5, 1990", 0, 7));
    EXPECT_TRUE(screen::Holds(c, 5, 20, Nul(4), 0, 7));
    EXPECT_TRUE(screen::Holds(c, 5, 58, Nul(7), 0, 7));
    // The clock text is eight cells wide, with a blank before a one-digit hour, so it covers
    // columns 65 to 72 at any time of day.
    EXPECT_TRUE(screen::Holds(c, 5, 65, " 9:05 AM", 0, 7));
    EXPECT_TRUE(screen::Holds(c, 5, 73, Nul(2), 0, 7));
    EXPECT_TRUE(screen::Holds(c, 6, 7, Nul(17), 0, 7));
    EXPECT_TRUE(screen::Holds(c, 7, 7, Nul(68), 0, 7));
    EXPECT_TRUE(screen::Holds(c, 21, 7, Nul(68), 0, 7));
    // The black field of rows 8 to 20, columns 8 to 73.
    for (int row = 8; row <= 20; ++row) {
      EXPECT_TRUE(screen::Holds(c, row, 7, Nul(1), 0, 7)) << row;
      EXPECT_TRUE(screen::Holds(c, row, 74, Nul(1), 0, 7)) << row;
    }
    // These solid bars lie between the item rows 11, 13, 15, 17 and 19, and above and below them;
    // the item texts are not checked here.
    for (int row : {8, 10, 12, 14, 16, 18, 20})
      EXPECT_TRUE(screen::Holds(c, row, 8, Cells(219, 66), 0, 7)) << row;
  });
  StartMenu(run);
  EXPECT_TRUE(run.exhausted());
}

TEST(LiabilitiesMenuScreen, DrawingWritesNoClockText) {
  // The program writes the clock line itself right after the drawing; the
  // drawing leaves (5, 65) to it, whatever the clock text holds.
  headless::Run run;
  frame::Frame f{run.rt(), 1, "12:34 PM"};
  frame::DrawGroupMenu(f, menus::LiabilitiesGroupMenu());
  // The 17 empty cells are the 7 before the clock, its 8 and the 2 after it. The drawing is called
  // directly, without the menu program, so nothing fills them in later.
  EXPECT_TRUE(screen::Holds(run.screen(), 5, 58, Nul(17), 0, 7));
  EXPECT_TRUE(screen::Holds(run.screen(), 5, 9, "JAN 5, 1990", 0, 7));
}

// --- the keys

TEST(LiabilitiesMenuKeys, TableInComparisonOrder) {
  const auto& items = menus::GroupMenuItems();
  // An assertion that ends the test, because the loop below would read past the end of a shorter
  // table.
  ASSERT_EQ(items.size(), kKeys.size());
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    SCOPED_TRACE(kKeys[i].shown);
    EXPECT_EQ(items[i].key, kKeys[i].key);
    EXPECT_EQ(items[i].item.key, kKeys[i].shown);
    EXPECT_EQ(items[i].item.row, kKeys[i].row);
    EXPECT_EQ(items[i].item.column, kKeys[i].column);
    EXPECT_EQ(items[i].item.text, kKeys[i].text);
    EXPECT_EQ(items[i].program, kKeys[i].program);
  }
}

TEST(LiabilitiesMenuKeys, EveryKeyStartsItsProgram) {
  for (const MenuKey& k : kKeys) {
    std::vector<std::string> presses{k.key};
    // Adding 32 turns an ASCII capital into its small letter: 'A' is 65 and 'a' is 97. ESC is
    // outside the letters and is pressed in one form only.
    if (k.key[0] >= 'A' && k.key[0] <= 'Z') presses.push_back(std::string(1, char(k.key[0] + 32)));
    for (const std::string& press : presses) {
      SCOPED_TRACE("key " + k.shown + " pressed as '" + press + "'");
      // Each press needs a run of its own, since a launch ends the menu.
      headless::Run run;
      run.platform.available = AllPrograms();
      run.platform.Keys(press);
      StartMenu(run);
      EXPECT_FALSE(run.exhausted());  // the menu ended with the launch
      EXPECT_EQ(run.platform.launches(), std::vector<std::string>{k.program});
      EXPECT_TRUE(run.platform.tones().empty());
      EXPECT_TRUE(run.folder.Entries().empty());  // the menu keeps no file
    }
  }
}

TEST(LiabilitiesMenuKeys, KeysThatAreNoCommandSoundTheAlarmAndChangeNothing) {
  // F7 and F10 give the scan codes of "A" and "D": they are no letters.
  const std::vector<Key> keys{
      Key::Char('J'),           Key::Char('j'),           Key::Char('Z'),
      Key::Char('5'),           Key::Char(' '),           Key::Control(13),
      Key::Control(8),          Key::Extended(scan::kUp), Key::Extended(scan::kDown),
      Key::Extended(scan::kF1), Key::Extended(65),        Key::Extended(68)};
  headless::Run run;
  run.platform.available = AllPrograms();
  runtime::Console::Grid before{};
  run.platform.Then([&] { before = run.screen().grid(); });
  int n = 0;
  for (const Key& key : keys) {
    ++n;
    // n is captured by value because the checks run later, inside StartMenu, when the loop has
    // long left n at 12. By reference, the first check would already expect twelve alarms.
    run.platform.Press(key).Then([&, n] {
      SCOPED_TRACE("key " + std::to_string(n));
      EXPECT_EQ(Differences(before, run.screen().grid()), std::vector<std::string>{});
      // The tones add up over the run, so n alarms after the nth key means that each key sounded
      // exactly one.
      EXPECT_EQ(run.platform.tones(), headless::Alarms(n));
      EXPECT_TRUE(run.platform.launches().empty());
    });
  }
  // The menu still takes its keys afterwards.
  run.platform.Keys("i");
  StartMenu(run);
  // The small "i" started its program and ended the menu, so the run did not stop for want of
  // input.
  EXPECT_FALSE(run.exhausted());
  EXPECT_EQ(run.platform.launches(), std::vector<std::string>{"SUITLIST"});
}

TEST(LiabilitiesMenuKeys, MissingProgramShowsErrorFiftyThreeOverTheMenu) {
  for (const MenuKey& k : {kKeys[2], kKeys[5], kKeys[9]}) {
    SCOPED_TRACE(k.shown);
    headless::Run run;
    run.platform.available = AllPrograms();
    // Only the chosen program is taken away, so the error must come from this key's own program.
    run.platform.available.erase(k.program);
    runtime::Console::Grid before{};
    run.platform.Then([&] { before = run.screen().grid(); }).Keys(k.key);
    StartMenu(run);
    EXPECT_FALSE(run.exhausted());  // the menu program ended at the error screen
    EXPECT_TRUE(run.platform.launches().empty());
    EXPECT_EQ(run.platform.tones(), headless::Alarm());
    const auto& c = run.screen();
    screen::CheckErrorScreen(c, 53);
    // Nothing else of the menu changed.
    std::vector<std::string> changed = Places(1, 1, 21);
    // The message covers 21 cells of row 1 and 23 of row 2, up to the title frame at column 24.
    // All of them held the shaded fill before, so its blanks count as changes too.
    for (const std::string& cell : Places(2, 1, 23)) changed.push_back(cell);
    EXPECT_EQ(Differences(before, c.grid()), changed);
  }
}

// --- the clock line

TEST(LiabilitiesMenuClock, RefreshedEveryMinuteWhileTheMenuWaits) {
  headless::Run run;
  runtime::Console::Grid before{};
  run.platform.Then([&] { before = run.screen().grid(); })
      .WaitSeconds(59)
      .Then(
          [&] { EXPECT_EQ(Differences(before, run.screen().grid()), std::vector<std::string>{}); })
      .WaitSeconds(1)
      .Then([&] {
        EXPECT_TRUE(screen::Holds(run.screen(), 5, 65, " 9:06 AM", 0, 7));
        // From 9:05 to 9:06 only the last digit of the minutes differs, and it stands at column
        // 69. A rewrite of the same characters does not count as a difference.
        EXPECT_EQ(Differences(before, run.screen().grid()), Places(5, 69, 1));
      })
      .WaitSeconds(60)
      .Then([&] { EXPECT_TRUE(screen::Holds(run.screen(), 5, 65, " 9:07 AM", 0, 7)); })
      .WaitSeconds(60 * 53)
      .Then([&] {
        // 53 minutes after 9:07 the hour gets its second digit. Against the first screen, " 9:05
        // AM" and "10:00 AM" differ in both hour cells and the last minute digit; the colon and
        // the tens of the minutes stay.
        EXPECT_TRUE(screen::Holds(run.screen(), 5, 65, "10:00 AM", 0, 7));
        EXPECT_EQ(Differences(before, run.screen().grid()),
                  (std::vector<std::string>{"(5,65)", "(5,66)", "(5,69)"}));
      });
  StartMenu(run);
  EXPECT_TRUE(run.exhausted());
  // Waiting must not be taken for a key: more than 55 minutes of clock updates sound no alarm and
  // start no program.
  EXPECT_TRUE(run.platform.tones().empty());
  EXPECT_TRUE(run.platform.launches().empty());
}

}  // namespace
