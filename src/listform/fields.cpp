/*
 * Runs the fields of a list form from its layout: it draws the labels, takes typed values,
 * computes totals and walks through corrections. A typed line passes from Typed to Taken, which
 * turns it into a value or refuses it; TypeField then stores it in the record and redraws it as
 * the field asks. The record runs parallel to layout.fields, so the same index must mean the same
 * field in both, with the value type that EmptyRecord gives it. Computed fields read their
 * operands from the record and have to stand after them in the layout.
 */
#include "listform/fields.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "frame/keep_allowed_chars.h"
#include "frame/screen_kit.h"
#include "listform/amount.h"

namespace listform {

using frame::WriteLineAt;
using runtime::Record;

// The star line goes first because its blanks cover the columns of the title; in the other order
// they would erase it.
void DrawTitleBand(frame::Frame& f, const FormLayout& layout) {
  const TitleBand& band = layout.titleBand;
  WriteLineAt(f, {8, band.starColumn}, frame::kBrightOnBlack, band.starLine);
  WriteLineAt(f, {8, band.titleColumn}, frame::kRedOnBlack, band.title);
}

void DrawLabels(frame::Frame& f, const FormLayout& layout) {
  for (const Label& label : layout.labels)
    frame::WriteMarked(f, label.at, frame::kRedOnBlack, label.markInk, label.text, label.marked);
}

void Write(frame::Frame& f, const Wipe& wipe) {
  if (!wipe.empty()) WriteLineAt(f, wipe.at, frame::kWhiteOnBlack, wipe.text);
}

// Adds one value per field, in layout order and of the field's own type. Other functions index the
// record by field and read text with std::get, so neither the count nor the types may differ.
Record EmptyRecord(const FormLayout& layout) {
  Record record;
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
  return f.rt.LineEntry();
}

// Text starts at the input column, while a number is formatted from its own column on the same
// row. Both number types are widened to double for the one formatted write.
void WriteValue(frame::Frame& f, const Field& field, const Record& record, std::size_t index) {
  const runtime::Value& value = record[index];
  if (const auto* text = std::get_if<std::string>(&value)) {
    WriteLineAt(f, field.input, field.ink, *text);
    return;
  }
  const double number = std::holds_alternative<double>(value)
                            ? std::get<double>(value)
                            : static_cast<double>(std::get<std::int16_t>(value));
  f.rt.ConsoleSetCursor(field.input.row, field.number.column);
  f.rt.ConsoleSetColours(field.ink.foreground, field.ink.background);
  f.rt.ConsoleWriteFormatted(field.number.layout, number);
}

// Leaves two cells before each dash: for an input at column 30 they stand at 32 and 35.
void Dashes(frame::Frame& f, const Field& field) {
  WriteLineAt(f, {field.input.row, field.input.column + 2}, frame::kRedOnBlack, "-");
  WriteLineAt(f, {field.input.row, field.input.column + 5}, frame::kRedOnBlack, "-");
}

// A text value counts as 0, so as an operand it adds nothing to a sum but turns a product into 0.
double Number(const runtime::Value& v) {
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* i = std::get_if<std::int16_t>(&v)) return *i;
  return 0;
}

