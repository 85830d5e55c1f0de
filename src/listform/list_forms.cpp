#include "listform/list_forms.h"

#include <cstdint>

#include "frame/screen_kit.h"
#include "listform/amount.h"
#include "listform/fields.h"

namespace listform {

using frame::Blanks;
using frame::WriteLineAt;
using runtime::Record;

namespace {

constexpr const char* kScratchFile = "TEMP.DAT";
constexpr int kEntryLimit = 50;

// The state of one EntryForm call.
struct Entry {
  frame::Frame& f;
  const FormLayout& layout;
  std::string_view EntryMode;
  Record record;
  // Counted wide: an "ADD" call has no limit.
  std::int64_t NextRecordNumber = 1;
  double RunningTotal = 0;  // where the layout keeps one
};

// Saves the record on screen; true when the form has ended with the limit box.
bool SaveRecord(Entry& e) {
  runtime::Runtime& rt = e.f.rt;
  if (e.EntryMode == "ENT") {
    if (e.NextRecordNumber == 1) rt.FileOpen(e.layout.dataFileName, 1, runtime::OpenMode::Output);
    rt.RecordWrite(1, e.record);
    ++e.NextRecordNumber;
    if (e.NextRecordNumber == kEntryLimit + 1) {
      MaximumReachedBox(e.f, e.layout.limitText);
      rt.FileClose();
      return true;
    }
    return false;
  }
  if (e.NextRecordNumber == 1) rt.FileOpen(e.layout.dataFileName, 1, runtime::OpenMode::Append);
  rt.RecordWrite(1, e.record);
  ++e.NextRecordNumber;
  return false;
}

void TypeRecord(Entry& e) {
  frame::Frame& f = e.f;
  const FormLayout& layout = e.layout;
  if (layout.startBlanking) WriteLineAt(f, {22, 10}, frame::kBlackOnWhite, Blanks(62));
  DrawLabels(f, layout);
  if (const auto& note = layout.noteLine) {
    WriteLineAt(f, note->starsAt, frame::kBlinkingRedOnWhite, note->stars);
    WriteLineAt(f, note->textAt, frame::kBlackOnWhite, note->text);
  }
  e.record = EmptyRecord(layout);
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    if (layout.fields[i].kind == FieldKind::ComputedField) {
      ComputeField(f, layout.fields[i], e.record, i);
      MoveRunningTotal(f, layout, i, 0, e.record, e.RunningTotal);
    } else {
      TypeField(f, layout, i, e.record, false);
    }
  }
}

}  // namespace

void EntryForm(frame::Frame& f, const FormLayout& layout, std::string_view EntryMode) {
  // A review in another program would replace the data file, with the
  // records saved here meanwhile, by the records it kept: no review runs in
  // this folder while records are entered.
  const auto lock = f.rt.LockFolder(runtime::Files::LockKind::Shared);
  Entry e{f, layout, EntryMode, {}, 1, 0};
  if (const auto& blanking = layout.startBlanking) {
    frame::ClearWorkArea(f);
    WriteLineAt(f, {8, blanking->row8Column}, frame::kWhiteOnBlack, Blanks(blanking->row8Blanks));
  }
  DrawTitleBand(f, layout);
  for (;;) {
    TypeRecord(e);
    bool nextRecord = false;
    while (!nextRecord) {
      frame::Prompt(f, kEntryPrompt);
      frame::ShortBeep(f);
      bool prompt = false;
      while (!prompt) {
        const std::string key = frame::UpperCase(frame::WaitKey(f));
        if (key == "L") {
          if (SaveRecord(e)) return;
          frame::ClearWorkArea(f);
          prompt = nextRecord = true;
        } else if (key == "C") {
          CorrectFields(f, layout, e.record, &e.RunningTotal);
          prompt = true;
        } else if (key == "F") {
          if (SaveRecord(e)) return;
          f.rt.FileClose();
          return;
        } else {
          frame::AlarmTone(f);
        }
      }
    }
  }
}

