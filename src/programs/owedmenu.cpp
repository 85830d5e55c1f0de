/*
 * Hands the liabilities menu to the terminal runner as its program.
 */
#include "menus/liabilities_menu.h"
#include "runtime/terminal/terminal_main.h"

int main() { return runtime::RunTerminalProgram(menus::GroupMenuShell); }
