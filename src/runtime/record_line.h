#pragma once
// The line format of every data file and of "TEMP.DAT": one record a line,
// fields in their fixed order separated by commas, texts in double quotes (a
// double quote inside a text written doubled), numbers as decimal text that
// reads back equal, the line ended by CR LF.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace runtime {

enum class FieldType : std::uint8_t { Text, Number, Integer };

// A field's value: a text (code-page-437 bytes), a double-precision number,
// or a 16-bit signed integer.
using Value = std::variant<std::string, double, std::int16_t>;
using Record = std::vector<Value>;

// The decimal text of a number, which reads back as the same value.
std::string NumberText(double value);

// The whole line of a record, CR LF included.
std::string EncodeRecordLine(const Record& record);
// The same line appended to `out`; a record that cannot be written (a text
// holding a line end) leaves `out` as it was.
void AppendRecordLine(std::string& out, const Record& record);

// Reads one line (without its line end) as a record of the given field
// types. Also takes what older files of this format hold: blanks around a
// field, a leading point (.5), an exponent with D or E (1.5D+07). Throws
// RunError when the line does not hold exactly those fields.
Record DecodeRecordLine(std::string_view line, std::span<const FieldType> types);

}  // namespace runtime
