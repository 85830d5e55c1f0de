/*
 * Carries each field through typing, computing, showing and correcting, driven by the constants of
 * a FormLayout. A field's index is also its value's index in the record, so the record must have a
 * slot for each field of the same layout, as EmptyRecord makes it. Typed input is converted and
 * stored first, and what is written back to the screen comes from the record. The correction pass
 * walks the fields in order and recomputes the computed ones as it reaches them.
 */
#include "listform/fields.h"

#include <cstdint>
#include <limits>

#include "frame/keep_allowed_chars.h"
#include "listform/amount.h"

namespace listform {

using frame::WriteLineAt;
using runtime::Record;

void DrawTitleBand(frame::Frame& f, const FormLayout& layout) {
  const TitleBand& band = layout.titleBand;
  WriteLineAt(f, 8, band.starColumn, 15, 0, band.starLine);
  WriteLineAt(f, 8, band.titleColumn, 4, 0, band.title);
}

void DrawLabels(frame::Frame& f, const FormLayout& layout) {
  for (const Label& label : layout.labels) {
    WriteLineAt(f, label.at.row, label.at.column, 4, 0, label.text);
    // Recoloured characters lie on top of the label, so they must be written after it.
    for (const Recolour& r : label.recolours)
      WriteLineAt(f, r.at.row, r.at.column, r.foreground, r.background, r.text);
  }
}

Record EmptyRecord(const FormLayout& layout) {
  Record record;
  // Computed fields get a slot too, which keeps field and record indices equal. The type placed
  // here is the one the later reads expect.
  for (const Field& field : layout.fields) {
    switch (field.type()) {
      case runtime::FieldType::Text:
        record.emplace_back(std::string{});
        break;
      case runtime::FieldType::Number:
        record.emplace_back(0.0);
        break;
      case runtime::FieldType::Integer:
        record.emplace_back(std::int16_t{0});
        break;
    }
  }
  return record;
}

namespace {

std::string Typed(frame::Frame& f, const Field& field) {
  f.rt.ConsoleSetCursor(field.input.row, field.input.column);
  f.rt.ConsoleSetColours(7, 0);
  return field.entry == EntryMethod::ItemEntry ? f.rt.ItemEntry() : f.rt.LineEntry();
}

void WriteValue(frame::Frame& f, const Field& field, const Record& record, std::size_t index) {
  const runtime::Value& value = record[index];
  // Text starts at the input column, but numbers start at displayColumn, which may lie elsewhere
  // on the same row.
  if (const auto* text = std::get_if<std::string>(&value)) {
    WriteLineAt(f, field.input.row, field.input.column, field.foreground, field.background, *text);
    return;
  }
  const double number = std::holds_alternative<double>(value)
                            ? std::get<double>(value)
                            : static_cast<double>(std::get<std::int16_t>(value));
  f.rt.ConsoleSetCursor(field.input.row, field.displayColumn);
  f.rt.ConsoleSetColours(field.foreground, field.background);
  f.rt.ConsoleWriteFormatted(field.layout, number);
}

void Dashes(frame::Frame& f, const Field& field) {
  // For a date at column 30 the dashes fall on 32 and 35, the third and sixth places of its eight.
  WriteLineAt(f, field.input.row, field.input.column + 2, 4, 0, "-");
  WriteLineAt(f, field.input.row, field.input.column + 5, 4, 0, "-");
}

// Text counts as 0, so a rule that names a text field does not fail.
double Number(const runtime::Value& v) {
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* i = std::get_if<std::int16_t>(&v)) return *i;
  return 0;
}

// A model year: its digits alone, as a 16-bit integer.
std::int16_t YearValue(const std::string& typed) {
  const std::string digits = frame::KeepAllowedChars(typed, "0123456789");
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  // The length is tested first, so stol gets at most five digits and cannot overflow itself.
  // "0001987" gives 1987; 32768 raises the overflow error.
  if (digits.size() - first > 5 || std::stol(digits.substr(first)) > 32767)
    throw runtime::RunError(runtime::kOverflow);
  return static_cast<std::int16_t>(std::stol(digits.substr(first)));
}

}  // namespace

