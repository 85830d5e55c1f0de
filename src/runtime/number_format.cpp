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

Field ParseLayout(std::string_view layout) {
  Field f;
  std::size_t begin = 0;
  while (begin < layout.size() && layout[begin] != '#') ++begin;
  // The field: '#', ',' and '.' from the first '#' on; its decimals are the
  // positions after its first point.
  std::size_t end = begin;
  std::size_t point = std::string_view::npos;
  for (; end < layout.size(); ++end) {
    const char c = layout[end];
    if (c == ',') {
      f.grouped = true;
    } else if (c == '.') {
      if (point == std::string_view::npos) point = end;
    } else if (c != '#') {
      break;
    }
  }
  f.prefix = layout.substr(0, begin);
  f.suffix = layout.substr(end);
  f.positions = static_cast<int>(end - begin);
  if (point != std::string_view::npos) f.decimals = static_cast<int>(end - point - 1);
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

// The number's text (sign, grouped whole part, point and fraction) the
// quick way, from its short decimal text where it has one, written from the
// right so that it ends at `end` (room for 48 characters before it): where
// it starts, or null when there is no quick way.
char* QuickNumber(const Field& f, double value, char* end) {
  static constexpr std::uint64_t kPowers[] = {1,      10,      100,      1000,     10000,
                                              100000, 1000000, 10000000, 100000000};
  const int decimals = f.decimals;
  if (decimals < 0 || decimals > 4) return nullptr;
  const double magnitude = std::isfinite(value) ? std::fabs(value) : 0.0;
  const auto decimal = ShortDecimal(magnitude);
  if (!decimal) return nullptr;
  std::uint64_t count = decimal->digits;  // in units of the field's last place
  if (decimal->places <= decimals) {
    const std::uint64_t scale = kPowers[decimals - decimal->places];
    if (count > UINT64_MAX / scale) return nullptr;
    count *= scale;
  } else {
    const std::uint64_t unit = kPowers[decimal->places - decimals];
    const std::uint64_t rest = count % unit;
    count /= unit;
    if (2 * rest >= unit) ++count;  // halfway and above: away from zero
  }
  const bool zero = count == 0;
  char* p = end;
  for (int i = 0; i < decimals; ++i) {
    *--p = static_cast<char>('0' + count % 10);
    count /= 10;
  }
  if (decimals > 0) *--p = '.';
  // The whole part, at least its one digit, grouped by three from the right.
  for (int group = 0;; ++group) {
    if (group == 3) {
      if (f.grouped) *--p = ',';
      group = 0;
    }
    *--p = static_cast<char>('0' + count % 10);
    count /= 10;
    if (count == 0) break;
  }
  if (value < 0 && !zero) *--p = '-';
  return p;
}

// The number's text the long way, for any value.
std::string SlowNumber(const Field& f, double value) {
  std::string whole;
  std::string fraction;
  const double magnitude = std::isfinite(value) ? std::fabs(value) : 0.0;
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
  return number;
}

}  // namespace

void AppendFormattedNumber(std::string& out, std::string_view layout, double value) {
  const Field f = ParseLayout(layout);
  char quick[48];
  std::string slow;
  std::string_view number;
  if (const char* start = QuickNumber(f, value, quick + sizeof quick)) {
    number = std::string_view(start, static_cast<std::size_t>(quick + sizeof quick - start));
  } else {
    slow = SlowNumber(f, value);
    number = slow;
  }
  // The layout's prefix, the number right-aligned in the field's positions
  // (or whole after a "%" when it is wider), the suffix: in one piece where
  // that is short, as most layouts are.
  const std::size_t positions = static_cast<std::size_t>(f.positions);
  const std::size_t pad = number.size() > positions ? 0 : positions - number.size();
  const bool wide = number.size() > positions;
  char line[64];
  const std::size_t length =
      f.prefix.size() + (wide ? 1 : 0) + pad + number.size() + f.suffix.size();
  if (length > sizeof line) {
    out.append(f.prefix);
    if (wide) out += '%';
    out.append(pad, ' ');
    out.append(number);
    out.append(f.suffix);
    return;
  }
  char* p = line;
  for (const char c : f.prefix) *p++ = c;
  if (wide) *p++ = '%';
  for (std::size_t i = 0; i < pad; ++i) *p++ = ' ';
  for (const char c : number) *p++ = c;
  for (const char c : f.suffix) *p++ = c;
  out.append(line, length);
}

std::string FormatNumber(std::string_view layout, double value) {
  std::string out;
  AppendFormattedNumber(out, layout, value);
  return out;
}

}  // namespace runtime
