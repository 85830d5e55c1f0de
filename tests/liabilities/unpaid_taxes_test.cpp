// LEVYOWE's total of tax and interest: computed right after the interest,
// in the first pass and in the middle of a correction pass, in both forms.
// (Its screens, its file and its review of a stored total that is not the
// sum stand with the other liability programs in list_programs_test.cpp.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "liabilities/liability_checks.h"

namespace {

using namespace liabtest;

const Typed kTyped{"4-15-90",  "1200",        "85.25", "Internal Revenue Service",
                   "PO Box 1", "Kansas City", "mo",    "64999"};
const std::string kLine =
    "\"4-15-90\",1200,85.25,1285.25,\"Internal Revenue Service\",\"PO Box 1\","
    "\"Kansas City\",\"MO\",\"64999\"\r\n";

class UnpaidTaxes : public ::testing::Test {
 protected:
  const runtime::Console& c() const { return run.screen(); }
  void Start() { StartProgram(run, "LEVYOWE"); }

  // A correction pass that takes the tax anew and passes every other stop:
  // the total stays as it was while the marker is at the interest, and
  // shows the new sum once the marker has moved on to the agency.
  void CorrectTheTaxAlone() {
    run.platform.Keys(" ").Enter().Line("2000").Then([&] {
      EXPECT_TRUE(screen::Holds(c(), 14, 11, "*", 31, 0));
      EXPECT_TRUE(screen::Holds(c(), 12, 29, "$    2,000", 7, 0));
      EXPECT_TRUE(screen::Holds(c(), 14, 60, "$    1,285", 7, 0));
    });
    run.platform.Keys("x").Then([&] {
      EXPECT_TRUE(screen::Holds(c(), 14, 11, " ", 7, 0));
      EXPECT_TRUE(screen::Holds(c(), 16, 11, "*", 31, 0));
      EXPECT_TRUE(screen::Holds(c(), 14, 29, "$       85", 7, 0));
      EXPECT_TRUE(screen::Holds(c(), 14, 60, "$    2,085", 7, 0));
    });
    run.platform.Keys("     ");  // agency, address, city, State, ZIP code
  }

  headless::Run run;
};

const std::string kCorrectedLine =
    "\"4-15-90\",2000,85.25,2085.25,\"Internal Revenue Service\",\"PO Box 1\","
    "\"Kansas City\",\"MO\",\"64999\"\r\n";

TEST(UnpaidTaxesTotal, ShownAsSoonAsTheInterestIsTaken) {
  struct Case {
    std::string tax, interest;
    std::string taxShown, interestShown, totalShown;
    std::string stored;  // the three numbers of the line
  };
  const Case cases[] = {
      {"1200", "85.25", "$    1,200", "$       85", "$    1,285", "1200,85.25,1285.25"},
      {"", "", "$        0", "$        0", "$        0", "0,0,0"},
      {"$1,000.60", "-99.7", "$    1,001", "$      100", "$    1,100", "1000.6,99.7,1100.3"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.tax + " + " + k.interest);
    headless::Run one;
    const runtime::Console& c = one.screen();
    one.platform.Keys("A").Line("1-1-90").Line(k.tax).Then([&] {
      // Nothing stands at the total yet but its label's "$".
      EXPECT_TRUE(screen::Holds(c, 14, 60, "$", 4, 0));
      EXPECT_TRUE(screen::Holds(c, 14, 61, Nul(9), 15, 0));
    });
    one.platform.Line(k.interest).Then([&] {
      // The agency is being typed: the total stands already.
      EXPECT_TRUE(screen::Holds(c, 12, 29, k.taxShown, 7, 0));
      EXPECT_TRUE(screen::Holds(c, 14, 29, k.interestShown, 7, 0));
      EXPECT_TRUE(screen::Holds(c, 14, 60, k.totalShown, 7, 0));
      EXPECT_TRUE(screen::Holds(c, 16, 30, Underscores(40), 7, 0));
      EXPECT_EQ(c.CursorRow(), 16);
      EXPECT_EQ(c.CursorColumn(), 30);
    });
    TypeRecord(one.platform, {"IRS", "", "", "", ""});
    one.platform.Keys("F");
    StartProgram(one, "LEVYOWE");
    EXPECT_EQ(one.folder.Read("TAXES.DAT"),
              "\"1-1-90\"," + k.stored + ",\"IRS\",\"\",\"\",\"\",\"\"\r\n");
  }
}

TEST_F(UnpaidTaxes, EntryCorrectionOfTheTaxAloneMovesTheTotal) {
  TypeRecord(run.platform.Keys("A"), kTyped);
  run.platform.Keys("C");
  CorrectTheTaxAlone();
  run.platform.Then([&] {
    EXPECT_TRUE(screen::Holds(c(), 20, 54, " ", 7, 0));
    EXPECT_TRUE(screen::PromptHolds(c(), kEntryPrompt));
  });
  run.platform.Keys("F");
  Start();
  EXPECT_EQ(run.folder.Read("TAXES.DAT"), kCorrectedLine);
}

TEST_F(UnpaidTaxes, ReviewCorrectionOfTheTaxAloneMovesTheTotal) {
  run.folder.Write("TAXES.DAT", kLine);
  run.platform.Keys("B").Keys("C");
  CorrectTheTaxAlone();
  run.platform.Then([&] { EXPECT_TRUE(screen::PromptHolds(c(), kChangePrompt)); });
  run.platform.Keys(" ").Esc();
  Start();
  EXPECT_EQ(run.folder.Read("TAXES.DAT"), kCorrectedLine);
}

}  // namespace
