// GARNISH, SUITLIST, PLASTIKA and LEVYOWE: where each differs from the other
// list programs: its entry screen field by field, its correction markers,
// its limit text, and its review of records as read (the State as read or
// upper-cased, the date over blanks, LEVYOWE's total as the sum), with the
// data file byte by byte. What every list program does alike is in
// tests/contract.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "liabilities/liability_checks.h"

namespace {

using namespace liabtest;

// A typed field: where its template is written and the entry read, the
// template (none for an amount), and its correction marker.
struct Stop {
  int row;
  int column;
  std::string entryTemplate;
  int markerRow;
  int markerColumn;
  bool amount() const { return entryTemplate.empty(); }
};

// One work row, columns 10 to 71, as a picture: "·" a code-0 cell; r red on
// black (labels, the date's dashes), w white on black (values), n the
// bright white on black of the empty work area.
struct Row {
  int row;
  std::string glyphs;
  std::string colours;
};
const screen::Legend kLegend{
    {'r', frame::kRedOnBlack}, {'w', frame::kWhiteOnBlack}, {'n', frame::kBrightOnBlack}};

void CheckRows(const runtime::Console& c, const std::vector<Row>& rows) {
  for (const Row& r : rows)
    EXPECT_TRUE(screen::RegionIs(c, {r.row, 10}, {r.glyphs}, {r.colours}, kLegend));
}

struct Sample {
  std::string program;
  std::string golden;  // names its pictures
  std::string dataFile;
  Band band;
  std::vector<LabelAt> labels;
  std::vector<Stop> stops;
  Typed first;                  // a record as typed
  std::vector<Row> entryRows;   // at the entry prompt after it
  // A correction of that record, one answer a stop (Enter and what is
  // typed, or a key that passes), and the line then stored.
  std::vector<std::string> correction;
  std::string correctedLine;
  std::string limitText;
  // Two records on file, both kept as the review shows them.
  std::string reviewFile;
  std::vector<Row> reviewRows;  // the first of them
  // The State's two cells in the review of the first and of the second.
  std::vector<std::string> statesShown;
  std::string keptFile;
};

void PrintTo(const Sample& s, std::ostream* out) { *out << s.program; }

const std::string U40 = Underscores(40);
const std::string U23 = Underscores(23);
const std::string kDate = "__-__-__";

const Sample kGarnish{
    .program = "GARNISH",
    .golden = "liabilities_garnish",
    .dataFile = "GARNISH.DAT",
    .band = {"*" + Blanks(40) + "*", 20, "GARNISHMENTS CURRENTLY BEING COLLECTED", 22},
    .labels = {{10, 12, "DATE OF RULING:"},
               {12, 12, "TERMS OF PAYMENT:"},
               {14, 12, "NAME OF PAYEE:"},
               {16, 12, "MAILING ADDRESS:"},
               {18, 12, "CITY:"},
               {18, 43, "STATE:"},
               {18, 55, "ZIP CODE:"},
               {20, 12, "ORIGINAL AMOUNT: $"},
               {20, 43, "CURRENT BALANCE: $"}},
    .stops = {{10, 30, kDate, 10, 11},
              {12, 30, U40, 12, 11},
              {14, 30, U40, 14, 11},
              {16, 30, U40, 16, 11},
              {18, 18, U23, 18, 11},
              {18, 50, "__", 18, 42},
              {18, 65, "_____", 18, 54},
              {20, 30, "", 20, 11},
              {20, 61, "", 20, 42}},
    .first = {"1-2-90", "$50 a week", "County Clerk", "1 Court Sq", "Springfield", "il", "627",
              "$1500.75", "abc"},
    // The date over 8 blanks; the amounts from the "$" of their labels.
    .entryRows = {{10, "··DATE OF RULING:···1---9-  ··································",
                   "nnrrrrrrrrrrrrrrrnnnwwrwwrwwnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"},
                  {20, "··ORIGINAL AMOUNT: $    1,501····CURRENT BALANCE: $        0··",
                   "nnrrrrrrrrrrrrrrrrrwwwwwwwwwwnnnnrrrrrrrrrrrrrrrrrwwwwwwwwwwnn"}},
    .correction = {" ", "\rweekly", "x", "\x1b", " ", "\rny", " ", "\r99.5", " "},
    .correctedLine = "\"1-2-90\",\"weekly\",\"County Clerk\",\"1 Court Sq\",\"Springfield\","
                     "\"NY\",\"627\",99.5,0\r\n",
    .limitText = "  50 GARNISHMENTS  ",
    .reviewFile = "\"3-9\",\"Monthly\",\"County\",\"1 Sq\",\"Town\",\"il\",\"12\",1500.75,20\r\n"
                  "\"12-31-1989\",\"Weekly\",\"Jo\",\"2 Ave\",\"City\",\"t\",\"54321\",0,7\r\n",
    // The short date over 8 blanks, the State as read.
    .reviewRows = {{10, "··DATE OF RULING:···3--  -  ··································",
                    "nnrrrrrrrrrrrrrrrnnnwwrwwrwwnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"},
                   {18, "··CITY:·Town                   ··STATE:·il···ZIP CODE:·12   ··",
                    "nnrrrrrnwwwwwwwwwwwwwwwwwwwwwwwnnrrrrrrnwwnnnrrrrrrrrrnwwwwwnn"}},
    .statesShown = {"il", "t "},
    .keptFile = "\"3-9\",\"Monthly\",\"County\",\"1 Sq\",\"Town\",\"il\",\"12\",1500.75,20\r\n"
                "\"12-31-1989\",\"Weekly\",\"Jo\",\"2 Ave\",\"City\",\"t\",\"54321\",0,7\r\n",
};

const Sample kSuitlist{
    .program = "SUITLIST",
    .golden = "liabilities_suitlist",
    .dataFile = "LEGAL.DAT",
    .band = {"*" + Blanks(40) + "*", 20, "LEGAL ACTION PENDING AGAINST MY ESTATE", 22},
    .labels = {{10, 12, "DATE SUIT FILED:"},
               {10, 40, "COURT FILE NO:"},
               {12, 12, "COURT OF RULING:"},
               {14, 12, "SUIT FILED BY:"},
               {16, 12, "MAILING ADDRESS:"},
               {18, 12, "CITY:"},
               {18, 43, "STATE:"},
               {18, 55, "ZIP CODE:"},
               {20, 12, "AMOUNT OF SUIT:  $"}},
    .stops = {{10, 30, kDate, 10, 11},
              {10, 55, Underscores(15), 10, 39},
              {12, 30, U40, 12, 11},
              {14, 30, U40, 14, 11},
              {16, 30, U40, 16, 11},
              {18, 18, U23, 18, 11},
              {18, 50, "__", 18, 42},
              {18, 65, "_____", 18, 54},
              {20, 30, "", 20, 11}},
    .first = {"3-9-91", "CV-91-0042", "Circuit Court", "Acme Supply, Inc.", "9 Oak Ave",
              "Decatur", "il", "62521", "12500"},
    // Two fields on row 10, one code-0 cell between the label and the file
    // number; the amount alone on row 20.
    .entryRows = {{10, "··DATE SUIT FILED:··3---9-  ··COURT FILE NO:·CV-91-0042     ··",
                   "nnrrrrrrrrrrrrrrrrnnwwrwwrwwnnrrrrrrrrrrrrrrnwwwwwwwwwwwwwwwnn"},
                  {20, "··AMOUNT OF SUIT:  $   12,500·································",
                   "nnrrrrrrrrrrrrrrrrrwwwwwwwwwwnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"}},
    .correction = {"\r5-5", " ", " ", "q", " ", " ", " ", "\r1", "\r"},
    .correctedLine = "\"5-5\",\"CV-91-0042\",\"Circuit Court\",\"Acme Supply, Inc.\",\"9 Oak Ave\","
                     "\"Decatur\",\"IL\",\"1\",0\r\n",
    .limitText = " 50  PENDING SUITS ",
    .reviewFile = "\"1-2\",\"A-1\",\"Court\",\"Plaintiff\",\"1 St\",\"Town\",\"il\",\"12\",300\r\n"
                  "\"2-3\",\"B-2\",\"Court\",\"Other\",\"2 St\",\"City\",\"t\",\"54321\",40\r\n",
    .reviewRows = {{10, "··DATE SUIT FILED:··1--  -  ··COURT FILE NO:·A-1            ··",
                    "nnrrrrrrrrrrrrrrrrnnwwrwwrwwnnrrrrrrrrrrrrrrnwwwwwwwwwwwwwwwnn"},
                   {18, "··CITY:·Town                   ··STATE:·il···ZIP CODE:·12   ··",
                    "nnrrrrrnwwwwwwwwwwwwwwwwwwwwwwwnnrrrrrrnwwnnnrrrrrrrrrnwwwwwnn"}},
    .statesShown = {"il", "t "},
    .keptFile = "\"1-2\",\"A-1\",\"Court\",\"Plaintiff\",\"1 St\",\"Town\",\"il\",\"12\",300\r\n"
                "\"2-3\",\"B-2\",\"Court\",\"Other\",\"2 St\",\"City\",\"t\",\"54321\",40\r\n",
};

const Sample kPlastika{
    .program = "PLASTIKA",
    .golden = "liabilities_plastika",
    .dataFile = "PLASTIKA.DAT",
    .band = {"*" + Blanks(26) + "*", 27, "CREDIT CARD BALANCES DUE", 29},
    .labels = {{10, 12, "THE NAME OF THE CREDIT CARD:"},
               {12, 12, "CREDIT CARD ACCOUNT NUMBER:"},
               {14, 12, "NAME OF CREDITOR:"},
               {16, 12, "MAILING ADDRESS:"},
               {18, 12, "CITY:"},
               {18, 43, "STATE:"},
               {18, 55, "ZIP CODE:"},
               {20, 12, "CREDIT LIMIT:   $"},
               {20, 43, "CURRENT BALANCE: $"}},
    .stops = {{10, 41, Underscores(29), 10, 11},
              {12, 41, Underscores(29), 12, 11},
              {14, 30, U40, 14, 11},
              {16, 30, U40, 16, 11},
              {18, 18, U23, 18, 11},
              {18, 50, "__", 18, 42},
              {18, 65, "_____", 18, 54},
              {20, 29, "", 20, 11},
              {20, 61, "", 20, 42}},
    .first = {"Visa Gold", "4000 1234 5678 9010", "First Bank", "PO Box 5", "Wilmington", "de",
              "19801", "5000", "1234.56"},
    // No date; the card's name and number from column 41; the limit from
    // column 28.
    .entryRows = {{10, "··THE NAME OF THE CREDIT CARD:·Visa Gold                    ··",
                   "nnrrrrrrrrrrrrrrrrrrrrrrrrrrrrnwwwwwwwwwwwwwwwwwwwwwwwwwwwwwnn"},
                  {12, "··CREDIT CARD ACCOUNT NUMBER:··4000 1234 5678 9010          ··",
                   "nnrrrrrrrrrrrrrrrrrrrrrrrrrrrnnwwwwwwwwwwwwwwwwwwwwwwwwwwwwwnn"},
                  {20, "··CREDIT LIMIT:   $    5,000·····CURRENT BALANCE: $    1,235··",
                   "nnrrrrrrrrrrrrrrrrwwwwwwwwwwnnnnnrrrrrrrrrrrrrrrrrwwwwwwwwwwnn"}},
    .correction = {" ", "\r", " ", " ", " ", " ", " ", " ", "\r75.25"},
    .correctedLine = "\"Visa Gold\",\"\",\"First Bank\",\"PO Box 5\",\"Wilmington\",\"DE\","
                     "\"19801\",5000,75.25\r\n",
    .limitText = "  50 CREDIT CARDS  ",
    .reviewFile = "\"Visa\",\"1\",\"Bank\",\"1 St\",\"Town\",\"il\",\"12\",1000,20\r\n"
                  "\"Amex\",\"2\",\"Amex Co\",\"2 St\",\"City\",\"t\",\"54321\",0,7\r\n",
    // The State upper-cased after two blanks.
    .reviewRows = {{18, "··CITY:·Town                   ··STATE:·IL···ZIP CODE:·12   ··",
                    "nnrrrrrnwwwwwwwwwwwwwwwwwwwwwwwnnrrrrrrnwwnnnrrrrrrrrrnwwwwwnn"}},
    .statesShown = {"IL", "T "},
    .keptFile = "\"Visa\",\"1\",\"Bank\",\"1 St\",\"Town\",\"IL\",\"12\",1000,20\r\n"
                "\"Amex\",\"2\",\"Amex Co\",\"2 St\",\"City\",\"T\",\"54321\",0,7\r\n",
};

const Sample kLevyowe{
    .program = "LEVYOWE",
    .golden = "liabilities_levyowe",
    .dataFile = "TAXES.DAT",
    .band = {"*" + Blanks(32) + "*", 24, "UNPAID TAXES AND (OR) INTEREST", 26},
    .labels = {{10, 12, "DATE TAXES DUE:"},
               {12, 12, "UNPAID TAX AMT:  $"},
               {14, 12, "INTEREST CHARGE: $"},
               {14, 43, "TOTAL: TAX + INT $"},
               {16, 12, "NAME OF AGENCY:"},
               {18, 12, "MAILING ADDRESS:"},
               {20, 12, "CITY:"},
               {20, 43, "STATE:"},
               {20, 55, "ZIP CODE:"}},
    .stops = {{10, 30, kDate, 10, 11},
              {12, 30, "", 12, 11},
              {14, 30, "", 14, 11},
              {16, 30, U40, 16, 11},
              {18, 30, U40, 18, 11},
              {20, 18, U23, 20, 11},
              {20, 50, "__", 20, 42},
              {20, 65, "_____", 20, 54}},
    .first = {"4-15-90", "1200", "85.25", "Internal Revenue Service", "PO Box 1", "Kansas City",
              "mo", "64999"},
    // The two amounts one above the other, the total beside the interest.
    .entryRows = {{10, "··DATE TAXES DUE:···4--5--0 ··································",
                   "nnrrrrrrrrrrrrrrrnnnwwrwwrwwnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"},
                  {12, "··UNPAID TAX AMT:  $    1,200·································",
                   "nnrrrrrrrrrrrrrrrrrwwwwwwwwwwnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"},
                  {14, "··INTEREST CHARGE: $       85····TOTAL: TAX + INT $    1,285··",
                   "nnrrrrrrrrrrrrrrrrrwwwwwwwwwwnnnnrrrrrrrrrrrrrrrrrwwwwwwwwwwnn"}},
    .correction = {" ", " ", "\r14.5", " ", " ", " ", "\rks", " "},
    .correctedLine = "\"4-15-90\",1200,14.5,1214.5,\"Internal Revenue Service\",\"PO Box 1\","
                     "\"Kansas City\",\"KS\",\"64999\"\r\n",
    .limitText = "  50 UNPAID TAXES  ",
    // Neither stored total is the sum of its amounts.
    .reviewFile = "\"1-2\",100,20,999,\"IRS\",\"1 St\",\"Town\",\"il\",\"12\"\r\n"
                  "\"2-3\",50,5,-1,\"State\",\"2 St\",\"City\",\"t\",\"54321\"\r\n",
    // The sum shown; the State upper-cased.
    .reviewRows = {{14, "··INTEREST CHARGE: $       20····TOTAL: TAX + INT $      120··",
                    "nnrrrrrrrrrrrrrrrrrwwwwwwwwwwnnnnrrrrrrrrrrrrrrrrrwwwwwwwwwwnn"},
                   {20, "··CITY:·Town                   ··STATE:·IL···ZIP CODE:·12   ··",
                    "nnrrrrrnwwwwwwwwwwwwwwwwwwwwwwwnnrrrrrrnwwnnnrrrrrrrrrnwwwwwnn"}},
    // Written over what stands there, without blanks first.
    .statesShown = {"IL", "TL"},
    .keptFile = "\"1-2\",100,20,120,\"IRS\",\"1 St\",\"Town\",\"IL\",\"12\"\r\n"
                "\"2-3\",50,5,55,\"State\",\"2 St\",\"City\",\"T\",\"54321\"\r\n",
};

class ListPrograms : public ::testing::TestWithParam<Sample> {
 protected:
  const Sample& s() const { return GetParam(); }
  const runtime::Console& c() const { return run.screen(); }
  void Start() { StartProgram(run, s().program); }
  const Stop& StateStop() const {
    for (const Stop& stop : s().stops)
      if (stop.entryTemplate == "__") return stop;
    throw std::logic_error("no State");
  }

