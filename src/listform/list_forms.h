#pragma once
// The list-form dialogue of the twelve list category programs: the entry
// form and the review form over a category's FormLayout.
#include <string>

#include "frame/category_shell.h"
#include "frame/frame.h"
#include "listform/form_layout.h"

namespace listform {

// Takes records one after another and saves each as one line of the data
// file: written anew ("ENT", at most 50 records in one call) or appended
// ("ADD"). Returns after F (EntryMode then empty) or after the limit box.
void EntryForm(frame::Frame& f, const FormLayout& layout, std::string& EntryMode);

// Walks the data file record by record, keeps, changes or deletes each, and
// at the end replaces the data file by the records kept (through "TEMP.DAT"),
// or removes it when none was kept.
void ReviewForm(frame::Frame& f, const FormLayout& layout);

// A list program's row of parameters with its two forms over its layout.
frame::CategoryParameters ListCategoryParameters(std::string_view program,
                                                 const FormLayout& (*layout)());

}  // namespace listform
