#pragma once
// The short decimal text of a double, found the quick way for the numbers a
// financial statement holds (whole amounts, cents, a few more places).
#include <cstdint>
#include <optional>

namespace runtime {

struct ScaledDecimal {
  std::uint64_t digits;  // the number is digits / 10^places
  int places;
};

// The fewest places (0 to 8) at which |value| is digits / 10^places exactly
// as a double reads it back; nothing for a value that needs more places or
// is too large to count so.
std::optional<ScaledDecimal> ShortDecimal(double magnitude);

}  // namespace runtime
