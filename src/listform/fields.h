#pragma once
// How each kind of field is typed, shown and corrected.
#include "frame/frame.h"
#include "listform/form_layout.h"

namespace listform {

void DrawTitleBand(frame::Frame& f, const FormLayout& layout);
void DrawLabels(frame::Frame& f, const FormLayout& layout);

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

// The correction pass over every typed field, with its prompt and beep.
void CorrectFields(frame::Frame& f, const FormLayout& layout, runtime::Record& record);

// A prompt on row 22 from column 10 in black on white, each "=" in red.
void Prompt(frame::Frame& f, const std::string& text);

}  // namespace listform
