#pragma once
// Where a program launch looks for the program it starts: the folder that
// holds the running program, and nowhere else.
#include <optional>
#include <string>

namespace runtime::terminal {

// The folder of the running program's executable; empty when unknown.
std::string ProgramFolder();

// The path of the program `name` in `folder`: a regular file that may be
// run, named without any path. Nothing when there is no such program.
std::optional<std::string> ProgramPath(const std::string& folder, const std::string& name);

}  // namespace runtime::terminal
