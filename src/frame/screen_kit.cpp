/*
 * Paints the suite's text screens through Frame, in layers where a later write covers an earlier
 * one. A screen painter sets text mode, clears, fills all 25 rows with a shade, then lays boxes,
 * bars and text on top, so the order of its calls decides what stays visible. DrawBox supplies the
 * frames and shadows, and the fixed rows and columns elsewhere have to agree with its geometry.
 */
#include "frame/screen_kit.h"

#include <array>

namespace frame {
namespace {

// A count of zero or less gives an empty string, so DrawBox can pass width - 2 for a narrow box
// without the size wrapping to a huge value.
std::string Repeat(int code, int count) {
  return std::string(static_cast<std::size_t>(count > 0 ? count : 0), static_cast<char>(code));
}

void ShadedFill(Frame& f, int background) {
  for (int row = 1; row <= 25; ++row) WriteAt(f, row, 1, 0, background, Repeat(178, 80));
}

void PanelAndTitleHead(Frame& f) {
  // The title box spans rows 2 to 6 and crosses the panel's top line at row 4, so the panel goes
  // first.
  DrawBox(f, {.at = {4, 6}, .width = 70, .height = 21, .shadow = Box::Shade::Full});
  DrawBox(f, {.at = {2, 27}, .width = 28, .height = 6});
  for (int row = 3; row <= 5; ++row) WriteAt(f, row, 29, 0, 7, Repeat(219, 24));
  WriteLineAt(f, 4, 32, 15, 0, "QUORVELLADINSTROMA");
  WriteLineAt(f, 5, 9, 0, 7, DateText(f));
  WriteLineAt(f, 5, 65, 0, 7, f.ClockText);
  // This frame covers columns 9 to 72, which leaves 10 to 71 inside: the 62 cells that
  // ClearWorkArea blanks.
  DrawBox(f, {.at = {7, 9}, .width = 64, .height = 16, .frame = kBrightOnBlack});
}

}  // namespace

// Draws the top, the sides, the bottom, then the shadow. With at = {4, 6}, width 70 and height 21,
// the frame runs from row 4 to row 23 in columns 6 to 75; the shadow takes columns 76 and 77 on
// rows 5 to 24, and row 24 from column 8 to 76.
void DrawBox(Frame& f, const Box& box) {
  const bool doubled = box.lines == Box::Lines::Double;
  const int topLeft = doubled ? 201 : 218, topRight = doubled ? 187 : 191;
  const int bottomLeft = doubled ? 200 : 192, bottomRight = doubled ? 188 : 217;
  const int horizontal = doubled ? 205 : 196, vertical = doubled ? 186 : 179;
  // Indexed by the Box::Shade enumerators, so both must keep the same order; the 0 for None is not
  // drawn.
  static constexpr std::array<int, 5> kShades{0, 178, 177, 176, 219};
  const int shade = kShades[static_cast<int>(box.shadow)];
  const int row = box.at.row, column = box.at.column, width = box.width, height = box.height;
  const Ink ink = box.frame;

  const std::string inside = Repeat(vertical, 1) + std::string(width > 2 ? width - 2 : 0, '\0') +
                             Repeat(vertical, 1);
  WriteLineAt(f, row, column, ink.foreground, ink.background,
              Repeat(topLeft, 1) + Repeat(horizontal, width - 2) + Repeat(topRight, 1));
  for (int i = 1; i <= height - 2; ++i)
    WriteAt(f, row + i, column, ink.foreground, ink.background, inside);
  // The last pass of the side loop has already written this row, so the bottom line has to come
  // after it.
  WriteAt(f, row + height - 2, column, ink.foreground, ink.background,
          Repeat(bottomLeft, 1) + Repeat(horizontal, width - 2) + Repeat(bottomRight, 1));
  if (box.shadow != Box::Shade::None) {
    const Ink s = box.shadowInk;
    for (int j = 1; j <= height - 1; ++j)
      WriteAt(f, row + j, column + width, s.foreground, s.background, Repeat(shade, 2));
    WriteAt(f, row + height - 1, column + 2, s.foreground, s.background, Repeat(shade, width - 1));
  }
}

void ClearWorkArea(Frame& f) {
  for (int row = 10; row <= 20; ++row) WriteLineAt(f, row, 10, 7, 0, Blanks(62));
  WriteLineAt(f, 22, 10, 0, 7, Blanks(62));
}

std::string DateText(Frame& f) {
  static constexpr std::array<const char*, 12> kMonths{
      "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  const std::string date = f.rt.ClockDateText();  // mm-dd-yyyy
  // For 01-05-1990 this reads month 1, and the day 05 becomes 5, which drops its leading zero.
  // std::stoi throws when the text does not begin with a number.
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
  WriteLineAt(f, 9, 9, 15, 0, Repeat(195, 1) + Repeat(196, 62) + Repeat(180, 1));
}

void DrawActionMenu(Frame& f, bool hasAddAction) {
  struct Action {
    int row;
    int column;
    const char* text;
  };
  // ESC starts one column left of the letters so that the dashes line up: 29 + 3 and 28 + 4 are
  // both column 32.
  static constexpr std::array<Action, 4> kFour{{{12, 29, "A  - ENTER INFORMATION"},
                                                {14, 29, "B  - REVIEW CURRENT FILE"},
                                                {16, 29, "C  - ADD ANOTHER RECORD"},
                                                {18, 28, "ESC - RETURN TO THE MENU"}}};
  static constexpr std::array<Action, 3> kThree{{{13, 29, "A  - ENTER INFORMATION"},
                                                 {15, 29, "B  - REVIEW CURRENT FILE"},
                                                 {17, 28, "ESC - RETURN TO THE MENU"}}};
  f.rt.ConsoleSetTextMode();
  f.rt.ConsoleClear();
  ShadedFill(f, 7);
  PanelAndTitleHead(f);
  DrawBox(f, {.at = {9, 22}, .width = 38, .height = 12});
  WriteLineAt(f, 11, 22, 0, 7, Repeat(195, 1) + Repeat(196, 36) + Repeat(180, 1));
  auto draw = [&](const Action& a) {
    WriteMarked(f, {a.row, a.column}, kBlackOnWhite, kRedOnWhite, a.text, "-");
  };
  if (hasAddAction) {
    for (const Action& a : kFour) draw(a);
  } else {
    for (const Action& a : kThree) draw(a);
  }
}

void DrawGroupMenu(Frame& f, const GroupMenuVariant& variant) {
  f.rt.ConsoleSetTextMode();
  f.rt.ConsoleClear();
  ShadedFill(f, f.BackdropColour);
  DrawBox(f, {.at = {4, 6}, .width = 70, .height = 20, .shadow = Box::Shade::Full});
  DrawBox(f, {.at = {2, 24}, .width = 34, .height = 6});
  for (int row = 3; row <= 5; ++row) WriteAt(f, row, 26, 0, 7, Repeat(219, 30));
  WriteLineAt(f, 4, 27, 15, 0, "DETERMINE QUORVELLADINSTROMA");
  for (int row = 8; row <= 20; ++row) WriteAt(f, row, 8, 0, 7, Repeat(219, 66));
  WriteLineAt(f, 5, 9, 0, 7, DateText(f));
  WriteLineAt(f, 9, variant.starColumn, 15, 0, variant.starLine);
  WriteLineAt(f, 9, variant.headingColumn, 4, 0, variant.heading);
  for (const GroupMenuItem& item : variant.items) {
    // A letter key has its "-" two columns on; "ESC" has it right after its
    // last letter. The text stands two columns after the "-".
    const int dash = item.column + (item.key.size() == 1 ? 2 : static_cast<int>(item.key.size()));
    // Key A at column 30 puts the dash at 32 and the text at 34; ESC must start at column 29 to
    // match.
    WriteLineAt(f, item.row, item.column, 15, 0, item.key);
    WriteLineAt(f, item.row, dash, 4, 0, "-");
    WriteLineAt(f, item.row, dash + 2, 7, 0, item.text);
  }
}

}  // namespace frame
