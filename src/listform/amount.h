#pragma once
#include <string_view>

namespace listform {

// The value of a typed amount: its digits and points kept, then the longest
// leading decimal number (digits with at most one point); 0 when there is
// none. Never negative; a number too large for a double is held as the
// largest one.
double AmountValue(std::string_view typed);

// A computed amount kept finite, so that every value reads back from a line.
double FiniteAmount(double value);

}  // namespace listform
