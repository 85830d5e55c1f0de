#pragma once
// The constants of one category's pair of list forms: its data file, title
// band, labels and fields with their kinds, positions, templates, blanks,
// markers and number layouts, its computed field, note line and limit text,
// and the running total that a layout may keep beside the record.
// The twelve list programs run one dialogue over twelve such layouts; a
// layout is written as the table of its screen, one maker call a field.
#include <optional>
#include <string>
#include <vector>

#include "frame/frame.h"
#include "runtime/record_line.h"

namespace listform {

using frame::Ink;
using frame::Position;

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

// The fixed layouts in which numbers are shown.
namespace NumberLayout {
inline constexpr const char* kDollars = "$#,###,###";
inline constexpr const char* kDollarsAndCents = "$#,###,###.##";
inline constexpr const char* kShares = " #,###,###.##";
inline constexpr const char* kModelYear = "####";
inline constexpr const char* kCashAmount = "$###,###,###     ";
inline constexpr const char* kCashTotal = "$###,###,###";
}  // namespace NumberLayout

// A text written over the screen at a place: a field's blanks or template.
struct Wipe {
  std::string text;
  Position at;
  bool empty() const { return text.empty(); }
};

// A label in red on black; the characters of `marked` in it take `markInk`.
struct Label {
  std::string text;
  Position at;
  std::string marked = {};
  Ink markInk = frame::kWhiteOnBlack;
};

struct TitleBand {
  std::string starLine;
  int starColumn;
  std::string title;
  int titleColumn;
};

// What the entry form blanks before its title band (the work area, then
// blanks on row 8) and at the start of every record (row 22).
struct StartBlanking {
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

// One field of the record, its options grouped by the step they govern.
// The makers below fill them with the usual steps of each kind.
struct Field {
  FieldKind kind = FieldKind::TextField;
  Position input;   // where the template is written and the entry read
  Position marker;  // where a correction writes its blinking "*"
  Ink ink = frame::kWhiteOnBlack;  // the colours a value is written in

  // The first typing, and again after Enter at the marker.
  struct Entry {
    std::string fieldTemplate;  // written at the input before typing; empty: none
    AfterTyping after = AfterTyping::Echo;
    int width = 0;              // the blanks that Rewrite writes first
    bool dashes = false;        // a red "-" at the input column + 2 and + 5 afterwards
  } entry;

  // Written before the field is typed anew in a correction.
  Wipe correction;

  // The review: `blanks` written before the value, then the value.
  struct Review {
    Wipe blanks;
    bool dashes = false;     // the date's red dashes after the value
    bool upperCase = false;  // a State shown, and so kept, upper-cased
  } review;

  // Numbers: the layout and the column it is written from, on the input row.
  struct Number {
    std::string layout;
    int column = 0;
  } number;

  // ChoiceField: the answers taken, and what is blanked before the field is
  // asked again after a wrong answer.
  struct Choices {
    std::vector<Choice> answers;
    std::string retryBlanks;
  } choice;

  // ComputedField
  ComputedRule rule;

  runtime::FieldType type() const;
};

struct NoteLine {
  std::string stars;
  Position starsAt;
  std::string text;
  Position textAt;
};

// A value of one form call kept beside the record: the sum of one computed
// field over the records of the call, shown on the form and never stored.
// It starts at 0 with each call, takes each record's value as it is
// computed (entry) or shown (review), moves by the change a correction
// makes, and loses a record deleted in the review.
struct RunningTotal {
  int of = 0;  // the computed field summed
  Position shownAt;
  std::string layout;
};

struct FormLayout {
  std::string dataFileName;
  TitleBand titleBand;
  std::optional<StartBlanking> startBlanking;  // the asset list forms
  std::vector<Label> labels;
  // In entry order, which is the record's order. A computed field stands
  // right after the last field it is computed from: it is computed there in
  // the first pass, in every correction pass and in the review.
  std::vector<Field> fields;
  std::optional<NoteLine> noteLine;  // row 22 while the fields are typed
  std::string limitText;             // the first line of the limit box, 19 characters
  std::optional<RunningTotal> runningTotal;

  std::vector<runtime::FieldType> RecordTypes() const;
};

// The note on amounts that row 22 holds while the fields are typed.
NoteLine AmountsNote();

// --- Field makers: the usual steps of each kind; a layout names only the
// --- options in which its category does otherwise.

struct TextSpec {
  Position input;
  int width = 0;
  Position marker;
  // Without a template the echo stays as typed, a correction blanks the
  // width first and the review blanks it before the value.
  bool templated = true;
};
Field Text(const TextSpec& options);

struct StateSpec {
  Position input;
  Position marker;
  bool reviewBlanks = true;      // 2 blanks before the value in the review
  bool reviewUpperCase = false;  // the review upper-cases the State it shows
};
Field State(const StateSpec& options);

struct ZipSpec {
  Position input;
  Position marker;
};
Field Zip(const ZipSpec& options);

struct DateSpec {
  Position input;
  Position marker;
  bool rewrite = false;             // 8 blanks and the value again after typing
  bool reviewOverTemplate = false;  // the review writes "__-__-__" in place of blanks
  bool reviewDashes = true;         // the review draws the red dashes
};
Field Date(const DateSpec& options);

struct AmountSpec {
  Position input;
  int shownFrom = 0;  // the column the layout is written from
  Position marker;
  std::string layout = NumberLayout::kDollars;
  Wipe correction = {};  // empty: 9 blanks at the input
};
Field Amount(const AmountSpec& options);
// The "$" and 9 blanks that clear an amount's layout from its "$" column.
Wipe DollarAndNine(Position dollar);

struct YearSpec {
  Position input;
  Position marker;
};
Field Year(const YearSpec& options);

struct ChoiceSpec {
  Position input;
  Position marker;
  std::vector<Choice> answers;
  int blanks = 0;  // blanked at the input before the field is asked again
};
Field ChoiceOf(const ChoiceSpec& options);

struct ComputedSpec {
  Position shownAt;
  ComputedRule rule;
  std::string layout = NumberLayout::kDollars;
};
Field Computed(const ComputedSpec& options);

}  // namespace listform
