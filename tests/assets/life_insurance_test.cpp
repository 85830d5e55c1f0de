// POLISURR: its screens, the issue date (red dashes over the echo in the
// entry form, the date as stored without dashes in the review, the dashes
// again when a correction types it anew), and the amounts corrected from
// their "$", the face amount outside the net cash value.
#include "asset_fixture.h"

namespace {

using namespace assettest;

const std::string kData = "POLISURR.DAT";

void StartPolisurr(headless::Run& run) { StartProgram(run, "POLISURR"); }

const Typed kPolicy{"Jo Doe", "Ann Doe", "Mutual Life", "04/15/79",
                    "PL-123", "100,000", "12000",       "2000"};
const std::string kPolicyLine =
    "\"Jo Doe\",\"Ann Doe\",\"Mutual Life\",\"04/15/79\",\"PL-123\",100000,12000,2000,10000\r\n";

TEST(LifePolicyEntry, TheRecordOnScreenAtThePrompt) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  p.Keys("A");
  TypeLines(p, Typed(kPolicy.begin(), kPolicy.begin() + 3));
  p.Then([&] { EXPECT_TRUE(screen::Holds(c, 16, 24, "__-__-__", 7, 0)); });
  // The date stays as echoed; only its third and sixth cells turn to red
  // dashes.
  p.Line(kPolicy[3]).Then([&] {
    CheckDashedDate(c, 16, 24, "04/15/79");
    EXPECT_TRUE(screen::Holds(c, 16, 49, Cells('_', 21), 7, 0));
  });
  TypeLines(p, Typed(kPolicy.begin() + 4, kPolicy.end()));
  p.Then([&] {
    EXPECT_TRUE(screen::MatchesGolden(c, "life_insurance_entry_prompt"));
    EXPECT_TRUE(screen::Holds(c, 10, 34, "Jo Doe" + Blanks(30), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 34, "Ann Doe" + Blanks(29), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 14, 34, "Mutual Life" + Blanks(25), 7, 0));
    CheckDashedDate(c, 16, 24, "04/15/79");
    EXPECT_TRUE(screen::Holds(c, 16, 49, "PL-123" + Blanks(15), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 18, 28, "$  100,000", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 18, 60, "$   12,000", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 28, "$    2,000", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$   10,000", 7, 0));
  });
  p.Keys("F");
  StartPolisurr(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData), kPolicyLine);
}

// The face amount is typed, corrected and stored like the other amounts but
// enters no computation.
TEST(LifePolicyEntry, TheFaceAmountCorrectedFromItsDollarChangesNothingElse) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  TypeLines(p.Keys("A"), kPolicy);
  p.Keys("C").Keys("     ").Enter().Then([&] {
    EXPECT_TRUE(screen::Holds(c, 18, 28, "$" + Blanks(9), 7, 0));
    EXPECT_EQ(c.CursorRow(), 18);
    EXPECT_EQ(c.CursorColumn(), 29);
  });
  p.Line("5,000,000").Keys(" ").Enter().Then([&] {
    EXPECT_TRUE(screen::Holds(c, 18, 28, "$5,000,000", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 28, "$" + Blanks(9), 7, 0));
  });
  p.Line("12,450").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 20, 28, "$   12,450", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$     -450", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 18, 60, "$   12,000", 7, 0));
  });
  p.Keys("F");
  StartPolisurr(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData),
            "\"Jo Doe\",\"Ann Doe\",\"Mutual Life\",\"04/15/79\",\"PL-123\","
            "5000000,12000,12450,-450\r\n");
}

const std::string kTerm =
    "\"Al Poe\",\"Di Poe\",\"Term Co\",\"1-1-80\",\"T-9\",50000,4000,1000,0\r\n";

TEST(LifePolicyReview, TheDateAsStoredWithoutDashesUntilTypedAnew) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  run.folder.Write(kData, kPolicyLine + kTerm);
  p.Keys("B").Then([&] {
    EXPECT_TRUE(screen::MatchesGolden(c, "life_insurance_review_record"));
    EXPECT_TRUE(screen::Holds(c, 16, 24, "04/15/79", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$   10,000", 7, 0));
  });
  // The next date over 8 blanks, nothing of the longer one left.
  p.Keys(" ").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 16, 24, "1-1-80  ", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 16, 49, "T-9" + Blanks(18), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$    3,000", 7, 0));
  });
  // A pass that does not type the date anew draws no dashes.
  p.Keys("c").Keys("        ").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 16, 24, "1-1-80  ", 7, 0));
    EXPECT_TRUE(screen::PromptHolds(c, kChangePrompt));
  });
  // Typed anew, it takes the entry form's steps: template, echo, dashes.
  p.Keys("C").Keys("   ").Enter().Then([&] {
    EXPECT_TRUE(screen::Holds(c, 16, 24, "__-__-__", 7, 0));
  });
  p.Line("0101").Then([&] { CheckDashedDate(c, 16, 24, "01_1_-__"); });
  p.Keys("    ").Then([&] { EXPECT_TRUE(screen::PromptHolds(c, kChangePrompt)); });
  p.Keys(" ").Then([&] { CheckEndPrompt(c); });
  p.Esc();
  StartPolisurr(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData),
            kPolicyLine + "\"Al Poe\",\"Di Poe\",\"Term Co\",\"0101\",\"T-9\",50000,4000,1000,3000\r\n");
}

}  // namespace
