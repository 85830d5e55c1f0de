#include "runtime/record_line.h"

#include <charconv>
#include <cstring>
#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/decimal.h"
#include "runtime/errors.h"

namespace runtime {

namespace {

// Fixed notation reads most naturally for amounts; beyond this range the
// exponent form keeps the text short.
constexpr double kFixedFrom = 1e-5;
constexpr double kFixedBelow = 1e16;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void Fail(int number, const char* what) { throw RunError(number, what); }

void AppendText(std::string& out, const std::string& text) {
  // A line end inside a text would split the record over two lines, and the
  // file would no longer read back.
  if (std::memchr(text.data(), '\r', text.size()) || std::memchr(text.data(), '\n', text.size()))
    Fail(kTypeMismatch, "a text field holds a line end");
  out += '"';
  std::size_t start = 0;
  for (;;) {
    const void* found = std::memchr(text.data() + start, '"', text.size() - start);
    if (!found) break;
    const std::size_t quote = static_cast<const char*>(found) - text.data();
    out.append(text, start, quote + 1 - start);
    out += '"';  // a double quote inside a text is written doubled
    start = quote + 1;
  }
  out.append(text, start);
  out += '"';
}

// The value of a number field's text (blanks already trimmed): an optional
// sign, digits with an optional point (either side may be empty, not both),
// an optional exponent with E or D. Anything else is no number.
double ParseNumber(std::string_view token) {
  std::size_t i = 0;
  const std::size_t n = token.size();
  bool negative = false;
  if (i < n && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
  const std::size_t unsignedStart = i;

  long leadingZeros = 0;    // zeros before the first significant digit
  long significantInt = 0;  // integer digits from the first significant one
  bool seenSignificant = false;
  std::size_t digits = 0;
  for (; i < n && IsDigit(token[i]); ++i, ++digits) {
    if (token[i] != '0' || seenSignificant) {
      seenSignificant = true;
      ++significantInt;
    }
  }
  if (i < n && token[i] == '.') {
    for (++i; i < n && IsDigit(token[i]); ++i, ++digits) {
      if (token[i] != '0') seenSignificant = true;
      if (!seenSignificant) ++leadingZeros;
    }
  }
  if (digits == 0) Fail(kTypeMismatch, "a number field holds no number");

  long exponent = 0;
  std::size_t exponentMark = std::string_view::npos;
  if (i < n && (token[i] == 'E' || token[i] == 'e' || token[i] == 'D' || token[i] == 'd')) {
    exponentMark = i++;
    bool negativeExponent = false;
    if (i < n && (token[i] == '+' || token[i] == '-')) negativeExponent = token[i++] == '-';
    const std::size_t start = i;
    for (; i < n && IsDigit(token[i]); ++i) {
      if (exponent < 1'000'000) exponent = exponent * 10 + (token[i] - '0');
    }
    if (i == start) Fail(kTypeMismatch, "a number field has an exponent without digits");
    if (negativeExponent) exponent = -exponent;
  }
  if (i != n) Fail(kTypeMismatch, "a number field holds no number");

  // from_chars takes neither a sign nor the exponent letter D.
  std::string_view digitsText = token.substr(unsignedStart);
  std::string normal;
  if (exponentMark != std::string_view::npos && (token[exponentMark] | 0x20) == 'd') {
    normal.assign(digitsText);
    normal[exponentMark - unsignedStart] = 'e';
    digitsText = normal;
  }
  double value = 0;
  const auto result =
      std::from_chars(digitsText.data(), digitsText.data() + digitsText.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Out of range either way: past the largest double is an overflow; a
    // magnitude too small for any double is the zero it rounds to.
    const long magnitude = significantInt > 0 ? significantInt - 1 + exponent
                                              : exponent - leadingZeros - 1;
    if (magnitude >= 0) Fail(kOverflow, "a number field is too large");
    value = 0;
  } else if (result.ec != std::errc{} || result.ptr != digitsText.data() + digitsText.size()) {
    Fail(kTypeMismatch, "a number field holds no number");
  }
  return negative ? -value : value;
}

std::int16_t ParseInteger(std::string_view token) {
  const double value = ParseNumber(token);
  if (value != std::trunc(value)) Fail(kTypeMismatch, "an integer field holds a fraction");
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    Fail(kOverflow, "an integer field is out of range");
  }
  return static_cast<std::int16_t>(value);
}

void AppendNumber(std::string& out, double value) {
  if (std::isnan(value)) value = 0;
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<double>::max(), value);
  if (value == 0) {  // never "-0"
    out += '0';
    return;
  }
  char buffer[64];
  const double magnitude = std::fabs(value);
  const auto decimal = magnitude >= kFixedFrom ? ShortDecimal(magnitude) : std::nullopt;
  if (decimal) {
    // Most amounts have a short decimal text: its digits the quick way.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, decimal->digits).ptr;
    std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
    const auto places = static_cast<std::size_t>(decimal->places);
    if (value < 0) out += '-';
    if (digits.size() <= places) {
      out += "0.";
      out.append(places - digits.size(), '0');
      out += digits;
    } else {
      out += digits.substr(0, digits.size() - places);
      if (places > 0) {
        out += '.';
        out += digits.substr(digits.size() - places);
      }
    }
    return;
  }
  const auto format = magnitude >= kFixedFrom && magnitude < kFixedBelow
                          ? std::chars_format::fixed
                          : std::chars_format::scientific;
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
  out.append(buffer, result.ptr);
}

}  // namespace

