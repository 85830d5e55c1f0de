#pragma once
// OWEDMENU, the liabilities menu: lists the liability categories and starts
// the program of the one the user picks.
#include <string>
#include <vector>

#include "frame/screen_kit.h"
#include "runtime/runtime.h"

namespace menus {

struct GroupMenuEntry {
  std::string key;  // compared with the key typed, upper-cased; "\x1b" for ESC
  frame::GroupMenuItem item;
  std::string program;
};

// The menu's keys in the order they are compared.
const std::vector<GroupMenuEntry>& GroupMenuItems();
// The liabilities heading and items of the group menu screen.
const frame::GroupMenuVariant& LiabilitiesGroupMenu();

void GroupMenuShell(runtime::Runtime& rt);

}  // namespace menus
