/*
 * Runs the shared category shell with LetsteadParameters under the terminal runner.
 */
#include "assets/rental.h"
#include "frame/category_shell.h"
#include "runtime/terminal/terminal_main.h"

int main() {
  return runtime::RunTerminalProgram(
      [](runtime::Runtime& rt) { frame::CategoryShell(rt, assets::LetsteadParameters()); });
}
