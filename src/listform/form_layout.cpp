/*
 * Turns the short specs in which a layout is written into full Field values, and derives the
 * record's types from the finished fields. Each maker sets the kind, the input position and the
 * steps its kind needs; whatever it leaves alone keeps Field's default, where an empty template or
 * wipe means that nothing is written.
 */
#include "listform/form_layout.h"

namespace listform {

using frame::Blanks;

runtime::FieldType Field::type() const {
  switch (kind) {
    case FieldKind::AmountField:
    case FieldKind::ComputedField:
      return runtime::FieldType::Number;
    case FieldKind::YearField:
      return runtime::FieldType::Integer;
    default:
      return runtime::FieldType::Text;
  }
}

// Type i belongs to field i. The review reads the data file with this list, so moving a field in a
// layout also changes how saved records are read.
std::vector<runtime::FieldType> FormLayout::RecordTypes() const {
  std::vector<runtime::FieldType> types;
  for (const Field& f : fields) types.push_back(f.type());
  return types;
}

// The stars stand in columns 18 and 63, the 42 characters of text in 20 to 61. The starred line
// must be written first, since its blanks cover the text's place.
NoteLine AmountsNote() {
  return {"*" + Blanks(44) + "*", {22, 18}, "AMOUNTS ARE TO BE ENTERED AS WHOLE DOLLARS", {22, 20}};
}

Field Text(const TextSpec& s) {
  Field f{.kind = FieldKind::TextField, .input = s.input, .marker = s.marker};
  // A width of 5 gives "_____", and later 5 blanks that remove underscores left by a shorter
  // value.
  if (s.templated) {
    f.entry = {.fieldTemplate = std::string(s.width, '_'), .after = AfterTyping::Rewrite,
               .width = s.width};
  } else {
    f.correction = {Blanks(s.width), s.input};
  }
  f.review.blanks = {Blanks(s.width), s.input};
  return f;
}

Field State(const StateSpec& s) {
  Field f{.kind = FieldKind::StateField, .input = s.input, .marker = s.marker};
  f.entry = {.fieldTemplate = "__", .after = AfterTyping::Value};
  if (s.reviewBlanks) f.review.blanks = {Blanks(2), s.input};
  f.review.upperCase = s.reviewUpperCase;
  return f;
}

Field Zip(const ZipSpec& s) {
  Field f{.kind = FieldKind::ZipField, .input = s.input, .marker = s.marker};
  f.entry = {.fieldTemplate = "_____", .after = AfterTyping::Echo};
  f.review.blanks = {Blanks(5), s.input};
  return f;
}

Field Date(const DateSpec& s) {
  Field f{.kind = FieldKind::DateField, .input = s.input, .marker = s.marker};
  f.entry = {.fieldTemplate = "__-__-__",
             .after = s.rewrite ? AfterTyping::Rewrite : AfterTyping::Echo,
             .width = 8,
             .dashes = true};
  f.review = {.blanks = {s.reviewOverTemplate ? "__-__-__" : Blanks(8), s.input},
              .dashes = s.reviewDashes};
  return f;
}

Field Amount(const AmountSpec& s) {
  Field f{.kind = FieldKind::AmountField, .input = s.input, .marker = s.marker};
  f.entry.after = AfterTyping::Number;
  // An empty text selects the default, so a spec cannot ask for no blanking at all.
  f.correction = s.correction.empty() ? Wipe{Blanks(9), s.input} : s.correction;
  f.number = {s.layout, s.shownFrom};
  return f;
}

Wipe DollarAndNine(Position dollar) { return {"$" + Blanks(9), dollar}; }

Field Year(const YearSpec& s) {
  Field f{.kind = FieldKind::YearField, .input = s.input, .marker = s.marker};
  f.entry = {.fieldTemplate = "____", .after = AfterTyping::Number};
  f.number = {NumberLayout::kModelYear, s.input.column};
  return f;
}

Field ChoiceOf(const ChoiceSpec& s) {
  Field f{.kind = FieldKind::ChoiceField, .input = s.input, .marker = s.marker};
  f.entry = {.fieldTemplate = "_", .after = AfterTyping::Value};
  f.correction = {Blanks(s.blanks), s.input};
  f.review.blanks = {Blanks(s.blanks), s.input};
  f.choice = {s.answers, Blanks(s.blanks)};
  return f;
}

Field Computed(const ComputedSpec& s) {
  // No marker is set, because a correction computes this field again instead of stopping at it.
  Field f{.kind = FieldKind::ComputedField, .input = s.shownAt};
  f.entry.after = AfterTyping::Number;
  f.number = {s.layout, s.shownAt.column};
  f.rule = s.rule;
  return f;
}

}  // namespace listform
