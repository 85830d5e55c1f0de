#pragma once
// Formatted number output: one number through a fixed layout such as
// "$#,###,###" or " #,###,###.##", as the BASIC-era PRINT USING showed it.
#include <string>
#include <string_view>

namespace runtime {

// The layout's literal characters around its numeric field, the number
// rounded to the field's decimals (halfway values away from zero, judged on
// the number's shortest decimal text), grouped by three where the field has a
// comma and right-aligned in the field's positions. A number too wide for the
// field is shown whole with a "%" before it.
std::string FormatNumber(std::string_view layout, double value);
// The same text appended to `out`.
void AppendFormattedNumber(std::string& out, std::string_view layout, double value);

}  // namespace runtime
