// Typed amounts: their digits and points kept, the longest leading decimal
// number taken, never negative, and always a finite double.
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "listform/amount.h"

namespace {

constexpr double kMax = std::numeric_limits<double>::max();

struct Typed {
  std::string text;
  double value;
};

// Printed as the text typed (long ones cut short) and the value it gives.
void PrintTo(const Typed& t, std::ostream* out) {
  const std::string shown =
      t.text.size() <= 16 ? t.text
                          : t.text.substr(0, 12) + "... (" + std::to_string(t.text.size()) + " characters)";
  *out << '"' << shown << "\" gives " << t.value;
}

class AmountValue : public ::testing::TestWithParam<Typed> {};

TEST_P(AmountValue, OfTheTypedText) {
  EXPECT_EQ(listform::AmountValue(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AmountValue,
    ::testing::Values(Typed{"125.40", 125.4}, Typed{"$125.40", 125.4}, Typed{"$123.56", 123.56},
                      Typed{"$1,25.75", 125.75}, Typed{"1,500", 1500}, Typed{"-20", 20},
                      Typed{"-500", 500}, Typed{"1.2.3", 1.2}, Typed{"", 0}, Typed{"abc", 0},
                      Typed{".", 0}, Typed{"..5", 0}, Typed{".5", 0.5}, Typed{"5.", 5},
                      Typed{"0.1", 0.1}, Typed{"1e5", 15}, Typed{"1.5D+07", 1.507},
                      Typed{" 12 a 34 ", 1234}, Typed{"0007", 7},
                      // Hundreds of digits: the largest double, or 0 when only
                      // the zeros before a far decimal are typed.
                      Typed{std::string(400, '9'), kMax},
                      Typed{std::string(400, '9') + ".5", kMax},
                      Typed{"1" + std::string(308, '0'), 1e308},
                      Typed{"0." + std::string(400, '0') + "1", 0},
                      Typed{std::string(400, '0'), 0}));

TEST(FiniteAmount, KeepsComputedValuesFinite) {
  EXPECT_EQ(listform::FiniteAmount(-200), -200);
  EXPECT_EQ(listform::FiniteAmount(kMax), kMax);
  EXPECT_EQ(listform::FiniteAmount(kMax * 2), kMax);
  EXPECT_EQ(listform::FiniteAmount(-kMax * 2), -kMax);
  EXPECT_EQ(listform::FiniteAmount(std::nan("")), 0);
}

}  // namespace
