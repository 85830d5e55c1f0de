// MOTRIKEL: its screens, the model year (digits alone, a 16-bit integer in
// "####", not blanked first; a year too large for it asked again with the
// alarm, in the entry form and in a correction), and the amounts corrected
// from their "$".
#include <functional>
#include <string_view>

#include "asset_fixture.h"

namespace {

using namespace assettest;

const std::string kData = "VEHICLES.DAT";

void StartMotrikel(headless::Run& run) { StartProgram(run, "MOTRIKEL"); }

const Typed kPickup{"Blue pickup, 4x4", "1985", "F-150", "1FTEF14N5FL",
                    "Jo Doe",           "03-04-85", "18,000", "6500"};
const std::string kPickupLine =
    "\"Blue pickup, 4x4\",1985,\"F-150\",\"1FTEF14N5FL\",\"Jo Doe\",\"03-04-85\","
    "18000,6500,11500\r\n";
// The pickup's line with another model year.
std::string PickupLineWithYear(const std::string& year) {
  return "\"Blue pickup, 4x4\"," + year + kPickupLine.substr(kPickupLine.find(",\"F-150\""));
}
// Every field after the model year.
void TypeAfterYear(headless::Platform& p) {
  TypeLines(p, Typed(kPickup.begin() + 2, kPickup.end()));
}

TEST(VehicleEntry, TheRecordOnScreenAtThePrompt) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  TypeLines(p.Keys("A"), kPickup);
  p.Then([&] {
    EXPECT_TRUE(screen::MatchesGolden(c, "vehicles_entry_prompt"));
    EXPECT_TRUE(screen::Holds(c, 10, 44, "Blue pickup, 4x4" + Blanks(10), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 24, "1985" + Blanks(4), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 44, "F-150" + Blanks(21), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 14, 35, "1FTEF14N5FL" + Blanks(24), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 16, 30, "Jo Doe" + Blanks(34), 7, 0));
    CheckDashedDate(c, 18, 30, "03-04-85");
    EXPECT_TRUE(screen::Holds(c, 18, 60, "$   18,000", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 28, "$    6,500", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$   11,500", 7, 0));
  });
  p.Keys("F");
  StartMotrikel(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData), kPickupLine);
}

struct YearCase {
  const char* name;
  std::string typed;
  std::string shown;  // from (12, 24); the cells after it up to column 31 blank
  std::string stored;
};

void PrintTo(const YearCase& y, std::ostream* out) { *out << y.name; }

class ModelYear : public ::testing::TestWithParam<YearCase> {};

// The digits alone make the year, shown in "####" over the echo without
// blanks first: what the echo shows beyond four columns stays.
TEST_P(ModelYear, DigitsAloneShownInFourPositionsOverTheEcho) {
  const YearCase& y = GetParam();
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  p.Keys("A").Line(kPickup[0]).Line(y.typed).Then([&] {
    EXPECT_TRUE(screen::Holds(c, 12, 24, y.shown + Blanks(8 - int(y.shown.size())), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 32, "MODEL NAME:", 4, 0));
    EXPECT_TRUE(p.tones().empty());
    EXPECT_EQ(c.CursorRow(), 12);
    EXPECT_EQ(c.CursorColumn(), 44);
  });
  TypeAfterYear(p);
  p.Keys("F");
  StartMotrikel(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData), PickupLineWithYear(y.stored));
}

INSTANTIATE_TEST_SUITE_P(
    Typed, ModelYear,
    ::testing::Values(YearCase{"FourDigits", "1985", "1985", "1985"},
                      YearCase{"Apostrophe", "'85", "  85", "85"},
                      YearCase{"Point", "19.85", "19855", "1985"},
                      YearCase{"MinusAndComma", "-19,85", "198585", "1985"},
                      YearCase{"Empty", "", "   0", "0"},
                      YearCase{"LettersOnly", "abc", "   0", "0"},
                      YearCase{"WithAMake", "1985 GMC", "1985 GMC", "1985"},
                      YearCase{"LeadingZeros", "0001985", "1985985", "1985"},
                      // Too wide for "####": shown whole after a "%".
                      YearCase{"FiveDigits", "12345", "%12345", "12345"},
                      YearCase{"Largest", "32767", "%32767", "32767"}),
    [](const auto& info) { return info.param.name; });

