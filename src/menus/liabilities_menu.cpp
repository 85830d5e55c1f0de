/*
 * Draws the liabilities menu and starts the program whose key is typed. One table supplies both
 * the items drawn and the keys compared, so a changed row reaches both. The key loop has no exit
 * of its own: an exception ends it, such as the ProgramEnded that a launch throws.
 */
#include "menus/liabilities_menu.h"

#include "frame/category_shell.h"

namespace menus {

const std::vector<GroupMenuEntry>& GroupMenuItems() {
  // Each row names its key twice: the code compared and the label drawn, which differ for "\x1b"
  // and "ESC".
  static const std::vector<GroupMenuEntry> kItems{
      {"A", {"A", 11, 11, "NOTES DUE TO BANKS"}, "VAULTDUE"},
      {"B", {"B", 13, 11, "ALL OTHER NOTES DUE"}, "PAPERDUE"},
      {"C", {"C", 15, 11, "ALL CREDIT CARD DEBTS"}, "PLASTIKA"},
      {"D", {"D", 17, 11, "ALL OTHER DEBTS DUE"}, "OWINGMIX"},
      {"E", {"E", 19, 11, "ALL PAST DUE TAXES"}, "LEVYOWE"},
      {"F", {"F", 11, 44, "AS ENDORSER / CO-MAKER"}, "CO-MAKER"},
      {"G", {"G", 13, 44, "OUTSTANDING JUDGMENTS"}, "JUDGMENT"},
      {"H", {"H", 15, 44, "ACTIVE GARNISHMENTS"}, "GARNISH"},
      {"I", {"I", 17, 44, "ALL LEGAL ACTIONS"}, "SUITLIST"},
      {"\x1b", {"ESC", 19, 43, "RETURN TO MAIN MENU"}, "ZOL"},
  };
  return kItems;
}

const frame::GroupMenuVariant& LiabilitiesGroupMenu() {
  static const frame::GroupMenuVariant kVariant = [] {
    frame::GroupMenuVariant v{"*" + std::string(51, ' ') + "*", 14,
                              "P E R S O N A L   L I A B I L I T I E S   M E N U", 16, {}};
    for (const GroupMenuEntry& e : GroupMenuItems()) v.items.push_back(e.item);
    return v;
  }();
  return kVariant;
}

void GroupMenuShell(runtime::Runtime& rt) {
  frame::Frame f{rt, 1, {}};  // the liabilities menu is filled in blue
  frame::ErrorTrap(f, false, [&] {
    rt.ConsoleSetTextMode();
    frame::DrawGroupMenu(f, LiabilitiesGroupMenu());
    frame::RefreshClock(f);
    // The callback holds f by reference, so f has to outlive the timer event.
    rt.TimerEvent(60, [&f] { frame::RefreshClock(f); });
    for (;;) {
      const std::string key = frame::UpperCase(frame::WaitKey(f));
      bool matched = false;
      for (const GroupMenuEntry& e : GroupMenuItems()) {
        // The keys in the table are distinct, so without a break at most one row still matches.
        if (key == e.key) {
          rt.RunProgram(e.program);
          matched = true;
        }
      }
      if (!matched) frame::AlarmTone(f);
    }
  });
  rt.ProgramEnd();
}

}  // namespace menus