  headless::Run run;
};

TEST_P(ListPrograms, EntryScreenAndTemplatesFieldByField) {
  run.platform.Keys("A").Then([&] {
    CheckBlueBackdrop(c());
    CheckTitleBand(c(), s().band);
    CheckLabels(c(), s().labels, false);
    CheckNoteLine(c());
  });
  // Each field shows its template just before it is typed; an amount none.
  for (std::size_t i = 0; i < s().stops.size(); ++i) {
    run.platform.Then([&, i] {
      SCOPED_TRACE("field " + std::to_string(i + 1));
      const Stop& stop = s().stops[i];
      if (stop.amount()) {
        EXPECT_TRUE(screen::Holds(c(), stop.row, stop.column, Nul(9), 15, 0));
      } else {
        EXPECT_TRUE(screen::Holds(c(), stop.row, stop.column, stop.entryTemplate, 7, 0));
      }
      EXPECT_EQ(c().CursorRow(), stop.row);
      EXPECT_EQ(c().CursorColumn(), stop.column);
    });
    run.platform.Line(s().first[i]);
  }
  run.platform.Then([&] {
    EXPECT_TRUE(screen::MatchesGolden(c(), s().golden + "_entry"));
    CheckRows(c(), s().entryRows);
    CheckLabels(c(), s().labels, true);
    EXPECT_TRUE(screen::PromptHolds(c(), kEntryPrompt));
  });
  Start();
  EXPECT_TRUE(run.exhausted());
}

TEST_P(ListPrograms, CorrectionMarkersAtEachStop) {
  TypeRecord(run.platform.Keys("A"), s().first);
  run.platform.Keys("C");
  for (std::size_t i = 0; i < s().correction.size(); ++i) {
    run.platform.Then([&, i] {
      SCOPED_TRACE("marker " + std::to_string(i + 1));
      const Stop& stop = s().stops[i];
      EXPECT_TRUE(screen::Holds(c(), stop.markerRow, stop.markerColumn, "*", 31, 0));
      if (i > 0) {
        const Stop& before = s().stops[i - 1];
        EXPECT_TRUE(screen::Holds(c(), before.markerRow, before.markerColumn, " ", 7, 0));
      }
    });
    const std::string& answer = s().correction[i];
    if (answer.empty() || answer[0] != '\r') {
      run.platform.Keys(answer);
      continue;
    }
    run.platform.Enter().Then([&, i] {
      // Taken anew from its template; an amount over 9 blanks, the label's
      // "$" left before them.
      const Stop& stop = s().stops[i];
      if (stop.amount()) {
        EXPECT_TRUE(screen::Holds(c(), stop.row, stop.column - 1, "$" + Blanks(9), 7, 0));
      } else {
        EXPECT_TRUE(screen::Holds(c(), stop.row, stop.column, stop.entryTemplate, 7, 0));
      }
      EXPECT_TRUE(screen::Holds(c(), stop.markerRow, stop.markerColumn, " ", 7, 0));
    });
    run.platform.Line(answer.substr(1));
  }
  run.platform.Then([&] {
    ASSERT_EQ(s().correction.size(), s().stops.size());
    const Stop& last = s().stops.back();
    EXPECT_TRUE(screen::Holds(c(), last.markerRow, last.markerColumn, " ", 7, 0));
    EXPECT_TRUE(screen::PromptHolds(c(), kEntryPrompt));
  });
  run.platform.Keys("F");
  Start();
  EXPECT_EQ(run.folder.Read(s().dataFile), s().correctedLine);
}

TEST_P(ListPrograms, LimitBoxWithItsOwnText) {
  run.platform.Keys("A");
  for (int i = 1; i <= 50; ++i) TypeRecord(run.platform, s().first).Keys("L");
  run.platform.Then([&] { EXPECT_TRUE(screen::Holds(c(), 13, 32, s().limitText, 4, 7)); });
  Start();
  EXPECT_EQ(s().limitText.size(), 19u);
}

TEST_P(ListPrograms, ReviewShowsAndKeepsEachRecordAsItsFormDoes) {
  run.folder.Write(s().dataFile, s().reviewFile);
  run.platform.Keys("B").Then([&] {
    EXPECT_TRUE(screen::MatchesGolden(c(), s().golden + "_review"));
    CheckTitleBand(c(), s().band);
    CheckLabels(c(), s().labels, true);
    CheckRows(c(), s().reviewRows);
    EXPECT_TRUE(screen::Holds(c(), StateStop().row, StateStop().column, s().statesShown[0], 7, 0));
  });
  run.platform.Keys(" ").Then([&] {
    EXPECT_TRUE(screen::Holds(c(), StateStop().row, StateStop().column, s().statesShown[1], 7, 0));
  });
  run.platform.Keys(" ").Esc();
  Start();
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(s().dataFile), s().keptFile);
  EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{s().dataFile});
}