// A year beyond a 16-bit integer is a typing slip: the alarm, the echo
// blanked whole, the template again and the year asked again, the record
// typed so far kept.
TEST(VehicleEntry, AYearTooLargeIsAskedAgain) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  p.Keys("A").Line(kPickup[0]).Line("40000 VW").Then([&] {
    EXPECT_EQ(p.tones(), Alarm());
    EXPECT_TRUE(screen::Holds(c, 12, 24, "____" + Blanks(4), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 32, "MODEL NAME:", 4, 0));
    EXPECT_TRUE(screen::Holds(c, 10, 44, "Blue pickup, 4x4" + Blanks(10), 7, 0));
    EXPECT_EQ(c.CursorRow(), 12);
    EXPECT_EQ(c.CursorColumn(), 24);
    EXPECT_FALSE(run.folder.Exists(kData));
  });
  // As often as needed: a number of many digits, with leading zeros too.
  p.Line("0" + std::string(30, '9')).Then([&] {
    EXPECT_EQ(p.tones(), Then(Alarm(), Alarm()));
    EXPECT_TRUE(screen::Holds(c, 12, 24, "____" + Blanks(4), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 32, "MODEL NAME:", 4, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 43, Blanks(12), 7, 0));
    p.ClearTones();
  });
  p.Line("32768").Then([&] { EXPECT_EQ(p.tones(), Alarm()); });
  p.Line("1985").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 12, 24, "1985" + Blanks(4), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 44, Cells('_', 26), 7, 0));
  });
  TypeAfterYear(p);
  p.Keys("F");
  StartMotrikel(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData), kPickupLine);
}

TEST(VehicleEntry, AYearTooLargeInACorrectionIsAskedAgain) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  TypeLines(p.Keys("A"), kPickup);
  p.Keys("C").Keys(" ").Enter().Then([&] {
    EXPECT_TRUE(screen::Holds(c, 12, 11, " ", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 24, "____" + Blanks(4), 7, 0));
    p.ClearTones();
  });
  p.Line("99999").Then([&] {
    EXPECT_EQ(p.tones(), Alarm());
    EXPECT_TRUE(screen::Holds(c, 12, 24, "____" + Blanks(4), 7, 0));
    EXPECT_EQ(c.CursorColumn(), 24);
    EXPECT_TRUE(screen::Holds(c, 12, 31, " ", 7, 0));
  });
  // Enter on an empty line gives 0; the pass then goes on to the next marker.
  p.Line("").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 12, 24, "   0" + Blanks(3), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 31, "*", 31, 0));
  });
  p.Keys("      ").Then([&] { EXPECT_TRUE(screen::PromptHolds(c, kEntryPrompt)); });
  p.Keys("F");
  StartMotrikel(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData), PickupLineWithYear("0"));
}

// Correcting an amount clears its ten columns from the "$", takes the new
// amount one column right of it and shows it from the "$" again.
TEST(VehicleEntry, AnAmountCorrectedFromItsDollar) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  TypeLines(p.Keys("A"), kPickup);
  p.Keys("C").Keys("      ").Enter().Then([&] {
    EXPECT_TRUE(screen::Holds(c, 18, 60, "$" + Blanks(9), 7, 0));
    EXPECT_EQ(c.CursorRow(), 18);
    EXPECT_EQ(c.CursorColumn(), 61);
  });
  p.Line("20000").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 18, 60, "$   20,000", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$   11,500", 7, 0));  // not before the pass ends
  });
  p.Enter().Then([&] {
    EXPECT_TRUE(screen::Holds(c, 20, 28, "$" + Blanks(9), 7, 0));
    EXPECT_EQ(c.CursorColumn(), 29);
  });
  p.Line("27,500").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 20, 28, "$   27,500", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$   -7,500", 7, 0));
    EXPECT_TRUE(screen::PromptHolds(c, kEntryPrompt));
  });
  p.Keys("F");
  StartMotrikel(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData),
            kPickupLine.substr(0, kPickupLine.find("18000")) + "20000,27500,-7500\r\n");
}

const std::string kVan =
    "\"Van\",1990,\"Astro\",\"2GBDM15Z9L\",\"Al Poe\",\"01-15-90\",9000,1000,5\r\n";
const std::string kBoat = "\"Boat\",85,\"Skiff\",\"\",\"Bo Li\",\"\",500,750,0\r\n";

TEST(VehicleReview, TheYearIsWrittenOverWhatRowTwelveHolds) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  run.folder.Write(kData, kVan + kBoat);
  p.Keys("B").Then([&] {
    EXPECT_TRUE(screen::MatchesGolden(c, "vehicles_review_record"));
    EXPECT_TRUE(screen::Holds(c, 10, 44, "Van" + Blanks(23), 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 24, "1990", 7, 0));
    CheckDashedDate(c, 18, 30, "01-15-90");
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$    8,000", 7, 0));
    Scribble(run, 12, 24, "########");
  });
  // No blanks before the year: the four positions cover columns 24 to 27
  // alone.
  p.Keys(" ").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 12, 24, "  85", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 28, "####", 14, 1));
    EXPECT_TRUE(screen::Holds(c, 10, 44, "Boat" + Blanks(22), 7, 0));
    // The date over 8 blanks; its dashes drawn all the same.
    EXPECT_TRUE(screen::Holds(c, 18, 30, "  ", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 18, 32, "-", 4, 0));
    EXPECT_TRUE(screen::Holds(c, 18, 35, "-", 4, 0));
    EXPECT_TRUE(screen::Holds(c, 20, 60, "$     -250", 7, 0));
  });
  p.Keys(" ").Esc();
  StartMotrikel(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData), kVan.substr(0, kVan.size() - 3) + "8000\r\n" +
                                        kBoat.substr(0, kBoat.size() - 3) + "-250\r\n");
}

