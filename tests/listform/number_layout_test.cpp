// Numbers shown through the fixed layouts: rounded to the field's decimals
// (halfway away from zero), grouped by three, right-aligned, a "-" before
// the first digit, and a number too wide for its field shown whole after a
// "%".
#include <string>

#include <gtest/gtest.h>

#include "listform/form_layout.h"
#include "runtime/number_format.h"

namespace {

namespace NL = listform::NumberLayout;

// One case: the layout, the number put through it and the exact text expected. Leading and
// trailing blanks are part of that text, so a shift by one column fails the case.
struct Shown {
  const char* layout;
  double value;
  std::string text;
};

class NumberLayout : public ::testing::TestWithParam<Shown> {};

TEST_P(NumberLayout, ShowsTheNumber) {
  const Shown& s = GetParam();
  // No name generator is given, so cases are told apart only by their index; the layout and value
  // are printed to identify a failing one.
  EXPECT_EQ(runtime::FormatNumber(s.layout, s.value), s.text) << s.layout << " " << s.value;
}

// Nine cells follow the "$", and a minus sign takes one of them: -999,999 fits in eight, while
// -1,000,000 needs ten and gets the "%". The fit is judged after rounding, so 9999999.5 becomes
// 10,000,000 and overflows. A value that rounds to zero drops its sign, as -0.4 does.
INSTANTIATE_TEST_SUITE_P(
    Dollars, NumberLayout,
    ::testing::Values(Shown{NL::kDollars, 1500, "$    1,500"}, Shown{NL::kDollars, 0, "$        0"},
                      Shown{NL::kDollars, -4500, "$   -4,500"},
                      Shown{NL::kDollars, 125.4, "$      125"},
                      Shown{NL::kDollars, 125.75, "$      126"},
                      Shown{NL::kDollars, 123.56, "$      124"},
                      Shown{NL::kDollars, -200, "$     -200"},
                      Shown{NL::kDollars, 2.5, "$        3"},
                      Shown{NL::kDollars, -2.5, "$       -3"},
                      Shown{NL::kDollars, 3499.5, "$    3,500"},
                      Shown{NL::kDollars, 0.4, "$        0"},
                      Shown{NL::kDollars, -0.4, "$        0"},
                      Shown{NL::kDollars, 999, "$      999"},
                      Shown{NL::kDollars, 1000, "$    1,000"},
                      Shown{NL::kDollars, 9999999, "$9,999,999"},
                      Shown{NL::kDollars, -999999, "$ -999,999"},
                      Shown{NL::kDollars, 9999999.5, "$%10,000,000"},
                      Shown{NL::kDollars, 12345678, "$%12,345,678"},
                      Shown{NL::kDollars, -1000000, "$%-1,000,000"},
                      Shown{NL::kDollars, 1e15, "$%1,000,000,000,000,000"}));

// As doubles, 1.005 and 2.675 lie just below the halfway point, yet they must round up: rounding
// follows the decimal digits as written, not the exact binary value. 0.125 is an exact half, and
// rounding half to even would give 0.12. The shares layout fills the same 13 characters with no
// "$".
INSTANTIATE_TEST_SUITE_P(
    WithCents, NumberLayout,
    ::testing::Values(Shown{NL::kDollarsAndCents, 1234.5, "$    1,234.50"},
                      Shown{NL::kDollarsAndCents, 0.5, "$        0.50"},
                      Shown{NL::kDollarsAndCents, 0, "$        0.00"},
                      Shown{NL::kDollarsAndCents, 0.125, "$        0.13"},
                      Shown{NL::kDollarsAndCents, 1.005, "$        1.01"},
                      Shown{NL::kDollarsAndCents, 2.675, "$        2.68"},
                      Shown{NL::kDollarsAndCents, -0.005, "$       -0.01"},
                      Shown{NL::kDollarsAndCents, 0.004, "$        0.00"},
                      Shown{NL::kDollarsAndCents, 9999999.99, "$9,999,999.99"},
                      Shown{NL::kDollarsAndCents, 9999999.995, "$%10,000,000.00"},
                      Shown{NL::kShares, 1234.5, "     1,234.50"},
                      Shown{NL::kShares, -12.25, "       -12.25"}));

// The cash amount is the cash total followed by five blanks, which stay even after an overflow.
// The year has four cells and no grouping, so 12345 overflows without a comma.
INSTANTIATE_TEST_SUITE_P(
    CashAndYear, NumberLayout,
    ::testing::Values(Shown{NL::kCashTotal, 123456789, "$123,456,789"},
                      Shown{NL::kCashTotal, 1234, "$      1,234"},
                      Shown{NL::kCashAmount, 1234, "$      1,234     "},
                      Shown{NL::kCashAmount, 1e12, "$%1,000,000,000,000     "},
                      Shown{NL::kModelYear, 1990, "1990"}, Shown{NL::kModelYear, 0, "   0"},
                      Shown{NL::kModelYear, -5, "  -5"}, Shown{NL::kModelYear, 12345, "%12345"}));

}  // namespace