// The date of GARNISH, SUITLIST and LEVYOWE stands over 8 blanks after it is
// typed, taken anew and read: no underscore of its template stays beside a
// short date.
TEST(ListProgramDates, OverEightBlanksInEntryCorrectionAndReview) {
  for (const Sample* sample : {&kGarnish, &kSuitlist, &kLevyowe}) {
    SCOPED_TRACE(sample->program);
    headless::Run run;
    const runtime::Console& c = run.screen();
    Typed record = sample->first;
    record[0] = "3-9";
    TypeRecord(run.platform.Keys("A"), record);
    run.platform.Then([&] { CheckDate(c, 10, "3-", "  ", "  "); });
    run.platform.Keys("C").Enter().Line("7").Then([&] { CheckDate(c, 10, "7 ", "  ", "  "); });
    run.platform.Keys(std::string(sample->stops.size() - 1, ' ')).Keys("F");
    run.platform.Keys("B").Then([&] { CheckDate(c, 10, "7 ", "  ", "  "); });
    run.platform.Keys(" ").Esc();
    StartProgram(run, sample->program);
    EXPECT_TRUE(run.exhausted());
    EXPECT_EQ(run.folder.Read(sample->dataFile)->substr(0, 4), "\"7\",");
  }
}

INSTANTIATE_TEST_SUITE_P(LiabilityPrograms, ListPrograms,
                         ::testing::Values(kGarnish, kSuitlist, kPlastika, kLevyowe),
                         [](const ::testing::TestParamInfo<Sample>& info) {
                           return info.param.program;
                         });

}  // namespace
