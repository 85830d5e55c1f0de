/*
 * Checks the text form of a single record in both directions without touching a file:
 * EncodeRecordLine must produce one line ended by CR LF, and DecodeRecordLine must rebuild the
 * same values from it when told the field types. RoundTrip joins the two and takes the types from
 * the record itself, while the tables feed hand-written lines to the decoder alone to fix which
 * older forms it accepts and which error it raises for damaged ones.
 */
#include "runtime/record_line.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "runtime/errors.h"

namespace {

using runtime::DecodeRecordLine;
using runtime::EncodeRecordLine;
using runtime::FieldType;
using runtime::NumberText;
using runtime::Record;
using runtime::RunError;

constexpr FieldType T = FieldType::Text;
constexpr FieldType N = FieldType::Number;
constexpr FieldType I = FieldType::Integer;

// Reads the type from the position of the alternative each value holds: 0 is a text, 1 a double,
// anything else an integer. A record of "X", an int16 1987 and 2.5 gives T, I, N. Reordering the
// alternatives in Record would break this mapping.
std::vector<FieldType> TypesOf(const Record& record) {
  std::vector<FieldType> types;
  for (const auto& value : record) {
    types.push_back(value.index() == 0 ? T : value.index() == 1 ? N : I);
  }
  return types;
}

// Writes the record, checks the line is one CR LF ended line, reads it back.
Record RoundTrip(const Record& record) {
  // The decoder takes a line without its line end, so the two bytes are checked and cut off first.
  // A CR or LF left in the body would make a file reader see two lines.
  const std::string line = EncodeRecordLine(record);
  EXPECT_GE(line.size(), 2u);
  EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
  const std::string body = line.substr(0, line.size() - 2);
  EXPECT_EQ(body.find_first_of("\r\n"), std::string::npos) << "the record spans more than a line";
  return DecodeRecordLine(body, TypesOf(record));
}

// Returns 0 if the line decodes, so a damaged line that is wrongly accepted shows up as 0 against
// the expected number.
int ErrorOf(std::string_view line, std::vector<FieldType> types) {
  try {
    DecodeRecordLine(line, types);
  } catch (const RunError& error) {
    return error.number();
  }
  return 0;
}

TEST(RecordLine, RentalRecordIsTheDocumentedLine) {
  const Record rental{std::string("12 ELM ST"), std::string("SPRINGFIELD"), std::string("IL"),
                      std::string("62704"),     std::string("J. DOE"),      std::string("01-05-1990"),
                      std::string("RESIDENTIAL"), 120.0, 500.0, 80.5, 299.5};
  // Texts are quoted, even one made of digits such as 62704, while numbers are bare. Whole amounts
  // lose their decimals, so 120.0 becomes 120, and 80.5 keeps just the digit it needs.
  EXPECT_EQ(EncodeRecordLine(rental),
            "\"12 ELM ST\",\"SPRINGFIELD\",\"IL\",\"62704\",\"J. DOE\",\"01-05-1990\","
            "\"RESIDENTIAL\",120,500,80.5,299.5\r\n");
  EXPECT_EQ(RoundTrip(rental), rental);
}

TEST(RecordLine, TextsReadBackExactlyAndKeepTheFieldsAfterThem) {
  // Quotes and commas are what could end a field too early. The three characters "," are stored as
  // """,""", where the outer quotes enclose the field and each inner quote is doubled.
  const std::string texts[] = {
      "a,b",        ",",          ",,\",,",       "\"",         "say \"hi\" twice",
      "\"at start", "at end\"",   "\"\"\"",       "\"\"",       "",
      "  both  ",   " ",          "\",\"",        "a\"\",\"b",  "\x1A",
  };
  for (const auto& text : texts) {
    // The same text stands first, in the middle and, in the record below, last. A quote read
    // wrongly would shift the fields that follow, which the number, the word and the integer after
    // it would reveal.
    const Record record{text, 12.5, text, std::string("after"), std::int16_t{1987}};
    EXPECT_EQ(RoundTrip(record), record) << "text: " << text;
    const Record endsInText{-1.0, text};
    EXPECT_EQ(RoundTrip(endsInText), endsInText) << "text: " << text;
  }
}

TEST(RecordLine, EveryByteButTheLineEndsIsStored) {
  std::string all;
  // Collects 254 of the 256 byte values, including zero, the quote and those above 127, so the
  // text must be handled by length and without regard to a character set.
  for (int code = 0; code < 256; ++code) {
    if (code != '\n' && code != '\r') all += static_cast<char>(code);
  }
  const Record record{all, 1.0, all};
  EXPECT_EQ(RoundTrip(record), record);
}

TEST(RecordLine, LongTextIsStoredWhole) {
  std::string text;
  // Grows the text past 102,400 bytes, with two quotes and a comma in each piece, so escaping is
  // exercised along the whole length.
  for (int i = 0; text.size() < 100 * 1024; ++i) text += "word \"" + std::to_string(i) + "\", ";
  const Record record{text, 3.0};
  EXPECT_EQ(RoundTrip(record), record);
}

// A line end cannot be stored, because the record would then span two lines. The encoder must
// throw instead of dropping or replacing the character.
TEST(RecordLine, TextWithALineEndIsRefused) {
  for (const char* text : {"a\nb", "a\rb", "\r\n"}) {
    try {
      EncodeRecordLine({std::string(text)});
      ADD_FAILURE() << "encoded a line end";
    } catch (const RunError& error) {
      EXPECT_EQ(error.number(), runtime::kTypeMismatch);
    }
  }
}

TEST(RecordLine, NumberTexts) {
  struct Case {
    double value;
    const char* text;
  };
  // Numbers carry as many digits as are needed to read back the same double, so 0.1 + 0.2 takes
  // 17. Plain notation runs from 0.00001 up to values below 1e16; outside that range an exponent
  // of at least two digits is used. Values without a readable form are replaced: infinity by the
  // largest finite double of its sign, and NaN by 0. Negative zero loses its sign.
  const Case cases[] = {
      {123.56, "123.56"},
      {-200, "-200"},
      {0, "0"},
      {-0.0, "0"},
      {0.5, "0.5"},
      {-0.25, "-0.25"},
      {1e300, "1e+300"},
      {-1e300, "-1e+300"},
      {5e-324, "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {1e15, "1000000000000000"},
      {9999999999999998.0, "9999999999999998"},
      {1e16, "1e+16"},
      {1e-5, "0.00001"},
      {9.99e-6, "9.99e-06"},
      {0.1 + 0.2, "0.30000000000000004"},
      {std::numeric_limits<double>::infinity(), "1.7976931348623157e+308"},
      {-std::numeric_limits<double>::infinity(), "-1.7976931348623157e+308"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(RecordLine, NumbersReadBackEqual) {
  std::vector<double> values = {123.56, -200, 0, 0.5, 1e300, 5e-324, -5e-324,
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::lowest(),
                                std::numeric_limits<double>::min(), 1e-5, 9.999999999999999e-6,
                                1e16, 9999999999999998.0};
  // What the forms compute: sums of typed amounts, differences, products.
  double sum = 0;
  // Steps from 0.01 to 19.96 and adds five values each time. Running sums and thirds rarely have a
  // short decimal form, so rounding to a few digits would be noticed.
  for (int cents = 1; cents < 2000; cents += 7) {
    const double amount = cents / 100.0;
    sum += amount;
    values.push_back(sum);
    values.push_back(amount * 12);
    values.push_back(amount * 1.0725);
    values.push_back(500 - sum);
    values.push_back(amount / 3);
  }
  // And any double at all, by its bits.
  std::mt19937_64 bits(20240601);
  // The fixed seed gives the same values on each run, so a failure can be repeated. Infinities and
  // NaN are left out because they are written as other values and could not compare equal.
  while (values.size() < 20000) {
    const double value = std::bit_cast<double>(bits());
    if (std::isfinite(value)) values.push_back(value);
  }
  for (double value : values) {
    const Record back = RoundTrip({value});
    // Compares exactly, without a tolerance, and stops at the first difference instead of
    // reporting thousands.
    ASSERT_EQ(std::get<double>(back[0]), value) << NumberText(value);
  }
}

TEST(RecordLine, IntegersReadBackEqual) {
  // Covers both ends of the 16-bit range. The 2.5 after the integer checks that the field ends
  // where it should.
  for (std::int16_t value : {std::int16_t{-32768}, std::int16_t{-1}, std::int16_t{0},
                             std::int16_t{1987}, std::int16_t{32767}}) {
    const Record record{std::string("X"), value, 2.5};
    EXPECT_EQ(RoundTrip(record), record);
  }
  EXPECT_EQ(EncodeRecordLine({std::int16_t{1987}}), "1987\r\n");
}

TEST(RecordLine, ReadsTheFormsOfOlderFiles) {
  struct Case {
    const char* line;
    std::vector<FieldType> types;
    Record expected;
  };
  // Blanks and tabs around a field are skipped, either side of the decimal point may lack digits,
  // and D or d serves as an exponent letter like E. 1e-400 is too small for a double and reads as
  // 0 without an error. An integer field accepts an exponent if the result is whole: 1.987E+03
  // gives 1987.
  const Case cases[] = {
      {" 12 ", {N}, {12.0}},
      {".5", {N}, {0.5}},
      {"-.5", {N}, {-0.5}},
      {"+3", {N}, {3.0}},
      {"5.", {N}, {5.0}},
      {"1.5D+07", {N}, {1.5e7}},
      {"1.5E+07", {N}, {1.5e7}},
      {"1.5E-3", {N}, {1.5e-3}},
      {"1.5d3", {N}, {1500.0}},
      {"-2.5e-2", {N}, {-0.025}},
      {"1e-400", {N}, {0.0}},
      {" \"abc\" , 12 , \"d\" ", {T, N, T}, {std::string("abc"), 12.0, std::string("d")}},
      {"\t\"abc\"\t,\t12\t", {T, N}, {std::string("abc"), 12.0}},
      {" 1987 ", {I}, {std::int16_t{1987}}},
      {"1.987E+03", {I}, {std::int16_t{1987}}},
      {"-32768", {I}, {std::int16_t{-32768}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeRecordLine(c.line, c.types), c.expected) << c.line;
  }
}

TEST(RecordLine, DamagedLinesGiveTheirErrorNumber) {
  struct Case {
    std::string line;
    std::vector<FieldType> types;
    int error;
  };
  // A line that stops before a field begins, or inside a quoted text, has ended too early: 1 read
  // as two numbers. Once a comma has announced the field, an empty one is a mismatch instead: 1,
  // read as two numbers. In "abc"" the last two quotes stand for one quote in the text, so that
  // text is still open. Overflow is kept for well-formed numbers beyond their range, such as 40000
  // in an integer field, while 1.5 there is a mismatch and is not rounded.
  const Case cases[] = {
      // The line ends before the record's last field.
      {"\"abc", {T}, runtime::kInputPastEnd},
      {"\"abc\"\"", {T}, runtime::kInputPastEnd},
      {"\"a,b\",\"c", {T, T}, runtime::kInputPastEnd},
      {"\"abc\"", {T, N}, runtime::kInputPastEnd},
      {"\"abc\",1", {T, N, N}, runtime::kInputPastEnd},
      {"1", {N, T}, runtime::kInputPastEnd},
      // A field that is not of its type.
      {"", {N}, runtime::kTypeMismatch},
      {"", {T}, runtime::kTypeMismatch},
      {"   ", {N}, runtime::kTypeMismatch},
      {"1,", {N, N}, runtime::kTypeMismatch},
      {",1", {N, N}, runtime::kTypeMismatch},
      {"1,,2", {N, N, N}, runtime::kTypeMismatch},
      {"\"a\",", {T, T}, runtime::kTypeMismatch},
      {"abc", {N}, runtime::kTypeMismatch},
      {"12", {T}, runtime::kTypeMismatch},
      {"\"12\"", {N}, runtime::kTypeMismatch},
      {"1.2.3", {N}, runtime::kTypeMismatch},
      {"1 2", {N}, runtime::kTypeMismatch},
      {"12a", {N}, runtime::kTypeMismatch},
      {"-", {N}, runtime::kTypeMismatch},
      {".", {N}, runtime::kTypeMismatch},
      {"--1", {N}, runtime::kTypeMismatch},
      {"1e", {N}, runtime::kTypeMismatch},
      {"1e+", {N}, runtime::kTypeMismatch},
      {"E5", {N}, runtime::kTypeMismatch},
      {"inf", {N}, runtime::kTypeMismatch},
      {"nan", {N}, runtime::kTypeMismatch},
      {"0x10", {N}, runtime::kTypeMismatch},
      {"$12", {N}, runtime::kTypeMismatch},
      {"1.5", {I}, runtime::kTypeMismatch},
      {"\"a\"x", {T}, runtime::kTypeMismatch},
      {"\"a\" \"b\"", {T}, runtime::kTypeMismatch},
      {"\"a\"b\",1", {T, N}, runtime::kTypeMismatch},
      {std::string("\"a\rb\""), {T}, runtime::kTypeMismatch},
      // More fields than the record has.
      {"1,2,3", {N, N}, runtime::kTypeMismatch},
      {"\"a\",\"b\"", {T}, runtime::kTypeMismatch},
      {"1,", {N}, runtime::kTypeMismatch},
      {"\"a\",", {T}, runtime::kTypeMismatch},
      // Numbers too large for their field.
      {"40000", {I}, runtime::kOverflow},
      {"-32769", {I}, runtime::kOverflow},
      {"1e5", {I}, runtime::kOverflow},
      {"1e400", {N}, runtime::kOverflow},
      {"-1.8e308", {N}, runtime::kOverflow},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.line, c.types), c.error) << c.line;
}

}  // namespace
