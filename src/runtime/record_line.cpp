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

constexpr std::uint64_t kOnes = 0x0101010101010101;
constexpr std::uint64_t kHigh = 0x8080808080808080;

// Nonzero exactly when a byte of `word` is `c`.
constexpr std::uint64_t Holds(std::uint64_t word, char c) {
  const std::uint64_t v = word ^ (kOnes * static_cast<unsigned char>(c));
  return (v - kOnes) & ~v & kHigh;
}

// Which of CR, LF and the double quote some bytes hold: bit 0 a line end,
// bit 1 a quote. Eight bytes at a time, the last eight overlapping.
unsigned Specials(const char* bytes, std::size_t n) {
  std::uint64_t lineEnd = 0;
  std::uint64_t quote = 0;
  const auto look = [&](std::size_t at) {
    std::uint64_t word;
    std::memcpy(&word, bytes + at, sizeof word);
    lineEnd |= Holds(word, '\r') | Holds(word, '\n');
    quote |= Holds(word, '"');
  };
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 <= n; i += 8) look(i);
    look(n - 8);
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      lineEnd |= bytes[i] == '\r' || bytes[i] == '\n';
      quote |= bytes[i] == '"';
    }
  }
  return (lineEnd != 0 ? 1u : 0u) | (quote != 0 ? 2u : 0u);
}

// Whether bytes hold a CR or an LF.
bool HoldsLineEnd(const char* bytes, std::size_t n) { return (Specials(bytes, n) & 1) != 0; }

// The number of double quotes in a text; a text that holds a line end is
// refused: it would split the record over two lines, and the file would no
// longer read back.
std::size_t QuotesOf(const std::string& text) {
  const unsigned specials = Specials(text.data(), text.size());
  if (specials & 1) Fail(kTypeMismatch, "a text field holds a line end");
  if (!(specials & 2)) return 0;
  std::size_t quotes = 0;
  for (const char c : text) quotes += c == '"';
  return quotes;
}

// A text between double quotes, each double quote inside it written doubled.
char* WriteQuoted(char* out, const std::string& text, std::size_t quotes) {
  *out++ = '"';
  if (quotes == 0) {
    std::memcpy(out, text.data(), text.size());
    out += text.size();
  } else {
    for (const char c : text) {
      *out++ = c;
      if (c == '"') *out++ = '"';
    }
  }
  *out++ = '"';
  return out;
}

