#include "listform/list_forms.h"

#include <cstdint>

#include "frame/screen_kit.h"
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
  std::string& EntryMode;
  Record record;
  // Counted wide: an "ADD" call has no limit.
  std::int64_t NextRecordNumber = 1;
};

void MaximumReachedBox(Entry& e) {
  frame::Frame& f = e.f;
  frame::ClearWorkArea(f);
  frame::DrawBox(f, 12, 31, 21, 8, 0, 7, 0, 0, 1, 0, 0);
  WriteLineAt(f, 13, 32, 4, 7, e.layout.limitText);
  WriteLineAt(f, 14, 32, 4, 7, "  MAXIMUM REACHED  ");
  WriteLineAt(f, 15, 31, 0, 7,
              std::string(1, static_cast<char>(195)) + std::string(19, static_cast<char>(196)) +
                  std::string(1, static_cast<char>(180)));
  WriteLineAt(f, 16, 32, 0, 7, "   HIT SPACE BAR   ");
  WriteLineAt(f, 17, 32, 0, 7, "    TO CONTINUE    ");
  frame::AlarmTone(f);
  frame::WaitKey(f);
  f.rt.FileClose();
}

// Saves the record on screen; true when the form has ended with the limit box.
bool SaveRecord(Entry& e) {
  runtime::Runtime& rt = e.f.rt;
  if (e.EntryMode == "ENT") {
    if (e.NextRecordNumber == 1) rt.FileOpen(e.layout.dataFileName, 1, runtime::OpenMode::Output);
    rt.RecordWrite(1, e.record);
    ++e.NextRecordNumber;
    if (e.NextRecordNumber == kEntryLimit + 1) {
      MaximumReachedBox(e);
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
  if (layout.startBlanking.enabled) WriteLineAt(f, 22, 10, 0, 7, Blanks(62));
  DrawLabels(f, layout);
  if (layout.hasNoteLine) {
    const NoteLine& note = layout.noteLine;
    WriteLineAt(f, note.starsAt.row, note.starsAt.column, 20, 7, note.stars);
    WriteLineAt(f, note.textAt.row, note.textAt.column, 0, 7, note.text);
  }
  e.record = EmptyRecord(layout);
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    if (layout.fields[i].kind == FieldKind::ComputedField) {
      ComputeField(f, layout.fields[i], e.record, i);
    } else {
      TypeField(f, layout, i, e.record, false);
    }
  }
}

}  // namespace

void EntryForm(frame::Frame& f, const FormLayout& layout, std::string& EntryMode) {
  // A review in another program would replace the data file, with the
  // records saved here meanwhile, by the records it kept: no review runs in
  // this folder while records are entered.
  const auto lock = f.rt.LockFolder(runtime::Files::LockKind::Shared);
  Entry e{f, layout, EntryMode, {}, 1};
  if (layout.startBlanking.enabled) {
    frame::ClearWorkArea(f);
    WriteLineAt(f, 8, layout.startBlanking.row8Column, 7, 0,
                Blanks(layout.startBlanking.row8Blanks));
  }
  DrawTitleBand(f, layout);
  for (;;) {
    TypeRecord(e);
    bool nextRecord = false;
    while (!nextRecord) {
      Prompt(f, "L = LIST ANOTHER   C = CORRECT INFORMATION   F = FINISHED HERE");
      frame::ShortBeep(f);
      bool prompt = false;
      while (!prompt) {
        const std::string key = frame::UpperCase(frame::WaitKey(f));
        if (key == "L") {
          if (SaveRecord(e)) return;
          frame::ClearWorkArea(f);
          prompt = nextRecord = true;
        } else if (key == "C") {
          CorrectFields(f, layout, e.record);
          prompt = true;
        } else if (key == "F") {
          if (SaveRecord(e)) return;
          f.rt.FileClose();
          EntryMode.clear();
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
};

void KeepRecord(Review& r) {
  if (r.NextRecordNumber == 1)
    r.f.rt.FileOpen(kScratchFile, 2, runtime::OpenMode::Output, runtime::Buffering::Block);
  r.f.rt.RecordWrite(2, r.record);
  ++r.NextRecordNumber;
}

void DeleteChirp(frame::Frame& f) {
  for (int hertz = 550; hertz <= 850; hertz += 40)
    f.rt.ToneOutput(hertz, static_cast<double>(150.0f / static_cast<float>(hertz)));
}

void FinishReview(Review& r) {
  frame::Frame& f = r.f;
  WriteLineAt(f, 22, 10, 0, 7, Blanks(62));
  WriteLineAt(f, 22, 29, 20, 7, "*" + Blanks(22) + "*");
  WriteLineAt(f, 22, 31, 0, 7, "ESC = RETURN TO MENU");
  WriteLineAt(f, 22, 35, 4, 7, "=");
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

}  // namespace

void ReviewForm(frame::Frame& f, const FormLayout& layout) {
  // Two terminals reviewing in one folder would mix their records in the one
  // scratch file: a review holds the folder for itself from start to end.
  const auto lock = f.rt.LockFolder();
  Review r{f, layout, {}, 1};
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
    for (std::size_t i = 0; i < layout.fields.size(); ++i) ShowField(f, layout, i, r.record);
    Prompt(f, "SPACE BAR = ANOTHER   D = DELETE THIS RECORD   C = CHANGE INFO");
    const std::string key = frame::UpperCase(frame::WaitKey(f));
    if (key == "C") {
      for (bool again = true; again;) {
        CorrectFields(f, layout, r.record);
        Prompt(f, "  SPACE BAR = REVIEW ANOTHER         C = CORRECT INFORMATION  ");
        again = frame::UpperCase(frame::WaitKey(f)) == "C";
      }
      KeepRecord(r);
    } else if (key == "D") {
      DeleteChirp(f);
    } else {
      KeepRecord(r);
    }
  }
}

frame::CategoryParameters ListCategoryParameters(std::string_view program,
                                                 const FormLayout& (*layout)()) {
  frame::CategoryParameters p = frame::CategoryRow(program);
  p.EntryFormModule = [layout](frame::Frame& f, std::string& mode) { EntryForm(f, layout(), mode); };
  p.ReviewFormModule = [layout](frame::Frame& f) { ReviewForm(f, layout()); };
  return p;
}

}  // namespace listform
