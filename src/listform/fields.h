#pragma once
// The parts of the list-form dialogue that its forms are built from: how
// each kind of field is typed, shown and corrected, the title band and the
// labels, the prompts and the limit box.
#include <functional>

#include "frame/frame.h"
#include "listform/form_layout.h"

namespace listform {

// The prompts of row 22, each "=" in red (frame::Prompt).
inline constexpr const char* kEntryPrompt =
    "L = LIST ANOTHER   C = CORRECT INFORMATION   F = FINISHED HERE";
inline constexpr const char* kCorrectionPrompt =
    "  SPACE BAR = NEXT FIELD               ENTER KEY = EDIT FIELD  ";
inline constexpr const char* kReviewPrompt =
    "SPACE BAR = ANOTHER   D = DELETE THIS RECORD   C = CHANGE INFO";
inline constexpr const char* kChangePrompt =
    "  SPACE BAR = REVIEW ANOTHER         C = CORRECT INFORMATION  ";

void DrawTitleBand(frame::Frame& f, const FormLayout& layout);
void DrawLabels(frame::Frame& f, const FormLayout& layout);
// A field's blanks or template, in white on black; nothing when empty.
void Write(frame::Frame& f, const Wipe& wipe);

// An empty record of the layout's types.
runtime::Record EmptyRecord(const FormLayout& layout);

// Types field `index` into the record: its first entry, or (correction) its
// entry anew after Enter at its marker.
void TypeField(frame::Frame& f, const FormLayout& layout, std::size_t index,
               runtime::Record& record, bool correction);

// Computes a computed field from the record's amounts and shows it.
void ComputeField(frame::Frame& f, const Field& field, runtime::Record& record,
                  std::size_t index);

// Shows field `index` as the review shows it (a State may be upper-cased, a
// computed field computed again).
void ShowField(frame::Frame& f, const FormLayout& layout, std::size_t index,
               runtime::Record& record);

// After field `index` has been computed or shown: where the layout keeps a
// running total of that field, the total moves from the field's value
// `before` (0 for a record new to the total) to its value now, and is shown.
void MoveRunningTotal(frame::Frame& f, const FormLayout& layout, std::size_t index,
                      double before, const runtime::Record& record, double& total);

// The correction pass over every typed field, with its prompt and beep; a
// computed field is computed again where it stands in the layout, and the
// call's running total (where the layout keeps one) moves by its change.
void CorrectFields(frame::Frame& f, const FormLayout& layout, runtime::Record& record,
                   double* runningTotal = nullptr);

// The parts of a correction pass, for a form with a pass of its own: the
// correction prompt over a blanked row 22 (without a sound), and one stop of
// the marker walk: a blinking "*" at `marker` until a key comes (as it
// comes, not upper-cased); Enter blanks the marker and runs `retype`, which
// types the field anew; any other key keeps the field; the marker is
// blanked afterwards either way.
void CorrectionPrompt(frame::Frame& f);
void CorrectionStop(frame::Frame& f, Position marker, const std::function<void()>& retype);

// The box of a form that has taken as many records as one call may: the
// work area cleared, `limitText` over "  MAXIMUM REACHED  ", the alarm, and a
// wait for any key.
void MaximumReachedBox(frame::Frame& f, const std::string& limitText);

}  // namespace listform
