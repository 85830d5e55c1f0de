#pragma once
// The main routine of every category program, set up by its row of
// CategoryParameters.
#include <functional>
#include <string>
#include <string_view>

#include "frame/frame.h"

namespace frame {

using EntryFormRoutine = std::function<void(Frame&, std::string& EntryMode)>;
using ReviewFormRoutine = std::function<void(Frame&)>;

struct CategoryParameters {
  std::string CategoryTitle;
  int TitleColumn = 0;
  std::string DataFileName;
  EntryFormRoutine EntryFormModule;
  ReviewFormRoutine ReviewFormModule;
  int BackdropColour = 4;
  std::string MenuProgram;
  bool HasAddAction = true;
  bool PassOverFileNotFound = true;
};

// The row of one of the thirteen category programs ("LETSTEAD", "TILLBOX",
// "CO-MAKER" ...), without its forms, which the program's own units supply.
// Throws std::out_of_range for a name that is no category program.
CategoryParameters CategoryRow(std::string_view program);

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
