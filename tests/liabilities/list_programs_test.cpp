// GARNISH, SUITLIST, PLASTIKA and LEVYOWE on the list-form dialogue: for
// each, its entry screen field by field, records entered anew, appended and
// corrected, the limit box with its own text, a review that keeps, changes
// and deletes, and a damaged line, with the data file byte by byte.
#include <gtest/gtest.h>

#include <algorithm>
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

// A value on the screen from (row, column), on black.
struct Shown {
  int row;
  int column;
  std::string text;
  int foreground = 7;
};
// A date's cells: its first two characters, the red "-", two more, the red
// "-" and the last two.
std::vector<Shown> DateCells(int row, const std::string& first2, const std::string& middle2,
                             const std::string& last2) {
  return {{row, 30, first2}, {row, 32, "-", 4}, {row, 33, middle2}, {row, 35, "-", 4},
          {row, 36, last2}};
}
std::vector<Shown> operator+(std::vector<Shown> a, const std::vector<Shown>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Sample {
  std::string program;
  std::string golden;  // names its pictures
  std::string dataFile;
  Band band;
  std::vector<LabelAt> labels;
  std::vector<Stop> stops;
  // Two records as typed and as stored.
  Typed first;
  std::string firstLine;
  Typed second;
  std::string secondLine;
  std::vector<Shown> firstShown;  // at the entry prompt after the first record
  // A correction of the first record, one answer a stop (Enter and what is
  // typed, or a key that passes), and the line then stored.
  std::vector<std::string> correction;
  std::string correctedLine;
  std::string limitText;
  std::string limitKey;  // the key that leaves the fiftieth record
  // A file of three records; the review keeps the first as shown, changes
  // the second (one answer a stop) and deletes the third.
  std::string reviewFile;
  std::vector<std::string> change;
  std::string keptFile;
  std::vector<Shown> reviewShown;  // the first record of the review
  // The State's two cells in the review of the first and the second record.
  std::vector<std::string> statesShown;
  // A line that is not one of the program's records, after a good one.
  std::string damagedLine;
  int damagedError;
};

void PrintTo(const Sample& s, std::ostream* out) { *out << s.program; }

void CheckShown(const runtime::Console& c, const std::vector<Shown>& cells) {
  for (const Shown& v : cells)
    EXPECT_TRUE(screen::Holds(c, v.row, v.column, v.text, v.foreground, 0));
}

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
    .firstLine = "\"1-2-90\",\"$50 a week\",\"County Clerk\",\"1 Court Sq\",\"Springfield\","
                 "\"IL\",\"627\",1500.75,0\r\n",
    .second = {"12-31-1989", "Monthly, \"net\"", "Jo Roe", "", "Peoria", "t", "61602", "200",
               "125.5"},
    .secondLine = "\"12-31-1989\",\"Monthly, \"\"net\"\"\",\"Jo Roe\",\"\",\"Peoria\",\"T\","
                  "\"61602\",200,125.5\r\n",
    .firstShown = DateCells(10, "1-", "-9", "  ") +
                  std::vector<Shown>{{12, 30, "$50 a week" + Blanks(30)},
                                     {14, 30, "County Clerk" + Blanks(28)},
                                     {16, 30, "1 Court Sq" + Blanks(30)},
                                     {18, 18, "Springfield" + Blanks(12)},
                                     {18, 50, "IL"},
                                     {18, 65, "627__"},
                                     {20, 12, "ORIGINAL AMOUNT: ", 4},
                                     {20, 29, "$    1,501"},
                                     {20, 43, "CURRENT BALANCE: ", 4},
                                     {20, 60, "$        0"}},
    .correction = {" ", "\rweekly", "x", "\x1b", " ", "\rny", " ", "\r99.5", " "},
    .correctedLine = "\"1-2-90\",\"weekly\",\"County Clerk\",\"1 Court Sq\",\"Springfield\","
                     "\"NY\",\"627\",99.5,0\r\n",
    .limitText = "  50 GARNISHMENTS  ",
    .limitKey = "L",
    .reviewFile = "\"3-9\",\"Monthly\",\"County\",\"1 Sq\",\"Town\",\"il\",\"12\",1500.75,20\r\n"
                  "\"12-31-1989\",\"Weekly\",\"Jo\",\"2 Ave\",\"City\",\"t\",\"54321\",0,7\r\n"
                  "\"\",\"\",\"\",\"\",\"\",\"\",\"\",1,2\r\n",
    .change = {"\r1-1-91", " ", " ", " ", " ", " ", " ", " ", "\r8"},
    .keptFile = "\"3-9\",\"Monthly\",\"County\",\"1 Sq\",\"Town\",\"il\",\"12\",1500.75,20\r\n"
                "\"1-1-91\",\"Weekly\",\"Jo\",\"2 Ave\",\"City\",\"t\",\"54321\",0,8\r\n",
    // The short date over 8 blanks, the State as read.
    .reviewShown = DateCells(10, "3-", "  ", "  ") +
                   std::vector<Shown>{{12, 30, "Monthly" + Blanks(33)},
                                      {14, 30, "County" + Blanks(34)},
                                      {16, 30, "1 Sq" + Blanks(36)},
                                      {18, 18, "Town" + Blanks(19)},
                                      {18, 65, "12" + Blanks(3)},
                                      {20, 29, "$    1,501"},
                                      {20, 60, "$       20"}},
    .statesShown = {"il", "t "},
    .damagedLine = "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",8\r\n",
    .damagedError = 62,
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
    .firstLine = "\"3-9-91\",\"CV-91-0042\",\"Circuit Court\",\"Acme Supply, Inc.\",\"9 Oak Ave\","
                 "\"Decatur\",\"IL\",\"62521\",12500\r\n",
    .second = {"", "7", "Small Claims", "Bo Poe", "", "Peoria", "Ny", "6", "-250.40"},
    .secondLine = "\"\",\"7\",\"Small Claims\",\"Bo Poe\",\"\",\"Peoria\",\"NY\",\"6\",250.4\r\n",
    // Two fields on row 10, one blank cell between the label and the file
    // number; the amount alone on row 20.
    .firstShown = DateCells(10, "3-", "-9", "  ") +
                  std::vector<Shown>{{10, 40, "COURT FILE NO:", 4},
                                     {10, 54, Nul(1), 15},
                                     {10, 55, "CV-91-0042" + Blanks(5)},
                                     {10, 70, Nul(2), 15},
                                     {12, 30, "Circuit Court" + Blanks(27)},
                                     {14, 30, "Acme Supply, Inc." + Blanks(23)},
                                     {16, 30, "9 Oak Ave" + Blanks(31)},
                                     {18, 18, "Decatur" + Blanks(16)},
                                     {18, 50, "IL"},
                                     {18, 65, "62521"},
                                     {20, 12, "AMOUNT OF SUIT:  ", 4},
                                     {20, 29, "$   12,500"},
                                     {20, 39, Nul(33), 15}},
    .correction = {"\r5-5", " ", " ", "q", " ", " ", " ", "\r1", "\r"},
    .correctedLine = "\"5-5\",\"CV-91-0042\",\"Circuit Court\",\"Acme Supply, Inc.\",\"9 Oak Ave\","
                     "\"Decatur\",\"IL\",\"1\",0\r\n",
    .limitText = " 50  PENDING SUITS ",
    .limitKey = "f",
    .reviewFile = "\"1-2\",\"A-1\",\"Court\",\"Plaintiff\",\"1 St\",\"Town\",\"il\",\"12\",300\r\n"
                  "\"2-3\",\"B-2\",\"Court\",\"Other\",\"2 St\",\"City\",\"t\",\"54321\",40\r\n"
                  "\"4-5\",\"C-3\",\"\",\"\",\"\",\"\",\"\",\"\",1\r\n",
    .change = {" ", "\rB-22/7", " ", " ", " ", " ", "\rwi", " ", " "},
    .keptFile = "\"1-2\",\"A-1\",\"Court\",\"Plaintiff\",\"1 St\",\"Town\",\"il\",\"12\",300\r\n"
                "\"2-3\",\"B-22/7\",\"Court\",\"Other\",\"2 St\",\"City\",\"WI\",\"54321\",40\r\n",
    .reviewShown = DateCells(10, "1-", "  ", "  ") +
                   std::vector<Shown>{{10, 55, "A-1" + Blanks(12)},
                                      {12, 30, "Court" + Blanks(35)},
                                      {14, 30, "Plaintiff" + Blanks(31)},
                                      {16, 30, "1 St" + Blanks(36)},
                                      {18, 18, "Town" + Blanks(19)},
                                      {18, 65, "12" + Blanks(3)},
                                      {20, 29, "$      300"}},
    .statesShown = {"il", "t "},
    .damagedLine = "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"lots\"\r\n",
    .damagedError = 13,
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
    .firstLine = "\"Visa Gold\",\"4000 1234 5678 9010\",\"First Bank\",\"PO Box 5\","
                 "\"Wilmington\",\"DE\",\"19801\",5000,1234.56\r\n",
    .second = {"Store card", "S-9", "Big Store", "1 Mall Rd", "Omaha", "NE", "681", "", "$75"},
    .secondLine = "\"Store card\",\"S-9\",\"Big Store\",\"1 Mall Rd\",\"Omaha\",\"NE\",\"681\","
                  "0,75\r\n",
    .firstShown = {{10, 40, Nul(1), 15},
                   {10, 41, "Visa Gold" + Blanks(20)},
                   {12, 41, "4000 1234 5678 9010" + Blanks(10)},
                   {14, 30, "First Bank" + Blanks(30)},
                   {16, 30, "PO Box 5" + Blanks(32)},
                   {18, 18, "Wilmington" + Blanks(13)},
                   {18, 50, "DE"},
                   {18, 65, "19801"},
                   {20, 12, "CREDIT LIMIT:   ", 4},
                   {20, 28, "$    5,000"},
                   {20, 60, "$    1,235"}},
    .correction = {" ", "\r", " ", " ", " ", " ", " ", " ", "\r75.25"},
    .correctedLine = "\"Visa Gold\",\"\",\"First Bank\",\"PO Box 5\",\"Wilmington\",\"DE\","
                     "\"19801\",5000,75.25\r\n",
    .limitText = "  50 CREDIT CARDS  ",
    .limitKey = "l",
    .reviewFile = "\"Visa\",\"1\",\"Bank\",\"1 St\",\"Town\",\"il\",\"12\",1000,20\r\n"
                  "\"Amex\",\"2\",\"Amex Co\",\"2 St\",\"City\",\"t\",\"54321\",0,7\r\n"
                  "\"Old\",\"3\",\"\",\"\",\"\",\"\",\"\",1,2\r\n",
    .change = {" ", " ", "\rAmerican Express", " ", " ", " ", " ", " ", " "},
    .keptFile = "\"Visa\",\"1\",\"Bank\",\"1 St\",\"Town\",\"IL\",\"12\",1000,20\r\n"
                "\"Amex\",\"2\",\"American Express\",\"2 St\",\"City\",\"T\",\"54321\",0,7\r\n",
    .reviewShown = {{10, 41, "Visa" + Blanks(25)},
                    {12, 41, "1" + Blanks(28)},
                    {14, 30, "Bank" + Blanks(36)},
                    {16, 30, "1 St" + Blanks(36)},
                    {18, 18, "Town" + Blanks(19)},
                    {18, 65, "12" + Blanks(3)},
                    {20, 28, "$    1,000"},
                    {20, 60, "$       20"}},
    // Upper-cased after two blanks.
    .statesShown = {"IL", "T "},
    .damagedLine = "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",8,9,10\r\n",
    .damagedError = 13,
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
    .firstLine = "\"4-15-90\",1200,85.25,1285.25,\"Internal Revenue Service\",\"PO Box 1\","
                 "\"Kansas City\",\"MO\",\"64999\"\r\n",
    .second = {"1990", "", "", "State Dept of Revenue", "", "Springfield", "i", "627"},
    .secondLine = "\"1990\",0,0,0,\"State Dept of Revenue\",\"\",\"Springfield\",\"I\","
                  "\"627\"\r\n",
    .firstShown = DateCells(10, "4-", "5-", "0 ") +
                  std::vector<Shown>{{12, 12, "UNPAID TAX AMT:  ", 4},
                                     {12, 29, "$    1,200"},
                                     {14, 12, "INTEREST CHARGE: ", 4},
                                     {14, 29, "$       85"},
                                     {14, 43, "TOTAL: TAX + INT ", 4},
                                     {14, 60, "$    1,285"},
                                     {16, 30, "Internal Revenue Service" + Blanks(16)},
                                     {18, 30, "PO Box 1" + Blanks(32)},
                                     {20, 18, "Kansas City" + Blanks(12)},
                                     {20, 50, "MO"},
                                     {20, 65, "64999"}},
    .correction = {" ", " ", "\r14.5", " ", " ", " ", "\rks", " "},
    .correctedLine = "\"4-15-90\",1200,14.5,1214.5,\"Internal Revenue Service\",\"PO Box 1\","
                     "\"Kansas City\",\"KS\",\"64999\"\r\n",
    .limitText = "  50 UNPAID TAXES  ",
    .limitKey = "F",
    // The first record's stored total is not its sum; it leaves as the sum.
    .reviewFile = "\"1-2\",100,20,999,\"IRS\",\"1 St\",\"Town\",\"il\",\"12\"\r\n"
                  "\"2-3\",50,5,55,\"State\",\"2 St\",\"City\",\"t\",\"54321\"\r\n"
                  "\"4-5\",1,2,3,\"\",\"\",\"\",\"\",\"\"\r\n",
    .change = {" ", "\r60", " ", " ", " ", " ", " ", "\r1"},
    .keptFile = "\"1-2\",100,20,120,\"IRS\",\"1 St\",\"Town\",\"IL\",\"12\"\r\n"
                "\"2-3\",60,5,65,\"State\",\"2 St\",\"City\",\"T\",\"1\"\r\n",
    // The sum, not the total stored.
    .reviewShown = DateCells(10, "1-", "  ", "  ") +
                   std::vector<Shown>{{12, 29, "$      100"},
                                      {14, 29, "$       20"},
                                      {14, 60, "$      120"},
                                      {16, 30, "IRS" + Blanks(37)},
                                      {18, 30, "1 St" + Blanks(36)},
                                      {20, 18, "Town" + Blanks(19)},
                                      {20, 65, "12" + Blanks(3)}},
    // Upper-cased over what stands there, without blanks first.
    .statesShown = {"IL", "TL"},
    .damagedLine = "\"4-15-90\",1200,85.5,1285.5,\"IRS\",\"PO Box 1\",\"KC\",\"MO\"\r\n",
    .damagedError = 62,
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
  // Answers one correction pass, checking each marker as it comes.
  void Correct(const std::vector<std::string>& answers) {
    ASSERT_EQ(answers.size(), s().stops.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
      run.platform.Then([&, i] {
        SCOPED_TRACE("marker " + std::to_string(i + 1));
        const Stop& stop = s().stops[i];
        EXPECT_TRUE(screen::Holds(c(), stop.markerRow, stop.markerColumn, "*", 31, 0));
        if (i > 0) {
          const Stop& before = s().stops[i - 1];
          EXPECT_TRUE(screen::Holds(c(), before.markerRow, before.markerColumn, " ", 7, 0));
        }
      });
      const std::string& answer = answers[i];
      if (answer.empty() || answer[0] != '\r') {
        run.platform.Keys(answer);
        continue;
      }
      run.platform.Enter().Then([&, i] {
        // Taken anew from its template; an amount over 9 blanks, the
        // label's "$" left before them.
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
  }

  headless::Run run;
};

TEST_P(ListPrograms, EntryScreenAndTemplatesFieldByField) {
  run.platform.Keys("A").Then([&] {
    CheckBlueBackdrop(c());
    CheckTitleBand(c(), s().band);
    CheckLabels(c(), s().labels, false);
    CheckNoteLine(c());
    EXPECT_TRUE(run.platform.tones().empty());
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
    CheckShown(c(), s().firstShown);
    CheckLabels(c(), s().labels, true);
    EXPECT_TRUE(screen::PromptHolds(c(), kEntryPrompt));
    EXPECT_EQ(run.platform.tones(), std::vector<headless::Tone>{kShortBeep});
    EXPECT_FALSE(run.folder.Exists(s().dataFile));
  });
  Start();
  EXPECT_TRUE(run.exhausted());
}

TEST_P(ListPrograms, RecordsEnteredAnewReplaceTheFile) {
  run.folder.Write(s().dataFile, "\"an older file\"\r\n");
  TypeRecord(run.platform.Keys("A"), s().first);
  run.platform.Keys("x").Then([&] {
    EXPECT_EQ(run.platform.tones().size(), 1 + Alarm().size());
    EXPECT_EQ(run.folder.Read(s().dataFile), "\"an older file\"\r\n");
  });
  run.platform.Keys("l").Then([&] {
    // The next record on a cleared work area under the same title band.
    CheckTitleBand(c(), s().band);
    CheckLabels(c(), s().labels, false);
    CheckNoteLine(c());
    const Stop& first = s().stops.front();
    EXPECT_TRUE(screen::Holds(c(), first.row, first.column, first.entryTemplate, 7, 0));
    for (std::size_t i = 1; i < s().stops.size(); ++i) {
      const Stop& stop = s().stops[i];
      if (stop.amount()) {
        EXPECT_TRUE(screen::Holds(c(), stop.row, stop.column, Blanks(9), 7, 0)) << i;
      } else {
        const int width = static_cast<int>(stop.entryTemplate.size());
        EXPECT_TRUE(screen::Holds(c(), stop.row, stop.column, Blanks(width), 7, 0)) << i;
      }
    }
  });
  TypeRecord(run.platform, s().second);
  run.platform.Keys("F").Then([&] { CheckMenuIsBack(c(), s().program); });
  Start();
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(s().dataFile), s().firstLine + s().secondLine);
  EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{s().dataFile});
}

TEST_P(ListPrograms, AddAppendsAfterTheRecordsOnFile) {
  run.folder.Write(s().dataFile, s().firstLine);
  TypeRecord(run.platform.Keys("c"), s().second);
  run.platform.Keys("L");
  TypeRecord(run.platform, s().first);
  run.platform.Keys("f");
  Start();
  EXPECT_EQ(run.folder.Read(s().dataFile), s().firstLine + s().secondLine + s().firstLine);
}

TEST_P(ListPrograms, CorrectionInEntryTakesFieldsAnew) {
  TypeRecord(run.platform.Keys("A"), s().first);
  run.platform.Keys("C").Then([&] {
    EXPECT_TRUE(screen::PromptHolds(c(), kCorrectPrompt));
    EXPECT_EQ(run.platform.tones(), (std::vector<headless::Tone>{kShortBeep, kShortBeep}));
  });
  Correct(s().correction);
  run.platform.Then([&] {
    const Stop& last = s().stops.back();
    EXPECT_TRUE(screen::Holds(c(), last.markerRow, last.markerColumn, " ", 7, 0));
    EXPECT_TRUE(screen::PromptHolds(c(), kEntryPrompt));
    EXPECT_EQ(run.platform.tones().size(), 3u);
  });
  run.platform.Keys("F");
  Start();
  EXPECT_EQ(run.folder.Read(s().dataFile), s().correctedLine);
}

TEST_P(ListPrograms, LimitBoxAfterTheFiftiethRecordOfOneCall) {
  std::string expected;
  run.platform.Keys("A");
  for (int i = 1; i <= 50; ++i) {
    TypeRecord(run.platform, s().first);
    run.platform.Keys(i < 50 ? "L" : s().limitKey);
    expected += s().firstLine;
  }
  run.platform.Then([&] {
    CheckTitleBand(c(), s().band);
    for (int row : {10, 11, 19, 20}) EXPECT_TRUE(screen::Holds(c(), row, 10, Blanks(62), 7, 0));
    EXPECT_TRUE(screen::Holds(c(), 12, 31, "\xDA" + Cells(196, 19) + "\xBF", 0, 7));
    EXPECT_TRUE(screen::Holds(c(), 13, 31, "\xB3", 0, 7));
    EXPECT_TRUE(screen::Holds(c(), 13, 32, s().limitText, 4, 7));
    EXPECT_TRUE(screen::Holds(c(), 13, 51, "\xB3", 0, 7));
    EXPECT_TRUE(screen::Holds(c(), 14, 32, "  MAXIMUM REACHED  ", 4, 7));
    EXPECT_TRUE(screen::Holds(c(), 15, 31, "\xC3" + Cells(196, 19) + "\xB4", 0, 7));
    EXPECT_TRUE(screen::Holds(c(), 16, 32, "   HIT SPACE BAR   ", 0, 7));
    EXPECT_TRUE(screen::Holds(c(), 17, 32, "    TO CONTINUE    ", 0, 7));
    EXPECT_TRUE(screen::Holds(c(), 18, 31, "\xC0" + Cells(196, 19) + "\xD9", 0, 7));
    EXPECT_TRUE(screen::Holds(c(), 22, 10, Blanks(62), 0, 7));
    const auto& tones = run.platform.tones();
    const std::vector<headless::Tone> alarm = Alarm();
    ASSERT_EQ(tones.size(), 50 + alarm.size());
    EXPECT_TRUE(std::equal(alarm.begin(), alarm.end(), tones.end() - 7));
    EXPECT_EQ(run.folder.Read(s().dataFile), expected);
  });
  run.platform.Keys(" ").Then([&] { CheckMenuIsBack(c(), s().program); });
  Start();
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(s().dataFile), expected);
  EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{s().dataFile});
}

