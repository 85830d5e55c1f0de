#include "listform/form_layout.h"

namespace listform {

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

std::vector<runtime::FieldType> FormLayout::RecordTypes() const {
  std::vector<runtime::FieldType> types;
  for (const Field& f : fields) types.push_back(f.type());
  return types;
}

NoteLine AmountsNote() {
  return {"*" + std::string(44, ' ') + "*", {22, 18}, "AMOUNTS ARE TO BE ENTERED AS WHOLE DOLLARS",
          {22, 20}};
}

Field TextField(std::string name, Position input, int width, Position marker) {
  Field f;
  f.kind = FieldKind::TextField;
  f.name = std::move(name);
  f.input = input;
  f.width = width;
  f.marker = marker;
  f.entryTemplate = std::string(width, '_');
  f.after = AfterTyping::Rewrite;
  f.reviewPrefix = std::string(width, ' ');
  return f;
}

Field StateField(std::string name, Position input, Position marker) {
  Field f;
  f.kind = FieldKind::StateField;
  f.name = std::move(name);
  f.input = input;
  f.width = 2;
  f.marker = marker;
  f.entryTemplate = "__";
  f.after = AfterTyping::Value;
  f.reviewPrefix = "  ";
  return f;
}

Field ZipField(std::string name, Position input, Position marker) {
  Field f;
  f.kind = FieldKind::ZipField;
  f.name = std::move(name);
  f.input = input;
  f.width = 5;
  f.marker = marker;
  f.entryTemplate = "_____";
  f.after = AfterTyping::Echo;
  f.reviewPrefix = "     ";
  return f;
}

Field DateField(std::string name, Position input, Position marker) {
  Field f;
  f.kind = FieldKind::DateField;
  f.name = std::move(name);
  f.input = input;
  f.width = 8;
  f.marker = marker;
  f.entryTemplate = "__-__-__";
  f.after = AfterTyping::Echo;
  f.dashes = true;
  f.reviewPrefix = std::string(8, ' ');
  f.reviewDashes = true;
  return f;
}

Field AmountField(std::string name, Position input, int displayColumn, Position marker,
                  EntryMethod entry) {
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
  Field f;
  f.kind = FieldKind::ComputedField;
  f.name = std::move(name);
  f.input = at;
  f.layout = NumberLayout::kDollars;
  f.displayColumn = at.column;
  f.after = AfterTyping::Number;
  f.rule = std::move(rule);
  return f;
}

}  // namespace listform
