/*
 * Derives record types from field kinds and builds fields with the usual settings of each kind.
 * The makers return plain values, so a layout can adjust a field before storing it. The type
 * depends on the kind alone, so changes to templates, colours or positions leave the record's
 * shape as it was.
 */
#include "listform/form_layout.h"

namespace listform {

runtime::FieldType Field::type() const {
  switch (kind) {
    case FieldKind::AmountField:
    case FieldKind::ComputedField:
      return runtime::FieldType::Number;
    case FieldKind::YearField:
      return runtime::FieldType::Integer;
    // State, zip, date and choice values are text too, which keeps the leading zeros of a zip
    // code. A new numeric kind needs its own case here and in TypeField, or it is stored as text.
    default:
      return runtime::FieldType::Text;
  }
}

std::vector<runtime::FieldType> FormLayout::RecordTypes() const {
  std::vector<runtime::FieldType> types;
  for (const Field& f : fields) types.push_back(f.type());
  return types;
}

NoteLine AmountsNote() {
  // The stars fall on columns 18 and 63, and the 42-character text fills 20 to 61 between them.
  return {"*" + std::string(44, ' ') + "*", {22, 18}, "AMOUNTS ARE TO BE ENTERED AS WHOLE DOLLARS",
          {22, 20}};
}

namespace {

// A field typed at `input` over a template, and shown in the review after
// `reviewPrefix`.
Field Typed(FieldKind kind, std::string name, Position input, int width, Position marker,
            std::string entryTemplate, AfterTyping after, std::string reviewPrefix) {
  Field f;
  f.kind = kind;
  f.name = std::move(name);
  f.input = input;
  f.width = width;
  f.marker = marker;
  f.entryTemplate = std::move(entryTemplate);
  f.after = after;
  f.reviewPrefix = std::move(reviewPrefix);
  return f;
}

}  // namespace

Field TextField(std::string name, Position input, int width, Position marker) {
  // Template and review blanks both come from the width, so they cover the same cells.
  return Typed(FieldKind::TextField, std::move(name), input, width, marker,
               std::string(width, '_'), AfterTyping::Rewrite, std::string(width, ' '));
}

Field StateField(std::string name, Position input, Position marker) {
  // No blanks are needed before the value: upper-casing keeps the length, so it covers its echo
  // exactly.
  return Typed(FieldKind::StateField, std::move(name), input, 2, marker, "__", AfterTyping::Value,
               "  ");
}

Field ZipField(std::string name, Position input, Position marker) {
  return Typed(FieldKind::ZipField, std::move(name), input, 5, marker, "_____", AfterTyping::Echo,
               "     ");
}

Field DateField(std::string name, Position input, Position marker) {
  // Typing can run over the template's dashes, so the two flags below have them drawn again after
  // entry and in the review.
  Field f = Typed(FieldKind::DateField, std::move(name), input, 8, marker, "__-__-__",
                  AfterTyping::Echo, std::string(8, ' '));
  f.dashes = true;
  f.reviewDashes = true;
  return f;
}

Field AmountField(std::string name, Position input, int displayColumn, Position marker,
                  EntryMethod entry) {
  // Amounts have no template and their width stays 0, so a switch to Rewrite would blank nothing;
  // a correction clears nine cells at the input instead.
  Field f;
  f.kind = FieldKind::AmountField;
  f.name = std::move(name);
  f.input = input;
  f.marker = marker;
  f.entry = entry;
  f.after = AfterTyping::Number;
  f.layout = NumberLayout::kDollars;
  f.displayColumn = displayColumn;
  f.correctionBlanks = std::string(9, ' ');
  f.correctionAt = input;
  return f;
}

Field ComputedField(std::string name, Position at, ComputedRule rule) {
  // No marker is set, because the correction pass does not stop at a computed field.
  Field f;
  f.kind = FieldKind::ComputedField;
  f.name = std::move(name);
  f.input = at;
  f.layout = NumberLayout::kDollars;
  f.displayColumn = at.column;
  f.after = AfterTyping::Number;
  // The operands are indices into the finished layout, so a field inserted before them shifts what
  // they refer to.
  f.rule = std::move(rule);
  return f;
}

}  // namespace listform
