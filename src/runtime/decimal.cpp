#include "runtime/decimal.h"

#include <cmath>

namespace runtime {

namespace {

// nearbyint for a non-negative value, without the library call: below 2^52
// the addition rounds to a whole number in the default rounding (to nearest,
// halfway to even) and the subtraction is exact; from 2^52 on every double
// is whole.
double RoundWhole(double x) {
  constexpr double kWhole = 0x1p52;
  return x < kWhole ? (x + kWhole) - kWhole : x;
}

}  // namespace

std::optional<ScaledDecimal> ShortDecimal(double magnitude) {
  static constexpr double kScale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  if (!(magnitude >= 0) || !(magnitude < 9e15)) return std::nullopt;
  for (int places = 0; places <= 8; ++places) {
    const double scaled = RoundWhole(magnitude * kScale[places]);
    if (!(scaled < 9e15)) return std::nullopt;
    // Both are exact doubles, so the quotient is the double nearest to the
    // decimal digits / 10^places: the very value that text reads back as.
    if (scaled / kScale[places] == magnitude)
      return ScaledDecimal{static_cast<std::uint64_t>(scaled), places};
  }
  return std::nullopt;
}

}  // namespace runtime
