#pragma once
// The list-form dialogue of the twelve list category programs: the entry
// form and the review form over a category's FormLayout.
#include <string_view>

#include "frame/category_shell.h"
#include "frame/frame.h"
#include "listform/form_layout.h"

namespace listform {

// Takes records one after another and saves each as one line of the data
// file: written anew ("ENT", at most 50 records in one call) or appended
// ("ADD"). Returns after F or after the limit box. The shell has drawn the
// form backdrop before.
void EntryForm(frame::Frame& f, const FormLayout& layout, std::string_view EntryMode);

// Opens the data file, draws the form backdrop, walks the file record by
// record, keeps, changes or deletes each, and at the end replaces the data
// file by the records kept (through "TEMP.DAT"), or removes it when none was
// kept.
void ReviewForm(frame::Frame& f, const FormLayout& layout);

// The data file and the two forms of a list program, over its layout (which
// must outlive the program).
frame::CategoryForms ListForms(const FormLayout& layout);

}  // namespace listform
