#include "assets/cash.h"

#include <optional>
#include <string_view>
#include <vector>

#include "frame/screen_kit.h"
#include "listform/amount.h"
#include "listform/fields.h"
#include "listform/form_layout.h"

namespace assets {

using frame::Blanks;
using frame::WriteLineAt;
using runtime::Record;
using namespace listform;

namespace {

constexpr const char* kDataFile = "CASH.DAT";
// The record is written first to a scratch file of the store's own ("CASH",
// four hexadecimal digits, ".NEW"), and then takes the data file's name.
constexpr const char* kScratchStem = "CASH";
constexpr const char* kScratchExtension = ".NEW";

constexpr const char* kCashEntryPrompt =
    "  F = FINISHED HERE                  C = CORRECT INFORMATION  ";
constexpr const char* kCashReviewPrompt =
    "  ESC = RETURN TO MENU               C = CORRECT INFORMATION  ";

constexpr std::size_t kAmounts = 5;

// The five amounts: typed one column right of the label's "$", shown from
// it, and blanked after it before they are typed anew. The total is no
// field of the layout: it is kept by the forms themselves.
const FormLayout& Layout() {
  static const FormLayout layout = [] {
    FormLayout l{.dataFileName = kDataFile,
                 .titleBand = {" *" + Blanks(24) + "* ", 27, "AVAILABLE CASH ON HAND", 30}};
    const char* const labels[kAmounts] = {
        "CASH IN CHECKING ACCOUNT    $", "CASH IN SAVINGS ACCOUNT     $",
        "CASH IN CREDIT UNION        $", "CASH IN SAFETY DEPOSIT BOX  $",
        "ALL OTHER AVAILABLE CASH    $"};
    for (std::size_t i = 0; i < kAmounts; ++i) {
      const int row = 10 + 2 * static_cast<int>(i);
      l.labels.push_back({labels[i], {row, 21}});
      l.fields.push_back(Amount({.input = {row, 51},
                                 .shownFrom = 49,
                                 .marker = {row, 20},
                                 .layout = NumberLayout::kCashAmount,
                                 .correction = {Blanks(11), {row, 50}}}));
    }
    return l;
  }();
  return layout;
}

const std::vector<runtime::FieldType>& RecordTypes() {
  static const std::vector<runtime::FieldType> types(kAmounts + 1, runtime::FieldType::Number);
  return types;
}

double& Value(Record& record, std::size_t index) { return std::get<double>(record[index]); }

void ShowTotal(frame::Frame& f, const Record& record) {
  f.rt.ConsoleSetCursor(20, 49);
  f.rt.ConsoleSetColours(4, 0);
  f.rt.ConsoleWriteFormatted(NumberLayout::kCashTotal,
                             std::get<double>(record[CashRecord::TotalCash]));
}

// The rule under the amounts' digits and the total's label, white, its "$"
// red like the total that is written from it.
void DrawTotalRow(frame::Frame& f) {
  WriteLineAt(f, {19, 50}, frame::kWhiteOnBlack, std::string(11, static_cast<char>(196)));
  frame::WriteMarked(f, {20, 21}, frame::kWhiteOnBlack, frame::kRedOnBlack,
                     "TOTAL AMOUNT OF CASH        $", "$");
}

// The marker walk over the five amounts, without a sound; the total moves by
// the change of each amount typed anew.
void CorrectFields(frame::Frame& f, Record& record) {
  const FormLayout& layout = Layout();
  CorrectionPrompt(f);
  for (std::size_t i = 0; i < kAmounts; ++i) {
    CorrectionStop(f, layout.fields[i].marker, [&] {
      const double old = Value(record, i);
      TypeField(f, layout, i, record, true);
      double& total = Value(record, CashRecord::TotalCash);
      total = FiniteAmount((total - old) + Value(record, i));
      ShowTotal(f, record);
    });
  }
}

// "CASH.DAT" replaced whole by the record: the line goes to a scratch file
// of this store's own, reaches the disk and takes the data file's name in
// one step, so that a failure or a kill on the way leaves the old record in
// place, and a store in another program at the same moment never writes
// this one's file nor publishes its own half written. A failure removes the
// scratch file again.
void StoreRecord(frame::Frame& f, const Record& record) {
  std::optional<runtime::Files::OwnScratch> scratch;
  try {
    scratch = f.rt.FileCreateScratch(kScratchStem, kScratchExtension, 1);
    f.rt.RecordWrite(1, record);
    f.rt.FileSync(1);
    f.rt.FileClose({1});
    f.rt.FileReplace(scratch->name, kDataFile);
  } catch (...) {
    if (scratch) {
      f.rt.FileCloseAfterFailure();
      f.rt.FileDiscard(scratch->name);
    }
    throw;
  }
}

}  // namespace

void CashEntryForm(frame::Frame& f) {
  const FormLayout& layout = Layout();
  frame::ClearWorkArea(f);
  DrawTitleBand(f, layout);
  WriteLineAt(f, {22, 17}, frame::kBlinkingRedOnWhite, "*" + Blanks(46) + "*");
  WriteLineAt(f, {22, 19}, frame::kBlackOnWhite, "ALL AMOUNTS ARE TO BE STATED IN DOLLARS ONLY");
  DrawLabels(f, layout);
  DrawTotalRow(f);
  Record record(kAmounts + 1, 0.0);
  for (std::size_t i = 0; i < kAmounts; ++i) {
    TypeField(f, layout, i, record, false);
    double& total = Value(record, CashRecord::TotalCash);
    total = FiniteAmount(total + Value(record, i));
    ShowTotal(f, record);
  }
  for (;;) {
    frame::Prompt(f, kCashEntryPrompt);
    for (bool again = false; !again;) {
      const std::string key = frame::UpperCase(frame::WaitKey(f));
      if (key == "F") {
        StoreRecord(f, record);
        return;
      }
      if (key == "C") {
        CorrectFields(f, record);
        again = true;
      } else {
        frame::AlarmTone(f);
      }
    }
  }
}

void CashReviewForm(frame::Frame& f) {
  const FormLayout& layout = Layout();
  f.rt.FileOpen(kDataFile, 1, runtime::OpenMode::Input);
  Record record = f.rt.RecordRead(1, RecordTypes());
  f.rt.FileClose({1});
  frame::DrawFormScreen(f);
  DrawTitleBand(f, layout);
  for (std::size_t i = 0; i < kAmounts; ++i) {
    WriteLineAt(f, layout.labels[i].at, frame::kRedOnBlack, layout.labels[i].text);
    ShowField(f, layout, i, record);
  }
  DrawTotalRow(f);
  ShowTotal(f, record);  // as stored: the amounts are not added up again
  bool changed = false;
  for (;;) {
    frame::Prompt(f, kCashReviewPrompt);
    for (bool again = false; !again;) {
      const std::string key = frame::UpperCase(frame::WaitKey(f));
      if (key == "C") {
        changed = true;
        CorrectFields(f, record);
        again = true;
      } else if (key == "\x1b") {
        if (changed) StoreRecord(f, record);
        return;
      }
    }
  }
}

frame::CategoryForms CashForms() {
  return {kDataFile, [](frame::Frame& f, std::string_view) { CashEntryForm(f); },
          [](frame::Frame& f) { CashReviewForm(f); }};
}

}  // namespace assets