TEST(VehicleReview, AYearTooLargeInACorrectionIsAskedAgain) {
  headless::Run run;
  auto& p = run.platform;
  const auto& c = run.screen();
  run.folder.Write(kData, kVan);
  p.Keys("B").Keys("c").Keys(" ").Enter().Line("32768").Then([&] {
    EXPECT_EQ(p.tones(), Then({kShortBeep}, Alarm()));
    // The template, and the backdrop's empty cells after it as they were.
    EXPECT_TRUE(screen::Holds(c, 12, 24, "____", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 28, Cells(0, 4), 15, 0));
    EXPECT_EQ(c.CursorColumn(), 24);
    EXPECT_EQ(run.folder.Read(kData), kVan);
    EXPECT_EQ(run.folder.Entries(), std::vector<std::string>{kData});
  });
  p.Line("1991").Then([&] {
    EXPECT_TRUE(screen::Holds(c, 12, 24, "1991", 7, 0));
    EXPECT_TRUE(screen::Holds(c, 12, 31, "*", 31, 0));
  });
  p.Keys("      ").Then([&] { EXPECT_TRUE(screen::PromptHolds(c, kChangePrompt)); });
  p.Keys(" ").Esc();
  StartMotrikel(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData),
            "\"Van\",1991,\"Astro\",\"2GBDM15Z9L\",\"Al Poe\",\"01-15-90\",9000,1000,8000\r\n");
}

// A refused year takes its echo back: the screen is as it was when the year
// was asked, every label and value its echo ran over (or that Backspace
// erased of it) drawn again in its own colours, in the entry form, in its
// correction and in a review's; a review, which draws its labels once, shows
// the next record under them whole.
struct RefusedYear {
  const char* name;
  std::string keys;  // typed at the year, before Enter
};

void PrintTo(const RefusedYear& y, std::ostream* out) { *out << y.name; }

class RefusedModelYear : public ::testing::TestWithParam<RefusedYear> {};

TEST_P(RefusedModelYear, LeavesTheScreenAsItWasWhenAsked) {
  const Typed withAMake{"Sedan", "1985 Falcon XL", "Ford", "", "Jo Doe", "", "100", "50"};
  struct Place {
    const char* name;
    std::function<void(headless::Run&)> reach;  // up to the year asked
  };
  const std::vector<Place> places{
      {"entry", [](headless::Run& run) { run.platform.Keys("A").Line("Car"); }},
      {"entry correction",
       [&](headless::Run& run) {
         // A year taken with its make: the echo after its four columns stays.
         TypeLines(run.platform.Keys("A"), withAMake);
         run.platform.Keys("C").Keys(" ").Enter();
       }},
      {"review correction",
       [](headless::Run& run) {
         run.folder.Write(kData, kVan + kBoat);
         run.platform.Keys("B").Keys("c").Keys(" ").Enter();
       }},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    headless::Run run;
    auto& p = run.platform;
    const auto& c = run.screen();
    std::string asked;
    place.reach(run);
    p.Then([&] {
      asked = screen::Picture(c);
      p.ClearTones();
    });
    p.Keys(GetParam().keys).Enter().Then([&] {
      EXPECT_EQ(screen::Picture(c), asked);
      EXPECT_EQ(p.tones(), Alarm());
      EXPECT_EQ(c.CursorRow(), 12);
      EXPECT_EQ(c.CursorColumn(), 24);
    });
    p.Line("1991");
    if (std::string_view(place.name) == "review correction") {
      p.Keys("      ").Keys(" ").Then([&] {
        EXPECT_TRUE(screen::Holds(c, 12, 32, "MODEL NAME:", 4, 0));
        EXPECT_TRUE(screen::Holds(c, 10, 44, "Boat" + Blanks(22), 7, 0));
        EXPECT_TRUE(screen::Holds(c, 12, 44, "Skiff", 7, 0));
      });
    }
    StartMotrikel(run);
    EXPECT_TRUE(run.exhausted());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Typed, RefusedModelYear,
    ::testing::Values(RefusedYear{"NineDigits", std::string(9, '9')},
                      RefusedYear{"FourteenDigits", std::string(14, '9')},
                      // Its echo ran to column 58 before it was erased back.
                      RefusedYear{"ErasedBackToFive", std::string(35, '9') + std::string(30, '\b')},
                      // On to row 13, over the backdrop's shade.
                      RefusedYear{"PastTheRowsEnd", std::string(60, '9')}),
    [](const auto& info) { return info.param.name; });

}  // namespace
