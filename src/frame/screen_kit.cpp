/*
 * Draws whole screens in layers: text mode and clearing first, then the shaded backdrop, the boxes
 * and last the texts, because each write covers what lies under it. The form, action menu and
 * group menu screens all keep this order and share DrawBox for their frames. The date is read anew
 * at each draw, while the clock text is whatever RefreshClock last left in the Frame.
 */
#include "frame/screen_kit.h"

#include <array>

namespace frame {
namespace {

// A count of zero or less gives an empty string, so a box narrower than two columns cannot turn
// into a huge length.
std::string Repeat(int code, int count) {
  return std::string(static_cast<std::size_t>(count > 0 ? count : 0), static_cast<char>(code));
}

void ShadedFill(Frame& f, int background) {
  // The shade is drawn in black, so the background colour alone tells one backdrop from another.
  for (int row = 1; row <= 25; ++row) WriteAt(f, row, 1, 0, background, Repeat(178, 80));
}

void PanelAndTitleHead(Frame& f) {
  // Row 4 with height 21 puts the bottom edge on row 23 and the shadow on row 24.
  DrawBox(f, 4, 6, 70, 21, 0, 7, 0, 0, 1, 1, 4);
  DrawBox(f, 2, 27, 28, 6, 0, 7, 0, 0, 1, 0, 0);
  // Black full blocks make a solid slab inside the title box; the title must follow, or the blocks
  // would cover it.
  for (int row = 3; row <= 5; ++row) WriteAt(f, row, 29, 0, 7, Repeat(219, 24));
  WriteLineAt(f, 4, 32, 15, 0, "QUORVELLADINSTROMA");
  WriteLineAt(f, 5, 9, 0, 7, DateText(f));
  WriteLineAt(f, 5, 65, 0, 7, f.ClockText);
  // This work box spans columns 9 to 72 and rows 7 to 21; ClearWorkArea and the form's divider
  // depend on these edges.
  DrawBox(f, 7, 9, 64, 16, 15, 0, 0, 0, 1, 0, 0);
}

}  // namespace

void DrawBox(Frame& f, int row, int column, int width, int height, int frameForeground,
             int frameBackground, int shadowForeground, int shadowBackground, int lineStyle,
             int shadowFlag, int shadowCharacter) {
  const bool doubled = lineStyle == 2;
  const int topLeft = doubled ? 201 : 218, topRight = doubled ? 187 : 191;
  const int bottomLeft = doubled ? 200 : 192, bottomRight = doubled ? 188 : 217;
  const int horizontal = doubled ? 205 : 196, vertical = doubled ? 186 : 179;
  static constexpr std::array<int, 5> kShadows{0, 178, 177, 176, 219};
  // A shadow character outside 1 to 4 becomes code 0 instead of an index past the table; entry 0
  // only lets the numbering start at 1.
  const int shadow = shadowCharacter >= 1 && shadowCharacter <= 4 ? kShadows[shadowCharacter] : 0;

  const std::string inside = Repeat(vertical, 1) + std::string(width > 2 ? width - 2 : 0, '\0') +
                             Repeat(vertical, 1);
  WriteLineAt(f, row, column, frameForeground, frameBackground,
              Repeat(topLeft, 1) + Repeat(horizontal, width - 2) + Repeat(topRight, 1));
  // The side rows run through row + height - 2, where the bottom edge then overwrites the last of
  // them.
  for (int i = 1; i <= height - 2; ++i) WriteAt(f, row + i, column, frameForeground,
                                                 frameBackground, inside);
  WriteAt(f, row + height - 2, column, frameForeground, frameBackground,
          Repeat(bottomLeft, 1) + Repeat(horizontal, width - 2) + Repeat(bottomRight, 1));
  if (shadowFlag != 0) {
    // The side shadow is two columns wide and starts one row below the top edge.
    for (int j = 1; j <= height - 1; ++j)
      WriteAt(f, row + j, column + width, shadowForeground, shadowBackground, Repeat(shadow, 2));
    // Starts two columns in: for width 70 at column 6 it covers columns 8 to 76, and the side
    // strip supplies column 77.
    WriteAt(f, row + height - 1, column + 2, shadowForeground, shadowBackground,
            Repeat(shadow, width - 1));
  }
}

void ClearWorkArea(Frame& f) {
  // Sixty-two blanks from column 10 end at 71, so the work box's edges at 9 and 72 survive.
  for (int row = 10; row <= 20; ++row) WriteLineAt(f, row, 10, 7, 0, Blanks(62));
  WriteLineAt(f, 22, 10, 0, 7, Blanks(62));
}

std::string DateText(Frame& f) {
  static constexpr std::array<const char*, 12> kMonths{
      "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  const std::string date = f.rt.ClockDateText();  // mm-dd-yyyy
  const int month = std::stoi(date.substr(0, 2));
  const int day = std::stoi(date.substr(3, 2));
  const std::string name = month >= 1 && month <= 12 ? kMonths[month - 1] : "???";
  return name + " " + std::to_string(day) + ", " + date.substr(date.size() - 4);
}

void DrawFormScreen(Frame& f) {
  f.rt.ConsoleSetTextMode();
  f.rt.ConsoleClear();
  ShadedFill(f, f.BackdropColour);
  PanelAndTitleHead(f);
  // The 64 characters run from column 9 to 72, so the end pieces fall exactly on the work box's
  // sides.
  WriteLineAt(f, 9, 9, 15, 0, Repeat(195, 1) + Repeat(196, 62) + Repeat(180, 1));
}

void DrawActionMenu(Frame& f, bool hasAddAction) {
  struct Action {
    int row;
    int column;
    const char* text;
  };
  static constexpr std::array<Action, 4> kFour{{{12, 29, "A  - ENTER INFORMATION"},
                                                {14, 29, "B  - REVIEW CURRENT FILE"},
                                                {16, 29, "C  - ADD ANOTHER RECORD"},
                                                {18, 28, "ESC - RETURN TO THE MENU"}}};
  static constexpr std::array<Action, 3> kThree{{{13, 29, "A  - ENTER INFORMATION"},
                                                 {15, 29, "B  - REVIEW CURRENT FILE"},
                                                 {17, 28, "ESC - RETURN TO THE MENU"}}};
  f.rt.ConsoleSetTextMode();
  f.rt.ConsoleClear();
  // The action menu has a fixed backdrop and ignores BackdropColour, unlike the other two screens.
  ShadedFill(f, 7);
  PanelAndTitleHead(f);
  DrawBox(f, 9, 22, 38, 12, 0, 7, 0, 0, 1, 0, 0);
  WriteLineAt(f, 11, 22, 0, 7, Repeat(195, 1) + Repeat(196, 36) + Repeat(180, 1));
  auto draw = [&](const Action& a) {
    WriteLineAt(f, a.row, a.column, 0, 7, a.text);
    // Each text is placed so that its own dash falls on column 32 (A starts at 29, ESC at 28), and
    // this write only recolours it. A text moved sideways would show a second dash.
    WriteLineAt(f, a.row, 32, 4, 7, "-");
  };
  if (hasAddAction) {
    for (const Action& a : kFour) draw(a);
  } else {
    for (const Action& a : kThree) draw(a);
  }
}

const GroupMenuVariant& AssetsGroupMenu() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const GroupMenuVariant kAssets{
      "*" + Blanks(22) + "*",
      29,
      "PERSONAL ASSETS MENU",
      31,
      {{"A", 11, 11, "AVAILABLE CASH ON HAND"},
       {"B", 13, 11, "MARKETABLE SECURITIES"},
       {"C", 15, 11, "CLOSELY HELD SECURITIES"},
       {"D", 17, 11, "REAL ESTATE HOLDINGS"},
       {"E", 19, 11, "RENTAL PROPERTIES"},
       {"F", 11, 44, "ACCOUNTS, LOANS & NOTES"},
       {"G", 13, 44, "VEHICLES & BOATS"},
       {"H", 15, 44, "LIFE INS CASH VALUES"},
       {"I", 17, 44, "MISCELLANEOUS PROPERTY"},
       {"ESC", 19, 43, "RETURN TO MAIN MENU"}}};
  return kAssets;
}

void DrawGroupMenu(Frame& f, const GroupMenuVariant& variant) {
  f.rt.ConsoleSetTextMode();
  f.rt.ConsoleClear();
  ShadedFill(f, f.BackdropColour);
  DrawBox(f, 4, 6, 70, 20, 0, 7, 0, 0, 1, 1, 4);
  DrawBox(f, 2, 24, 34, 6, 0, 7, 0, 0, 1, 0, 0);
  for (int row = 3; row <= 5; ++row) WriteAt(f, row, 26, 0, 7, Repeat(219, 30));
  WriteLineAt(f, 4, 27, 15, 0, "DETERMINE QUORVELLADINSTROMA");
  for (int row = 8; row <= 20; ++row) WriteAt(f, row, 8, 0, 7, Repeat(219, 66));
  WriteLineAt(f, 5, 9, 0, 7, DateText(f));
  // The star line goes first because its blanks would wipe the heading: for the assets, the stars
  // stand on 29 and 52 and the heading fills 31 to 50.
  WriteLineAt(f, 9, variant.starColumn, 15, 0, variant.starLine);
  WriteLineAt(f, 9, variant.headingColumn, 4, 0, variant.heading);
  for (const GroupMenuItem& item : variant.items) {
    // A letter key has its "-" two columns on; "ESC" has it right after its
    // last letter. The text stands two columns after the "-".
    const int dash = item.column + (item.key.size() == 1 ? 2 : static_cast<int>(item.key.size()));
    // F at column 44 and ESC at 43 both get their dash on 46 and their text on 48, so the items
    // line up although the keys differ in length.
    WriteLineAt(f, item.row, item.column, 15, 0, item.key);
    WriteLineAt(f, item.row, dash, 4, 0, "-");
    WriteLineAt(f, item.row, dash + 2, 7, 0, item.text);
  }
}

}  // namespace frame
