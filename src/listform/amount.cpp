/*
 * Turns typed text into a finite amount and clamps computed results, so neither infinity nor NaN
 * gets into a record through them.
 */
#include "listform/amount.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "frame/keep_allowed_chars.h"

namespace listform {

double AmountValue(std::string_view typed) {
  const std::string kept = frame::KeepAllowedChars(typed, "0123456789.");
  std::size_t end = 0;
  bool point = false;
  bool digit = false;
  // Stops at a second point: "$1,250" gives 1250, "1.2.3" gives 1.2, and "-5" gives 5 because the
  // sign was already dropped.
  for (; end < kept.size(); ++end) {
    if (kept[end] == '.') {
      if (point) break;
      point = true;
    } else {
      digit = true;
    }
  }
  if (!digit) return 0;
  double value = 0;
  const auto result = std::from_chars(kept.data(), kept.data() + end, value);
  // from_chars leaves value unchanged here, so a nonzero digit before the point is what tells too
  // large from too small.
  if (result.ec == std::errc::result_out_of_range) {
    // Too large for a double (hundreds of digits), or too small to tell from 0.
    const std::string_view whole = std::string_view(kept).substr(0, std::min(end, kept.find('.')));
    return whole.find_first_not_of('0') != std::string_view::npos
               ? std::numeric_limits<double>::max()
               : 0.0;
  }
  return value;
}

double FiniteAmount(double value) {
  if (std::isnan(value)) return 0;
  if (std::isinf(value))
    return value > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
  return value;
}

}  // namespace listform