// A model year: its digits alone, as a 16-bit integer; nothing when they
// make a number beyond it.
std::optional<std::int16_t> YearValue(const std::string& typed) {
  const std::string digits = frame::KeepAllowedChars(typed, "0123456789");
  // Leading zeros are dropped before the length check, so 0001990 still gives 1990. Finding no
  // other digit covers both an entry without digits and one of zeros alone; either gives 0.
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return std::int16_t{0};
  // At most five digits remain, so std::stol cannot overflow; the next check then lets 32767
  // through and refuses 32768.
  if (digits.size() - first > 5) return std::nullopt;
  const long value = std::stol(digits.substr(first));
  if (value > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
  return static_cast<std::int16_t>(value);
}

// The value of a typed entry, or nothing when the field cannot take it: a
// choice that is none of its answers, a model year too large for its field.
std::optional<runtime::Value> Taken(const Field& field, const std::string& typed) {
  switch (field.kind) {
    case FieldKind::StateField:
      return frame::UpperCase(typed);
    case FieldKind::AmountField:
      // No amount is refused: an entry without a number becomes 0.
      return AmountValue(typed);
    case FieldKind::YearField:
      // This tests whether there is a year, not its value, so a year of 0 is accepted.
      if (const auto year = YearValue(typed)) return *year;
      return std::nullopt;
    case FieldKind::ChoiceField: {
      // Only the typed text is upper-cased, so the keys in the layout must be upper case to match.
      // The whole answer has to equal the key.
      const std::string answer = frame::UpperCase(typed);
      for (const Choice& choice : field.choice.answers)
        if (answer == choice.key) return choice.value;
      return std::nullopt;
    }
    default:
      return typed;
  }
}

// A refused entry taken back: every cell from where it was typed to the end
// of the screen that no longer shows what it showed before the entry (its
// echo, and what Backspace erased of it) shows that again, in its own
// colours, so that a label or a value the echo ran over stands again.
void TakeBackEcho(frame::Frame& f, Position from, const runtime::Console::Grid& before) {
  // A reference to the live console, so the comparison sees the cells as they stand now. The saved
  // grid counts from 0 and At from 1, hence the - 1 on both indexes.
  const runtime::Console& now = f.rt.console();
  for (int row = from.row; row <= runtime::kRows; ++row) {
    // The first row begins at the field and later rows at column 1, so cells before the entry are
    // left alone.
    for (int column = row == from.row ? from.column : 1; column <= runtime::kColumns; ++column) {
      const runtime::Cell& was = before[row - 1][column - 1];
      const runtime::Cell& is = now.At(row, column);
      if (is.code == was.code && is.attribute == was.attribute) continue;
      f.rt.ConsoleSetCursor(row, column);
      f.rt.ConsoleSetColours(runtime::ForegroundOf(was.attribute),
                             runtime::BackgroundOf(was.attribute));
      // The view has an explicit length of 1, so a cell of code 0, as inside a box, is written
      // back too.
      f.rt.ConsoleWrite(std::string_view(reinterpret_cast<const char*>(&was.code), 1));
    }
  }
}

}  // namespace

// Asks until Taken accepts the entry; the record keeps its old value until then. On a correction,
// the field's wipe is written before the first question.
void TypeField(frame::Frame& f, const FormLayout& layout, std::size_t index, Record& record,
               bool correction) {
  const Field& field = layout.fields[index];
  if (correction) Write(f, field.correction);

  // An entry the field cannot take sounds the alarm and is asked again at
  // the same place: a choice over its blanks; a year with the screen as it
  // was when it was asked, for its echo may have run over the labels and
  // values after it.
  const bool takenBack = field.kind == FieldKind::YearField;
  runtime::Console::Grid asked;
  for (;;) {
    if (!field.entry.fieldTemplate.empty())
      WriteLineAt(f, field.input, frame::kWhiteOnBlack, field.entry.fieldTemplate);
    // Saved after the template is drawn and again on each pass, so taking back the echo also
    // restores the template.
    if (takenBack) asked = f.rt.console().grid();
    const std::string typed = Typed(f, field);
    if (auto value = Taken(field, typed)) {
      record[index] = std::move(*value);
      break;
    }
    frame::AlarmTone(f);
    if (takenBack) {
      TakeBackEcho(f, field.input, asked);
    } else {
      WriteLineAt(f, field.input, frame::kWhiteOnBlack, field.choice.retryBlanks);
    }
  }
  // The blanks of Rewrite remove what is left of the echo or template when the stored value is
  // shorter. The dashes come after this switch because the blanks and the value would cover them.
  switch (field.entry.after) {
    case AfterTyping::Rewrite:
      WriteLineAt(f, field.input, frame::kWhiteOnBlack, frame::Blanks(field.entry.width));
      WriteValue(f, field, record, index);
      break;
    case AfterTyping::Value:
    case AfterTyping::Number:
      WriteValue(f, field, record, index);
      break;
    case AfterTyping::Echo:
      break;
  }
  if (field.entry.dashes) Dashes(f, field);
}

// Works from left to right, starting with the first operand: a Difference over 500, 200 and 50
// gives 250. With no operands the result is 0. The result is made finite before it is stored and
// shown.
void ComputeField(frame::Frame& f, const Field& field, Record& record, std::size_t index) {
  const std::vector<int>& ops = field.rule.operands;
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
  record[index] = FiniteAmount(value);
  WriteValue(f, field, record, index);
}

