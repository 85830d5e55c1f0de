// Numbers shown through the fixed layouts of the forms.
#include <gtest/gtest.h>

#include "runtime/number_format.h"
#include "support/headless.h"
#include "support/screen.h"

namespace {

TEST(FormatNumber, Layouts) {
  struct Case {
    const char* layout;
    double value;
    const char* text;
  };
  const Case cases[] = {
      // Whole dollars: "$", nine positions, grouped by three.
      {"$#,###,###", 1500, "$    1,500"},
      {"$#,###,###", 0, "$        0"},
      {"$#,###,###", -4500, "$   -4,500"},
      {"$#,###,###", 125.4, "$      125"},
      {"$#,###,###", 123.56, "$      124"},
      {"$#,###,###", 999, "$      999"},
      {"$#,###,###", 1000, "$    1,000"},
      {"$#,###,###", 1000000, "$1,000,000"},
      {"$#,###,###", 9999999, "$9,999,999"},
      {"$#,###,###", -999999, "$ -999,999"},
      {"$#,###,###", 0.4, "$        0"},
      // Halfway values round away from zero.
      {"$#,###,###", 0.5, "$        1"},
      {"$#,###,###", 2.5, "$        3"},
      {"$#,###,###", 3.5, "$        4"},
      {"$#,###,###", -2.5, "$       -3"},
      {"$#,###,###", 1234.5, "$    1,235"},
      // Too wide for the field: shown whole, "%" before the number.
      {"$#,###,###", 12345678, "$%12,345,678"},
      {"$#,###,###", 10000000, "$%10,000,000"},
      {"$#,###,###", 9999999.5, "$%10,000,000"},
      {"$#,###,###", -1000000, "$%-1,000,000"},
      // Two decimals; a value below 1 shows its zero before the point.
      {"$#,###,###.##", 1234.5, "$    1,234.50"},
      {"$#,###,###.##", 0.5, "$        0.50"},
      {"$#,###,###.##", 0.05, "$        0.05"},
      {"$#,###,###.##", 0, "$        0.00"},
      {"$#,###,###.##", 0.125, "$        0.13"},
      {"$#,###,###.##", 2.675, "$        2.68"},
      {"$#,###,###.##", 1.005, "$        1.01"},
      {"$#,###,###.##", -0.5, "$       -0.50"},
      {"$#,###,###.##", 999.995, "$    1,000.00"},
      {"$#,###,###.##", 1234567.891, "$1,234,567.89"},
      {"$#,###,###.##", 12345678.9, "$%12,345,678.90"},
      {" #,###,###.##", 100, "       100.00"},
      {" #,###,###.##", 1234.5678, "     1,234.57"},
      // The cash layouts: nine positions of digits and commas.
      {"$###,###,###     ", 250.75, "$        251     "},
      {"$###,###,###     ", 100, "$        100     "},
      {"$###,###,###     ", 0, "$          0     "},
      {"$###,###,###     ", 123456789, "$123,456,789     "},
      {"$###,###,###     ", 1234567890, "$%1,234,567,890     "},
      {"$###,###,###", 776.35, "$        776"},
      {"$###,###,###", 650.75, "$        651"},
      // The model year: four positions, no grouping.
      {"####", 1990, "1990"},
      {"####", 87, "  87"},
      {"####", 0, "   0"},
      {"####", -5, "  -5"},
      {"####", 12345, "%12345"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.layout) + " " + std::to_string(k.value));
    EXPECT_EQ(runtime::FormatNumber(k.layout, k.value), k.text);
  }
}

TEST(FormatNumber, WrittenOverAnOlderValueLeavesNothingOfIt) {
  headless::Run run;
  auto& rt = run.rt();
  rt.ConsoleSetCursor(12, 49);
  rt.ConsoleSetColours(7, 0);
  rt.ConsoleWriteFormatted("$#,###,###", 1234567);
  EXPECT_EQ(rt.ConsoleCursorRow(), 13);  // the line is ended
  EXPECT_EQ(rt.ConsoleCursorColumn(), 1);
  rt.ConsoleSetCursor(12, 49);
  rt.ConsoleSetColours(4, 0);
  rt.ConsoleWriteFormatted("$#,###,###", 5);
  EXPECT_TRUE(screen::Holds(run.screen(), 12, 49, "$        5", 4, 0));
  EXPECT_TRUE(screen::Holds(run.screen(), 12, 59, std::string(22, ' '), 7, 0));
}

}  // namespace
