#pragma once
// The main routine of every category program, set up by its row of
// CategoryParameters: the constants of the program's own (title, backdrop,
// group menu, actions) and what its category's units supply (its data file
// and its two forms).
#include <functional>
#include <string>
#include <string_view>

#include "frame/frame.h"

namespace frame {

// "ENT" for action A (the data file written anew), "ADD" for action C
// (records appended); a program without the add action passes "".
using EntryFormRoutine = std::function<void(Frame&, std::string_view EntryMode)>;
using ReviewFormRoutine = std::function<void(Frame&)>;

// The constants of one category program.
struct CategoryRow {
  std::string CategoryTitle;  // written at (10, TitleColumn) on the action menu
  int TitleColumn = 0;
  int BackdropColour = 4;   // 4 red for asset programs, 1 blue for liability programs
  std::string MenuProgram;  // the group menu that ESC starts
  bool HasAddAction = true;
  bool PassOverFileNotFound = true;
};

// What a category's own units give the shell.
struct CategoryForms {
  std::string DataFileName;  // probed before B and C
  // Called after the shell has drawn the form backdrop (DrawFormScreen).
  EntryFormRoutine EntryFormModule;
  // Called without a backdrop: the review opens its file first and then
  // draws the backdrop itself.
  ReviewFormRoutine ReviewFormModule;
};

struct CategoryParameters : CategoryRow, CategoryForms {};

// Runs the program from start to end: the action menu, the key loop, the
// forms, the missing-file notice, the error trap and the launch on ESC.
void CategoryShell(runtime::Runtime& rt, const CategoryParameters& parameters);

// Draws the action menu, the title and the clock line, and arms the timer.
void MenuDrawing(Frame& f, const CategoryParameters& parameters);

// "CURRENT FILE DOES NOT EXIST - HIT YOUR SPACE BAR" on row 22 until a key.
void MissingFileNotice(Frame& f);

// The error trap around one step that the shell calls: errors of the step
// end it; error 53 is passed over where `passOver` holds (the step is simply
// abandoned), every other error shows the error screen and ends the program.
// Every channel the step opened is closed when the step is abandoned.
void ErrorTrap(Frame& f, bool passOver, const std::function<void()>& step);

}  // namespace frame