// Computed fields are worked out anew instead of shown from the record. Upper-casing also changes
// the record itself, and std::get throws if such a field does not hold text.
void ShowField(frame::Frame& f, const FormLayout& layout, std::size_t index, Record& record) {
  const Field& field = layout.fields[index];
  if (field.kind == FieldKind::ComputedField) {
    ComputeField(f, field, record, index);
    return;
  }
  if (field.review.upperCase)
    record[index] = frame::UpperCase(std::get<std::string>(record[index]));
  Write(f, field.review.blanks);
  WriteValue(f, field, record, index);
  if (field.review.dashes) Dashes(f, field);
}

// The box spans columns 31 to 51, so each text has 19 cells from column 32, and the divider starts
// at 31 to join both side lines. The box stays on the screen after the key, so the caller has to
// redraw.
void MaximumReachedBox(frame::Frame& f, const std::string& limitText) {
  frame::ClearWorkArea(f);
  frame::DrawBox(f, {.at = {12, 31}, .width = 21, .height = 8});
  WriteLineAt(f, {13, 32}, frame::kRedOnWhite, limitText);
  WriteLineAt(f, {14, 32}, frame::kRedOnWhite, "  MAXIMUM REACHED  ");
  WriteLineAt(f, {15, 31}, frame::kBlackOnWhite,
              std::string(1, static_cast<char>(195)) + std::string(19, static_cast<char>(196)) +
                  std::string(1, static_cast<char>(180)));
  WriteLineAt(f, {16, 32}, frame::kBlackOnWhite, "   HIT SPACE BAR   ");
  WriteLineAt(f, {17, 32}, frame::kBlackOnWhite, "    TO CONTINUE    ");
  frame::AlarmTone(f);
  frame::WaitKey(f);
}

// Swaps the field's old share of the total for its new one: a total of 5000 with 1200 before and
// 1500 now becomes 5300. It does nothing when the layout has no running total or keeps it for
// another field.
void MoveRunningTotal(frame::Frame& f, const FormLayout& layout, std::size_t index,
                      double before, const Record& record, double& total) {
  const std::optional<RunningTotal>& running = layout.runningTotal;
  if (!running || static_cast<std::size_t>(running->of) != index) return;
  total = FiniteAmount((total - before) + Number(record[index]));
  f.rt.ConsoleSetCursor(running->shownAt.row, running->shownAt.column);
  f.rt.ConsoleSetColours(7, 0);
  f.rt.ConsoleWriteFormatted(running->layout, total);
}

void CorrectionPrompt(frame::Frame& f) {
  WriteLineAt(f, 22, 10, 0, 7, frame::Blanks(63));
  frame::Prompt(f, kCorrectionPrompt);
}

// Enter opens the field for retyping and another key leaves it as it is. The star is cleared
// before retyping so that it does not blink meanwhile; the last write clears it on the other path.
void CorrectionStop(frame::Frame& f, Position marker, const std::function<void()>& retype) {
  WriteLineAt(f, marker, frame::kBlinkingBrightOnBlack, "*");
  if (frame::WaitKey(f) == "\r") {
    WriteLineAt(f, marker, frame::kWhiteOnBlack, " ");
    retype();
  }
  WriteLineAt(f, marker, frame::kWhiteOnBlack, " ");
}

// Visits the fields in layout order. A null runningTotal means that the caller keeps no total to
// adjust.
void CorrectFields(frame::Frame& f, const FormLayout& layout, Record& record,
                   double* runningTotal) {
  CorrectionPrompt(f);
  frame::ShortBeep(f);
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    const Field& field = layout.fields[i];
    if (field.kind == FieldKind::ComputedField) {
      // Computed again right after the stop of its last operand.
      const double before = Number(record[i]);
      // The old value was read just above because this call overwrites it, and MoveRunningTotal
      // needs both.
      ComputeField(f, field, record, i);
      if (runningTotal != nullptr) MoveRunningTotal(f, layout, i, before, record, *runningTotal);
      continue;
    }
    // The lambda captures by reference, which holds because CorrectionStop calls it before
    // returning and does not keep it.
    CorrectionStop(f, field.marker, [&] { TypeField(f, layout, i, record, true); });
  }
}

}  // namespace listform
