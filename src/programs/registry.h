#pragma once
// The one table of the suite's programs: each program's name as a program
// launch names it, its category row and its forms (a list layout or a
// dialogue of its own), or the group menu it is. The build makes one
// program of each row; the data file of a category comes from its forms.
#include <string>
#include <string_view>
#include <vector>

#include "frame/category_shell.h"
#include "listform/form_layout.h"
#include "runtime/runtime.h"

namespace programs {

struct Program {
  std::string_view name;
  frame::CategoryRow row;  // category programs only
  // A list program's layout, or the forms of a program with its own
  // dialogue; neither for a group menu.
  const listform::FormLayout& (*layout)() = nullptr;
  frame::CategoryForms (*ownForms)() = nullptr;
  // A group menu program.
  void (*menu)(runtime::Runtime&) = nullptr;

  bool IsCategory() const { return layout != nullptr || ownForms != nullptr; }
  // The category program's parameters: its row and its forms.
  frame::CategoryParameters Parameters() const;
  // The category's data file; "" for a group menu.
  std::string DataFileName() const;
  // Runs the program as main() does.
  void Run(runtime::Runtime& rt) const;
};

// Every program of the suite, the category programs in the order of their
// rows, the group menu last.
const std::vector<Program>& Programs();

// The program of that name, upper case as the launch names it; nullptr when
// the suite has none.
const Program* FindProgram(std::string_view name);
// The same, for a program that must be there (throws std::out_of_range).
const Program& ProgramNamed(std::string_view name);

}  // namespace programs
