#pragma once
// The screens of the suite and the boxes inside them.
#include <string>
#include <vector>

#include "frame/frame.h"

namespace frame {

// A frame of single or double lines, its inside filled with code-0 cells;
// the frame takes height - 1 rows, the last row of the height belonging to
// the shadow, two columns wide on the right and one row below, drawn or not.
struct Box {
  enum class Lines { Single, Double };
  enum class Shade { None, Dark, Medium, Light, Full };  // codes 178, 177, 176, 219
  Position at;
  int width = 0;
  int height = 0;
  Ink frame = kBlackOnWhite;
  Lines lines = Lines::Single;
  Shade shadow = Shade::None;  // None: no shadow drawn
  Ink shadowInk = {0, 0};
};
void DrawBox(Frame& f, const Box& box);

// Blanks the work rows 10 to 20 (columns 10 to 71) in white on black and the
// message row 22 in black on white.
void ClearWorkArea(Frame& f);

// Today's date as JAN 5, 1990.
std::string DateText(Frame& f);

// The backdrop of every entry and review form.
void DrawFormScreen(Frame& f);

// The category program's menu screen: four actions, or three (A, B and ESC)
// for a program without the add action.
void DrawActionMenu(Frame& f, bool hasAddAction);

// A group menu screen: its heading and items A to I and ESC.
struct GroupMenuItem {
  std::string key;  // "A" to "I", or "ESC"
  int row;
  int column;
  std::string text;
};
struct GroupMenuVariant {
  std::string starLine;
  int starColumn;
  std::string heading;
  int headingColumn;
  std::vector<GroupMenuItem> items;
};
void DrawGroupMenu(Frame& f, const GroupMenuVariant& variant);

}  // namespace frame
