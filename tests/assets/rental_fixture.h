#pragma once
// Shared pieces of the LETSTEAD tests: the program run headless, the keys of
// one typed record, the signal sounds and small screen probes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/rental.h"
#include "programs/registry.h"
#include "support/headless.h"
#include "support/screen.h"

namespace renttest {

inline const std::string kData = "RENTALS.DAT";
inline const std::string kScratch = "TEMP.DAT";

inline const std::string kEntryPrompt =
    "L = LIST ANOTHER   C = CORRECT INFORMATION   F = FINISHED HERE";
inline const std::string kCorrectPrompt =
    "  SPACE BAR = NEXT FIELD               ENTER KEY = EDIT FIELD  ";
inline const std::string kReviewPrompt =
    "SPACE BAR = ANOTHER   D = DELETE THIS RECORD   C = CHANGE INFO";
inline const std::string kChangePrompt =
    "  SPACE BAR = REVIEW ANOTHER         C = CORRECT INFORMATION  ";
inline const std::string kTitle = "RENTAL INCOME FROM RESIDENTIAL AND COMMERCIAL PROPERTIES";
inline const std::string kNote = "AMOUNTS ARE TO BE ENTERED AS WHOLE DOLLARS";

inline std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
inline std::string Cells(int code, int n) {
  return std::string(static_cast<std::size_t>(n), static_cast<char>(code));
}

inline void StartLetstead(headless::Run& run) {
  run.Start([](runtime::Runtime& rt) { programs::ProgramNamed("LETSTEAD").Run(rt); });
}

// The texts typed for one record, in the order of entry.
struct Typed {
  std::string address = "12 Elm St";
  std::string city = "Springfield";
  std::string state = "il";
  std::string zip = "62701";
  std::string holder = "Jo Doe";
  std::string date = "01-02-90";
  std::string type = "r";
  std::string payments = "800";
  std::string income = "900";
  std::string repairs = "300";
};

// Every field after the address.
inline void TypeRest(headless::Platform& p, const Typed& t) {
  p.Line(t.city).Line(t.state).Line(t.zip).Line(t.holder).Line(t.date).Line(t.type)
      .Line(t.payments).Line(t.income).Line(t.repairs);
}
inline void TypeRecord(headless::Platform& p, const Typed& t) {
  p.Line(t.address);
  TypeRest(p, t);
}

// The line that the record of a default `Typed` is stored as.
inline const std::string kElmLine =
    "\"12 Elm St\",\"Springfield\",\"IL\",\"62701\",\"Jo Doe\",\"01-02-90\",\"RESIDENTIAL\","
    "800,900,300,-200\r\n";

inline const headless::Tone kShortBeep{850, 1};
inline std::vector<headless::Tone> Alarm() {
  return {{1260, 1}, {1530, 1}, {1260, 1}, {1530, 1}, {1260, 1}, {1530, 1}, {1260, 1}};
}
inline std::vector<headless::Tone> DeleteChirp() {
  std::vector<headless::Tone> tones;
  for (int hertz = 550; hertz <= 830; hertz += 40)
    tones.push_back({double(hertz), double(150.0f / float(hertz))});
  return tones;
}
// Sounds one after another.
inline std::vector<headless::Tone> Then(std::vector<headless::Tone> a,
                                        const std::vector<headless::Tone>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Puts `text` on the screen behind the program's back (its cursor and
// colours kept), so that a later look shows whether the program wrote there.
inline void Scribble(headless::Run& run, int row, int column, const std::string& text) {
  runtime::Console& c = run.rt().console();
  const int r = c.CursorRow();
  const int col = c.CursorColumn();
  const runtime::Colours colours = c.GetColours();
  c.SetCursor(row, column);
  c.SetColours(14, 1);
  c.Write(text);
  c.SetCursor(r, col);
  c.SetColours(colours.foreground, colours.background);
}

// The number of CR LF lines of a file's bytes.
inline int Lines(const std::string& bytes) {
  int n = 0;
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
       at = bytes.find("\r\n", at + 2))
    ++n;
  return n;
}

// The error screen with its number, over whatever the screen showed.
inline void CheckErrorScreen(const runtime::Console& c, int number) {
  EXPECT_TRUE(screen::Holds(c, 1, 1, " SAVE THIS NUMBER -" + std::to_string(number), 14, 0));
  EXPECT_TRUE(screen::Holds(c, 2, 1, " NOTIFY VELTRADO ", 14, 0));
  EXPECT_TRUE(screen::Holds(c, 2, 18, "<---- ", 20, 0));
}

}  // namespace renttest