TEST_P(ListPrograms, ReviewKeepsChangesAndDeletes) {
  run.folder.Write(s().dataFile, s().reviewFile);
  run.platform.Keys("B").Then([&] {
    EXPECT_TRUE(screen::MatchesGolden(c(), s().golden + "_review"));
    CheckBlueBackdrop(c());
    CheckTitleBand(c(), s().band);
    CheckLabels(c(), s().labels, true);
    CheckShown(c(), s().reviewShown);
    EXPECT_TRUE(screen::Holds(c(), StateStop().row, StateStop().column, s().statesShown[0], 7, 0));
    EXPECT_TRUE(screen::PromptHolds(c(), kReviewPrompt));
    EXPECT_TRUE(run.platform.tones().empty());
  });
  run.platform.Keys(" ").Then([&] {
    EXPECT_TRUE(screen::Holds(c(), StateStop().row, StateStop().column, s().statesShown[1], 7, 0));
  });
  run.platform.Keys("c").Then([&] {
    EXPECT_TRUE(screen::PromptHolds(c(), kCorrectPrompt));
    EXPECT_EQ(run.platform.tones(), std::vector<headless::Tone>{kShortBeep});
  });
  Correct(s().change);
  run.platform.Then([&] { EXPECT_TRUE(screen::PromptHolds(c(), kChangePrompt)); });
  run.platform.Keys(" ").Then([&] {
    // Nothing replaced before the end of the file.
    EXPECT_EQ(run.folder.Read(s().dataFile), s().reviewFile);
    EXPECT_TRUE(run.folder.Exists("TEMP.DAT"));
  });
  run.platform.Keys("D").Then([&] {
    std::vector<headless::Tone> expected{kShortBeep};
    for (const headless::Tone& t : DeleteChirp()) expected.push_back(t);
    expected.push_back(kShortBeep);
    EXPECT_EQ(run.platform.tones(), expected);
    EXPECT_TRUE(screen::Holds(c(), 22, 29, "* ", 20, 7));
    EXPECT_TRUE(screen::PromptHolds(c(), "ESC = RETURN TO MENU", 31));
  });
  run.platform.Esc().Then([&] { CheckMenuIsBack(c(), s().program); });
  Start();
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(s().dataFile), s().keptFile);
  EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{s().dataFile});
}

TEST_P(ListPrograms, ReviewOfADamagedLineEndsWithItsErrorNumber) {
  const std::string bytes = s().firstLine + s().damagedLine;
  run.folder.Write(s().dataFile, bytes);
  run.platform.Keys("B").Keys(" ");
  Start();
  EXPECT_FALSE(run.exhausted());
  CheckErrorScreen(c(), s().damagedError);
  EXPECT_EQ(run.folder.Read(s().dataFile), bytes);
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