// The value of the plain decimal text that the line format writes: an
// optional "-", digits, and a point with digits after it; at most 15 digits
// from the first significant one, so that they and the power of ten are
// exact doubles and one division rounds correctly, as the full conversion
// does. False for any other text, which the full reading then takes.
bool PlainDecimal(std::string_view token, double& value) {
  const char* p = token.data();
  const char* const end = p + token.size();
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  if (p == end || !IsDigit(*p)) return false;
  while (p != end && *p == '0') ++p;  // leading zeros
  std::uint64_t mantissa = 0;
  int significant = 0;
  int places = 0;
  for (; p != end && IsDigit(*p); ++p, ++significant)
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
  if (p != end) {
    if (*p != '.' || ++p == end) return false;
    for (; p != end && IsDigit(*p); ++p, ++places) {
      if (mantissa != 0 || *p != '0') ++significant;
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    if (p != end || places > 15) return false;
  }
  if (significant > 15) return false;
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const double quick = static_cast<double>(mantissa) / kPowers[places];
  value = negative ? -quick : quick;
  return true;
}

// The value of a number field's text (blanks already trimmed): an optional
// sign, digits with an optional point (either side may be empty, not both),
// an optional exponent with E or D. Anything else is no number.
double ParseNumber(std::string_view token) {
  if (double plain = 0; PlainDecimal(token, plain)) return plain;
  std::size_t i = 0;
  const std::size_t n = token.size();
  bool negative = false;
  if (i < n && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
  const std::size_t unsignedStart = i;

  long leadingZeros = 0;    // zeros before the first significant digit
  long significantInt = 0;  // integer digits from the first significant one
  bool seenSignificant = false;
  std::size_t digits = 0;
  // The digits from the first significant one as a whole number, while
  // they are at most 15 (below 2^53), and the places after the point.
  std::uint64_t mantissa = 0;
  int significant = 0;
  long places = 0;
  const auto take = [&](char c) {
    if (c != '0' || seenSignificant) {
      seenSignificant = true;
      if (++significant <= 15) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    }
  };
  for (; i < n && IsDigit(token[i]); ++i, ++digits) {
    if (token[i] != '0' || seenSignificant) ++significantInt;
    take(token[i]);
  }
  if (i < n && token[i] == '.') {
    for (++i; i < n && IsDigit(token[i]); ++i, ++digits) {
      if (token[i] != '0') seenSignificant = true;
      if (!seenSignificant) ++leadingZeros;
      take(token[i]);
      ++places;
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
  if (significant <= 15 && exponent - places >= -22 && exponent - places <= 22) {
    // The digits and the power of ten are exact doubles: one multiplication
    // or division rounds correctly, as the full conversion does.
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const long power = exponent - places;
    const auto m = static_cast<double>(mantissa);
    const double quick = power < 0 ? m / kPowers[-power] : m * kPowers[power];
    return negative ? -quick : quick;
  }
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

// The decimal text of a number into `out`, which has room for 64
// characters: its length.
std::size_t NumberChars(char* out, double value) {
  if (std::isnan(value)) value = 0;
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<double>::max(), value);
  if (value == 0) {  // never "-0"
    *out = '0';
    return 1;
  }
  char* p = out;
  const double magnitude = std::fabs(value);
  const auto decimal = magnitude >= kFixedFrom ? ShortDecimal(magnitude) : std::nullopt;
  if (decimal) {
    // Most amounts have a short decimal text: its digits the quick way.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, decimal->digits).ptr;
    const auto count = static_cast<std::size_t>(end - buffer);
    const auto places = static_cast<std::size_t>(decimal->places);
    if (value < 0) *p++ = '-';
    if (count <= places) {
      *p++ = '0';
      *p++ = '.';
      std::memset(p, '0', places - count);
      p += places - count;
      std::memcpy(p, buffer, count);
      p += count;
    } else {
      std::memcpy(p, buffer, count - places);
      p += count - places;
      if (places > 0) {
        *p++ = '.';
        std::memcpy(p, buffer + count - places, places);
        p += places;
      }
    }
    return static_cast<std::size_t>(p - out);
  }
  const auto format = magnitude >= kFixedFrom && magnitude < kFixedBelow
                          ? std::chars_format::fixed
                          : std::chars_format::scientific;
  return static_cast<std::size_t>(std::to_chars(out, out + 64, value, format).ptr - out);
}

}  // namespace

std::string NumberText(double value) {
  char buffer[64];
  return std::string(buffer, NumberChars(buffer, value));
}

void AppendRecordLine(std::string& out, const Record& record) {
  // Room for the whole line at once; the texts are checked on the way, so
  // that a record that cannot be written leaves `out` as it was.
  constexpr std::size_t kNumberRoom = 64;
  constexpr std::size_t kMostFields = 16;
  std::size_t quotes[kMostFields];  // of the first texts, so that they are looked at once
  std::size_t room = record.size() + 2;  // the commas and CR LF
  for (std::size_t i = 0; i < record.size(); ++i) {
    if (const auto* text = std::get_if<std::string>(&record[i])) {
      const std::size_t inner = QuotesOf(*text);
      if (i < kMostFields) quotes[i] = inner;
      room += text->size() + inner + 2;
    } else {
      room += kNumberRoom;
    }
  }
  const std::size_t start = out.size();
  out.resize(start + room);
  char* p = out.data() + start;
  for (std::size_t i = 0; i < record.size(); ++i) {
    const Value& value = record[i];
    if (i > 0) *p++ = ',';
    if (const auto* text = std::get_if<std::string>(&value)) {
      p = WriteQuoted(p, *text, i < kMostFields ? quotes[i] : QuotesOf(*text));
    } else if (const auto* number = std::get_if<double>(&value)) {
      p += NumberChars(p, *number);
    } else {
      p = std::to_chars(p, p + kNumberRoom, std::get<std::int16_t>(value)).ptr;
    }
  }
  *p++ = '\r';
  *p++ = '\n';
  out.resize(static_cast<std::size_t>(p - out.data()));
}

std::string EncodeRecordLine(const Record& record) {
  std::string line;
  AppendRecordLine(line, record);
  return line;
}

Record DecodeRecordLine(std::string_view line, std::span<const FieldType> types) {
  Record record;
  record.reserve(types.size());
  std::size_t pos = 0;
  const std::size_t n = line.size();
  // Only a line that holds a line end at all needs its texts looked at for one.
  const bool lineEnds = std::memchr(line.data(), '\r', n) || std::memchr(line.data(), '\n', n);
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
      // Up to the closing quote, a doubled quote being one quote of the text.
      std::size_t quote = pos;
      bool doubled = false;
      for (;;) {
        const void* found = std::memchr(line.data() + quote, '"', n - quote);
        if (!found) Fail(kInputPastEnd, "a text field has no closing quote");
        quote = static_cast<std::size_t>(static_cast<const char*>(found) - line.data());
        if (quote + 1 < n && line[quote + 1] == '"') {
          doubled = true;
          quote += 2;
          continue;
        }
        break;
      }
      const bool lineEnd = lineEnds && HoldsLineEnd(line.data() + pos, quote - pos);
      if (lineEnd) Fail(kTypeMismatch, "a text field holds a line end");
      std::string text(line.substr(pos, quote - pos));
      if (doubled) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < text.size(); ++i, ++kept) {
          text[kept] = text[i];
          if (text[i] == '"') ++i;  // the second of the pair
        }
        text.resize(kept);
      }
      pos = quote + 1;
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
