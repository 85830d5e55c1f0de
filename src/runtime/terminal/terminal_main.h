#pragma once
// What every program's main() calls.
#include <functional>

#include "runtime/runtime.h"

namespace runtime {

// Runs `routine` as the program on the user's terminal, with the current
// directory as the data folder, until it ends: its files closed, the
// terminal restored and its last screen left standing in the terminal.
// Returns 0 (a program has no exit status); 1 only when there is no
// terminal to run on.
int RunTerminalProgram(const std::function<void(Runtime&)>& routine);

}  // namespace runtime

