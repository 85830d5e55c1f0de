#pragma once
// The constants of one category's pair of list forms: its data file, title
// band, labels and fields with their kinds, positions, templates, blanks,
// markers and number layouts, its computed field, note line and limit text.
// The twelve list programs run one dialogue over twelve such layouts.
#include <string>
#include <vector>

#include "runtime/record_line.h"

namespace listform {

enum class FieldKind {
  TextField,
  StateField,
  ZipField,
  DateField,
  AmountField,
  ComputedField,
  YearField,
  ChoiceField,
};

enum class EntryMethod { LineEntry, ItemEntry };

struct Position {
  int row = 0;
  int column = 0;
};

// The fixed layouts in which numbers are shown.
namespace NumberLayout {
inline constexpr const char* kDollars = "$#,###,###";
inline constexpr const char* kDollarsAndCents = "$#,###,###.##";
inline constexpr const char* kShares = " #,###,###.##";
inline constexpr const char* kCashTotal = "$###,###,###";
inline constexpr const char* kCashAmount = "$###,###,###     ";
inline constexpr const char* kModelYear = "####";
}  // namespace NumberLayout

// Single characters of a label written again in other colours.
struct Recolour {
  Position at;
  std::string text;
  int foreground;
  int background;
};

struct Label {
  std::string text;
  Position at;
  std::vector<Recolour> recolours;
};

struct TitleBand {
  std::string starLine;
  int starColumn;
  std::string title;
  int titleColumn;
};

// What the entry form blanks before its title band and at every record.
struct StartBlanking {
  bool enabled = false;
  int row8Column = 12;
  int row8Blanks = 58;
};

// How a typed value is put back on the screen after its entry.
enum class AfterTyping {
  Rewrite,  // as many blanks as the field is wide, then the value
  Value,    // the value over the echo, without blanks first
  Echo,     // nothing: the echo stays as typed
  Number,   // the number in its layout from its display column
};

// A computed field's rule over the record's amounts: Sum and Product of the
// operands, Difference the first operand less each further one, in order.
struct ComputedRule {
  enum class Op { Sum, Difference, Product } op = Op::Sum;
  std::vector<int> operands;  // field indices in the record
};

struct Choice {
  std::string key;    // the letter typed, upper-cased
  std::string value;  // the word stored
};

struct Field {
  FieldKind kind = FieldKind::TextField;
  std::string name;        // the record field's name
  Position input;          // where the template is written and the entry read
  int width = 0;           // the width of its template and blanks
  Position marker;         // where a correction writes its blinking "*"
  EntryMethod entry = EntryMethod::LineEntry;
  std::string entryTemplate;  // written at the input before typing; empty: none
  AfterTyping after = AfterTyping::Echo;
  bool dashes = false;        // a red "-" at the input column + 2 and + 5 after typing
  // Numbers: the layout and the column it is written from, on the input row.
  std::string layout;
  int displayColumn = 0;
  // Written before the field is typed anew in a correction; empty: nothing.
  std::string correctionBlanks;
  Position correctionAt;
  // The review: written at the input before the value; empty: nothing.
  std::string reviewPrefix;
  bool reviewDashes = false;
  bool reviewUpperCase = false;  // a State shown, and so kept, upper-cased
  // ComputedField
  ComputedRule rule;
  int foreground = 7;  // the colours a value is written in
  int background = 0;
  // ChoiceField: the answers taken, and what is blanked before it is asked
  // again after a wrong answer.
  std::vector<Choice> choices;
  std::string retryBlanks;

  runtime::FieldType type() const;
};

struct NoteLine {
  std::string stars;
  Position starsAt;
  std::string text;
  Position textAt;
};

struct FormLayout {
  std::string dataFileName;
  TitleBand titleBand;
  StartBlanking startBlanking;
  std::vector<Label> labels;
  std::vector<Field> fields;  // in entry order, which is the record's order
  bool hasNoteLine = true;
  NoteLine noteLine;
  std::string limitText;  // the first line of the limit box, 19 characters

  std::vector<runtime::FieldType> RecordTypes() const;
};

// The note on amounts that row 22 holds while the fields are typed.
NoteLine AmountsNote();

// Field makers with the usual steps of each kind; a layout changes what its
// category does otherwise.
Field TextField(std::string name, Position input, int width, Position marker);
Field StateField(std::string name, Position input, Position marker);
Field ZipField(std::string name, Position input, Position marker);
Field DateField(std::string name, Position input, Position marker);
Field AmountField(std::string name, Position input, int displayColumn, Position marker,
                  EntryMethod entry);
Field ComputedField(std::string name, Position at, ComputedRule rule);

}  // namespace listform
