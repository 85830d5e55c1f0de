#pragma once
// The screens of the suite and the boxes inside them.
#include <string>
#include <vector>

#include "frame/frame.h"

namespace frame {

// A frame of single (any style but 2) or double (2) lines at (row, column),
// its inside filled with code-0 cells; the frame takes height - 1 rows, the
// last row of the height belonging to the shadow (shadow characters 1 to 4:
// the shades 178, 177, 176 and the full block), drawn when the flag is not 0.
void DrawBox(Frame& f, int row, int column, int width, int height, int frameForeground,
             int frameBackground, int shadowForeground, int shadowBackground, int lineStyle,
             int shadowFlag, int shadowCharacter);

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
// The kit's own variant, the assets list.
const GroupMenuVariant& AssetsGroupMenu();
void DrawGroupMenu(Frame& f, const GroupMenuVariant& variant);

}  // namespace frame