void TypeField(frame::Frame& f, const FormLayout& layout, std::size_t index, Record& record,
               bool correction) {
  const Field& field = layout.fields[index];
  // Clears the old value for fields without a template, such as amounts, whose earlier digits
  // would otherwise stay beside the new entry.
  if (correction && !field.correctionBlanks.empty())
    WriteLineAt(f, field.correctionAt.row, field.correctionAt.column, 7, 0,
                field.correctionBlanks);

  if (field.kind == FieldKind::ChoiceField) {
    // Only a listed answer leaves this loop. The answer is upper-cased before the comparison, so a
    // choice key in lower case could not match.
    for (;;) {
      WriteLineAt(f, field.input.row, field.input.column, 7, 0, field.entryTemplate);
      const std::string answer = frame::UpperCase(Typed(f, field));
      for (const Choice& choice : field.choices) {
        if (answer == choice.key) {
          // The record keeps the choice's word, not the letter typed, and the screen then shows
          // that word.
          record[index] = choice.value;
          WriteValue(f, field, record, index);
          return;
        }
      }
      frame::AlarmTone(f);
      WriteLineAt(f, field.input.row, field.input.column, 7, 0, field.retryBlanks);
    }
  }

  if (!field.entryTemplate.empty())
    WriteLineAt(f, field.input.row, field.input.column, 7, 0, field.entryTemplate);
  const std::string typed = Typed(f, field);
  // Each branch must store the type that Field::type gives for the kind. If YearValue raises its
  // error, the record still holds the old value.
  switch (field.kind) {
    case FieldKind::StateField:
      record[index] = frame::UpperCase(typed);
      break;
    case FieldKind::AmountField:
      record[index] = AmountValue(typed);
      break;
    case FieldKind::YearField:
      record[index] = YearValue(typed);
      break;
    default:
      record[index] = typed;
      break;
  }
  switch (field.after) {
    case AfterTyping::Rewrite:
      // Without the blanks, a three-letter entry in a 40-wide field would leave 37 underscores of
      // its template behind.
      WriteLineAt(f, field.input.row, field.input.column, 7, 0, frame::Blanks(field.width));
      WriteValue(f, field, record, index);
      break;
    case AfterTyping::Value:
    case AfterTyping::Number:
      WriteValue(f, field, record, index);
      break;
    case AfterTyping::Echo:
      break;
  }
  // Comes last because the blanks and the value written above would cover the dashes.
  if (field.dashes) Dashes(f, field);
}

void ComputeField(frame::Frame& f, const Field& field, Record& record, std::size_t index) {
  const std::vector<int>& ops = field.rule.operands;
  // Starts from the first operand and applies the rest in order: a Difference over 500, 200 and 50
  // gives 250. No operands give 0.
  double value = ops.empty() ? 0 : Number(record[ops[0]]);
  for (std::size_t i = 1; i < ops.size(); ++i) {
    const double operand = Number(record[ops[i]]);
    switch (field.rule.op) {
      case ComputedRule::Op::Sum:
        value += operand;
        break;
      case ComputedRule::Op::Difference:
        value -= operand;
        break;
      case ComputedRule::Op::Product:
        value *= operand;
        break;
    }
  }
  // A product of two huge amounts can become infinite; it is clamped before it is stored and
  // shown.
  record[index] = FiniteAmount(value);
  WriteValue(f, field, record, index);
}

void ShowField(frame::Frame& f, const FormLayout& layout, std::size_t index, Record& record) {
  const Field& field = layout.fields[index];
  if (field.kind == FieldKind::ComputedField) {
    ComputeField(f, field, record, index);
    return;
  }
  // Changes the record itself, not just the screen. std::get throws if the value is not text, so
  // the flag suits text fields only.
  if (field.reviewUpperCase) record[index] = frame::UpperCase(std::get<std::string>(record[index]));
  // The prefix clears or lays out the field's cells first, so a short value leaves nothing of an
  // earlier record beside it.
  if (!field.reviewPrefix.empty())
    WriteLineAt(f, field.input.row, field.input.column, 7, 0, field.reviewPrefix);
  WriteValue(f, field, record, index);
  if (field.kind == FieldKind::DateField && field.reviewDashes) Dashes(f, field);
}

void Prompt(frame::Frame& f, const std::string& text) {
  WriteLineAt(f, 22, 10, 0, 7, text);
  // Each "=" is written again over itself: in the correction prompt the first is at index 12, so
  // it lands on column 22.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '=') WriteLineAt(f, 22, 10 + static_cast<int>(i), 4, 7, "=");
}

void CorrectFields(frame::Frame& f, const FormLayout& layout, Record& record) {
  // Row 22 can still hold the note on amounts, which must go before the prompt is written.
  WriteLineAt(f, 22, 10, 0, 7, frame::Blanks(63));
  Prompt(f, "  SPACE BAR = NEXT FIELD               ENTER KEY = EDIT FIELD  ");
  frame::ShortBeep(f);
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    const Field& field = layout.fields[i];
    // No stop is made here. Operands must stand earlier in the layout, or the result would miss
    // corrections made after it.
    if (field.kind == FieldKind::ComputedField) {
      // Computed again right after the stop of its last operand.
      ComputeField(f, field, record, i);
      continue;
    }
    WriteLineAt(f, field.marker.row, field.marker.column, 31, 0, "*");
    const std::string key = frame::WaitKey(f);
    // Any key other than Enter, not just the space bar, moves on and leaves the field unchanged.
    if (key == "\r") {
      // The marker goes out before typing begins; the same write after the branch removes it for
      // the other keys.
      WriteLineAt(f, field.marker.row, field.marker.column, 7, 0, " ");
      TypeField(f, layout, i, record, true);
    }
    WriteLineAt(f, field.marker.row, field.marker.column, 7, 0, " ");
  }
}

}  // namespace listform
