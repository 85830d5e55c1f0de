#include "runtime/number_format.h"

#include "runtime/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace runtime {
namespace {

struct Field {
  std::string_view prefix;
  std::string_view suffix;
  int positions = 0;  // digit, comma and point positions of the field
  int decimals = 0;
  bool grouped = false;
};

bool IsFieldChar(char c) { return c == '#' || c == ',' || c == '.'; }

Field ParseLayout(std::string_view layout) {
  Field f;
  std::size_t begin = 0;
  while (begin < layout.size() && layout[begin] != '#') ++begin;
  std::size_t end = begin;
  while (end < layout.size() && IsFieldChar(layout[end])) ++end;
  f.prefix = layout.substr(0, begin);
  f.suffix = layout.substr(end);
  const std::string_view field = layout.substr(begin, end - begin);
  f.positions = static_cast<int>(field.size());
  const std::size_t point = field.find('.');
  if (point != std::string_view::npos) f.decimals = static_cast<int>(field.size() - point - 1);
  f.grouped = field.find(',') != std::string_view::npos;
  return f;
}

// |value| as decimal digits of its integer part and exactly `decimals`
// fraction digits, rounded half away from zero on its shortest decimal text.
void Digits(double magnitude, int decimals, std::string& whole, std::string& fraction) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  std::string digits;  // the significant digits, the first worth 10^exponent
  for (char c : text.substr(0, e))
    if (c != '.') digits += c;
  // The digits of the number as a whole string with `decimals` fraction
  // digits and one more to round on.
  const int pointAt = exponent + 1;  // digits before the point
  std::string all;
  if (pointAt > 0) {
    all = digits.substr(0, std::min<std::size_t>(digits.size(), pointAt));
    if (static_cast<int>(all.size()) < pointAt) all.append(pointAt - all.size(), '0');
  } else {
    all.push_back('0');
  }
  for (int i = 0; i <= decimals; ++i) {
    const int index = pointAt + i;  // position in `digits`
    all += (index >= 0 && index < static_cast<int>(digits.size())) ? digits[index] : '0';
  }
  const bool roundUp = all.back() >= '5';
  all.pop_back();
  if (roundUp) {
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0 && all[i] == '9') all[i--] = '0';
    if (i >= 0) {
      ++all[i];
    } else {
      all.insert(all.begin(), '1');
    }
  }
  const int cut = static_cast<int>(all.size()) - decimals;
  whole = all.substr(0, cut);
  fraction = all.substr(cut);
  // Leading zeros of the integer part go, one zero stays.
  const std::size_t first = whole.find_first_not_of('0');
  whole = first == std::string::npos ? "0" : whole.substr(first);
}

// The same digits the quick way, from the number's short decimal text where
// it has one: false when it has none.
bool QuickDigits(double magnitude, int decimals, std::string& whole, std::string& fraction) {
  static constexpr std::uint64_t kPowers[] = {1,      10,      100,      1000,     10000,
                                              100000, 1000000, 10000000, 100000000};
  const auto decimal = ShortDecimal(magnitude);
  if (!decimal || decimals < 0 || decimals > 4) return false;
  std::uint64_t count = decimal->digits;  // in units of the field's last place
  if (decimal->places <= decimals) {
    count *= kPowers[decimals - decimal->places];
  } else {
    const std::uint64_t unit = kPowers[decimal->places - decimals];
    const std::uint64_t rest = count % unit;
    count /= unit;
    if (2 * rest >= unit) ++count;  // halfway and above: away from zero
  }
  char digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + count % 10);
    count /= 10;
  } while (count != 0 || n <= decimals);
  fraction.assign(static_cast<std::size_t>(decimals), '0');
  for (int i = 0; i < decimals; ++i) fraction[decimals - 1 - i] = digits[i];
  whole.clear();
  for (int i = n - 1; i >= decimals; --i) whole += digits[i];
  return true;
}

}  // namespace

std::string FormatNumber(std::string_view layout, double value) {
  const Field f = ParseLayout(layout);
  std::string whole;
  std::string fraction;
  const double magnitude = std::isfinite(value) ? std::fabs(value) : 0.0;
  if (!QuickDigits(magnitude, f.decimals, whole, fraction))
    Digits(magnitude, f.decimals, whole, fraction);
  const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
  std::string number;
  if (value < 0 && !zero) number += '-';
  if (f.grouped) {
    const int n = static_cast<int>(whole.size());
    for (int i = 0; i < n; ++i) {
      if (i > 0 && (n - i) % 3 == 0) number += ',';
      number += whole[i];
    }
  } else {
    number += whole;
  }
  if (f.decimals > 0) number += '.' + fraction;

  std::string out(f.prefix);
  if (static_cast<int>(number.size()) > f.positions) {
    out += '%';
    out += number;
  } else {
    out.append(f.positions - number.size(), ' ');
    out += number;
  }
  out += f.suffix;
  return out;
}

}  // namespace runtime