namespace {

// The state of one ReviewForm call.
struct Review {
  frame::Frame& f;
  const FormLayout& layout;
  Record record;
  std::int64_t NextRecordNumber = 1;
  double RunningTotal = 0;  // where the layout keeps one: the records kept and the one shown
};

void KeepRecord(Review& r) {
  // A "TEMP.DAT" that an earlier run left, or a link of that name, is no
  // file of this review's: it is removed and the scratch file made anew.
  if (r.NextRecordNumber == 1)
    r.f.rt.FileOpen(kScratchFile, 2, runtime::OpenMode::Scratch, runtime::Buffering::Block);
  r.f.rt.RecordWrite(2, r.record);
  ++r.NextRecordNumber;
}

void FinishReview(Review& r) {
  frame::Frame& f = r.f;
  WriteLineAt(f, {22, 10}, frame::kBlackOnWhite, Blanks(62));
  WriteLineAt(f, {22, 29}, frame::kBlinkingRedOnWhite, "*" + Blanks(22) + "*");
  frame::WriteMarked(f, {22, 31}, frame::kBlackOnWhite, frame::kRedOnWhite,
                     "ESC = RETURN TO MENU");
  frame::ShortBeep(f);
  while (frame::UpperCase(frame::WaitKey(f)) != "\x1b") {
  }
  if (r.NextRecordNumber > 1) {
    // The kept records reach the disk before they take the data file's name
    // in one step, so that no moment finds the category without its records.
    f.rt.FileSync(2);
    f.rt.FileClose();
    f.rt.FileReplace(kScratchFile, r.layout.dataFileName);
  } else {
    f.rt.FileClose();
    f.rt.FileDelete(r.layout.dataFileName);
  }
}

void WalkRecords(Review& r) {
  frame::Frame& f = r.f;
  const FormLayout& layout = r.layout;
  const std::vector<runtime::FieldType> types = layout.RecordTypes();
  f.rt.FileOpen(layout.dataFileName, 1, runtime::OpenMode::Input);
  frame::DrawFormScreen(f);
  DrawTitleBand(f, layout);
  DrawLabels(f, layout);
  for (;;) {
    if (f.rt.FileAtEnd(1)) {
      FinishReview(r);
      return;
    }
    r.record = f.rt.RecordRead(1, types);
    for (std::size_t i = 0; i < layout.fields.size(); ++i) {
      ShowField(f, layout, i, r.record);
      MoveRunningTotal(f, layout, i, 0, r.record, r.RunningTotal);
    }
    frame::Prompt(f, kReviewPrompt);
    const std::string key = frame::UpperCase(frame::WaitKey(f));
    if (key == "C") {
      for (bool again = true; again;) {
        CorrectFields(f, layout, r.record, &r.RunningTotal);
        frame::Prompt(f, kChangePrompt);
        again = frame::UpperCase(frame::WaitKey(f)) == "C";
      }
      KeepRecord(r);
    } else if (key == "D") {
      // The total shown keeps the deleted record until the next one is shown.
      if (const auto& running = layout.runningTotal)
        r.RunningTotal = FiniteAmount(r.RunningTotal - std::get<double>(r.record[running->of]));
      frame::DeleteChirp(f);
    } else {
      KeepRecord(r);
    }
  }
}

}  // namespace

void ReviewForm(frame::Frame& f, const FormLayout& layout) {
  // Two terminals reviewing in one folder would mix their records in the one
  // scratch file: a review holds the folder for itself from start to end.
  const auto lock = f.rt.LockFolder();
  Review r{f, layout, {}, 1, 0};
  try {
    WalkRecords(r);
  } catch (...) {
    // A review that ends before its end leaves the data file as it was and
    // no scratch file of its own behind.
    if (r.NextRecordNumber > 1) f.rt.FileDiscard(kScratchFile);
    throw;
  }
}

frame::CategoryForms ListForms(const FormLayout& layout) {
  return {layout.dataFileName,
          [&layout](frame::Frame& f, std::string_view mode) { EntryForm(f, layout, mode); },
          [&layout](frame::Frame& f) { ReviewForm(f, layout); }};
}

}  // namespace listform