std::string NumberText(double value) {
  std::string text;
  AppendNumber(text, value);
  return text;
}

std::string EncodeRecordLine(const Record& record) {
  std::string line;
  std::size_t estimate = 2;
  for (const auto& value : record) {
    if (const auto* text = std::get_if<std::string>(&value)) estimate += text->size() + 3;
    else estimate += 25;
  }
  line.reserve(estimate);
  bool first = true;
  for (const auto& value : record) {
    if (!first) line += ',';
    first = false;
    if (const auto* text = std::get_if<std::string>(&value)) {
      AppendText(line, *text);
    } else if (const auto* number = std::get_if<double>(&value)) {
      AppendNumber(line, *number);
    } else {
      line += std::to_string(std::get<std::int16_t>(value));
    }
  }
  line += "\r\n";
  return line;
}

Record DecodeRecordLine(std::string_view line, std::span<const FieldType> types) {
  Record record;
  record.reserve(types.size());
  std::size_t pos = 0;
  const std::size_t n = line.size();
  auto skipBlanks = [&] {
    while (pos < n && IsBlank(line[pos])) ++pos;
  };

  for (std::size_t field = 0; field < types.size(); ++field) {
    if (field > 0) {
      // Each field before this one ended at its comma or at the line's end.
      if (pos == n) Fail(kInputPastEnd, "the line ends before the record's last field");
      ++pos;  // the comma
    }
    if (types[field] == FieldType::Text) {
      skipBlanks();
      if (pos == n || line[pos] != '"') Fail(kTypeMismatch, "a text field has no opening quote");
      ++pos;
      std::string text;
      for (;;) {
        const std::size_t quote = line.find('"', pos);
        if (quote == std::string_view::npos) {
          Fail(kInputPastEnd, "a text field has no closing quote");
        }
        text.append(line.substr(pos, quote - pos));
        pos = quote + 1;
        if (pos < n && line[pos] == '"') {  // a doubled quote is one quote of the text
          text += '"';
          ++pos;
          continue;
        }
        break;
      }
      if (text.find('\r') != std::string::npos || text.find('\n') != std::string::npos) {
        Fail(kTypeMismatch, "a text field holds a line end");
      }
      skipBlanks();
      if (pos < n && line[pos] != ',') Fail(kTypeMismatch, "something follows a text's closing quote");
      record.emplace_back(std::move(text));
    } else {
      const std::size_t comma = line.find(',', pos);
      const std::size_t end = comma == std::string_view::npos ? n : comma;
      std::string_view token = line.substr(pos, end - pos);
      while (!token.empty() && IsBlank(token.front())) token.remove_prefix(1);
      while (!token.empty() && IsBlank(token.back())) token.remove_suffix(1);
      if (token.empty()) Fail(kTypeMismatch, "a number field is empty");
      if (types[field] == FieldType::Number) record.emplace_back(ParseNumber(token));
      else record.emplace_back(ParseInteger(token));
      pos = end;
    }
  }
  if (pos != n) Fail(kTypeMismatch, "the line holds more fields than the record");
  return record;
}

}  // namespace runtime
