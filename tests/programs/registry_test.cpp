// The table of the suite's programs: every row's constants, and the build
// and the README that must agree with it.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "menus/liabilities_menu.h"
#include "programs/registry.h"

namespace {

// The expected values are written out by hand, so a changed constant in the table has to be
// changed here too. The check runs both ways: each row below is looked up by name, and the second
// loop fails for a category program that has no row here.
TEST(Registry, TheRowsOfTheCategoryPrograms) {
  struct Case {
    const char* program;
    const char* title;
    int column;
    const char* file;
    int backdrop;
    const char* menu;
    bool add;
    bool passOver;
  };
  // Texts are compared exactly: the title of SUITLIST ends in a blank, and that blank counts.
  // TILLBOX is the one row with both flags false.
  const Case rows[] = {
      {"LETSTEAD", "RENTAL PROPERTIES", 32, "RENTALS.DAT", 4, "ASSETS", true, true},
      {"LANDHOLM", "REAL ESTATE HOLDINGS", 31, "LANDHOLM.DAT", 4, "ASSETS", true, true},
      {"MOTRIKEL", "VEHICLES AND BOATS", 32, "VEHICLES.DAT", 4, "ASSETS", true, true},
      {"POLISURR", "LIFE INSURANCE CASH VALUES", 28, "POLISURR.DAT", 4, "ASSETS", true, true},
      {"TILLBOX", "CASH ON HAND", 35, "CASH.DAT", 4, "ASSETS", false, false},
      {"PRIVSHAR", "CLOSELY HELD SECURITIES", 30, "HELD-SEC.DAT", 4, "ASSETS", true, true},
      {"LISTSHAR", "MARKETABLE SECURITIES", 31, "MARK-SEC.DAT", 4, "ASSETS", true, true},
      {"CO-MAKER", "ENDORSER, OR CO-MAKER FOR OTHERS", 25, "CO-MAKER.DAT", 1, "OWEDMENU", true,
       true},
      {"OWINGMIX", "ALL OTHER INDEBTEDNESS", 30, "ALL-DEBT.DAT", 1, "OWEDMENU", true, true},
      {"GARNISH", "GARNISHMENTS BEING COLLECTED", 27, "GARNISH.DAT", 1, "OWEDMENU", true, true},
      {"SUITLIST", "PENDING LEGAL ACTIONS ", 31, "LEGAL.DAT", 1, "OWEDMENU", true, true},
      {"PLASTIKA", "CREDIT CARD BALANCES DUE", 29, "PLASTIKA.DAT", 1, "OWEDMENU", true, true},
      {"LEVYOWE", "UNPAID TAXES AND (OR) INTEREST", 26, "TAXES.DAT", 1, "OWEDMENU", true,
       true},
  };
  std::set<std::string> checked;
  for (const Case& k : rows) {
    SCOPED_TRACE(k.program);
    const frame::CategoryParameters p = programs::ProgramNamed(k.program).Parameters();
    EXPECT_EQ(p.CategoryTitle, k.title);
    EXPECT_EQ(p.TitleColumn, k.column);
    EXPECT_EQ(p.DataFileName, k.file);
    EXPECT_EQ(p.BackdropColour, k.backdrop);
    EXPECT_EQ(p.MenuProgram, k.menu);
    EXPECT_EQ(p.HasAddAction, k.add);
    EXPECT_EQ(p.PassOverFileNotFound, k.passOver);
    // Only the presence of both form modules is checked, not which modules they are.
    EXPECT_TRUE(p.EntryFormModule && p.ReviewFormModule);
    checked.insert(k.program);
  }
  // Every category program of the table is checked above.
  for (const programs::Program& p : programs::Programs())
    if (p.IsCategory()) {
      EXPECT_TRUE(checked.count(std::string(p.name))) << p.name;
    }
  // An unknown name gives a null pointer. OWEDMENU is in the table without being a category
  // program, and its data file name is empty.
  EXPECT_EQ(programs::FindProgram("NOSUCH"), nullptr);
  EXPECT_FALSE(programs::ProgramNamed("OWEDMENU").IsCategory());
  EXPECT_EQ(programs::ProgramNamed("OWEDMENU").DataFileName(), "");
}

TEST(Registry, EveryProgramHasItsOwnDataFile) {
  // insert().second is false when the name is already in the set, so of two programs sharing a
  // file the later one is named in the failure. Programs that are no category are left out, since
  // an empty file name is legitimate for them.
  std::set<std::string> files;
  for (const programs::Program& p : programs::Programs())
    if (p.IsCategory()) {
      EXPECT_TRUE(files.insert(p.DataFileName()).second) << p.name;
    }
}

TEST(Registry, TheLiabilitiesMenuStartsOnlyLiabilityProgramsOfTheSuite) {
  for (const menus::GroupMenuEntry& e : menus::GroupMenuItems()) {
    const programs::Program* p = programs::FindProgram(e.program);
    // A menu entry may name a program that the table lacks; such an entry is passed over.
    if (p != nullptr) {
      EXPECT_EQ(p->row.MenuProgram, "OWEDMENU") << e.program;
    }
  }
}

// The build makes a program of every row, and no other.
TEST(Registry, TheBinFolderHoldsOneProgramForEachRow) {
  // Comparing whole sets catches both a row without a program and a stray file, such as a program
  // left in the folder after its row was renamed.
  std::set<std::string> built;
  for (const auto& entry : std::filesystem::directory_iterator(SUITE_BIN_DIR))
    if (entry.is_regular_file()) built.insert(entry.path().filename().string());
  std::set<std::string> named;
  for (const programs::Program& p : programs::Programs()) named.insert(std::string(p.name));
  EXPECT_EQ(built, named);
}

// The README's table of programs names each program of the table with its
// data file, and nothing else.
TEST(Registry, TheReadmeTableOfProgramsAgrees) {
  std::ifstream in(SUITE_SOURCE_DIR "/README.md");
  ASSERT_TRUE(in) << "README.md";
  std::stringstream text;
  text << in.rdbuf();
  const std::string readme = text.str();
  const std::size_t begin = readme.find("## The programs");
  ASSERT_NE(begin, std::string::npos);
  // The search starts one past the heading. If no later heading follows, end is npos and substr
  // stops at the end of the text.
  const std::size_t end = readme.find("\n## ", begin + 1);
  const std::string section = readme.substr(begin, end - begin);

  // Rows of the form | `PROGRAM` | what it keeps | `FILE.DAT` or none |.
  std::map<std::string, std::string> rows;  // program -> data file
  std::istringstream lines(section);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("| `", 0) != 0) continue;
    const std::size_t nameEnd = line.find('`', 3);
    // The search starts before the closing bar, so it finds the bar that opens the last cell. From
    // "| `TILLBOX` | cash | `CASH.DAT` |" the cell is " `CASH.DAT` |", and the two erasures leave
    // CASH.DAT.
    const std::size_t lastBar = line.rfind('|', line.size() - 2);
    if (nameEnd == std::string::npos || lastBar == std::string::npos) continue;
    std::string file = line.substr(lastBar + 1);
    file.erase(0, file.find_first_not_of(" `"));
    file.erase(file.find_last_not_of(" `|") + 1);
    // "none" becomes the empty string, which is what DataFileName() gives for a program without a
    // data file.
    rows[line.substr(3, nameEnd - 3)] = file == "none" ? "" : file;
  }

  std::map<std::string, std::string> expected;
  for (const programs::Program& p : programs::Programs())
    expected[std::string(p.name)] = p.DataFileName();
  EXPECT_EQ(rows, expected);
}

}  // namespace
