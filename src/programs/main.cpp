// The main() of every program of the suite: the build gives each program its
// name, and the name picks the program's row of the suite's table.
#include "programs/registry.h"
#include "runtime/terminal/terminal_main.h"

int main() {
  const programs::Program& program = programs::ProgramNamed(SUITE_PROGRAM_NAME);
  return runtime::RunTerminalProgram([&](runtime::Runtime& rt) { program.Run(rt); });
}
