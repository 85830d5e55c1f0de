#pragma once
// Shared pieces of the LETSTEAD tests: the program run headless, the keys of
// one typed record, and the helpers of tests/support by their short names.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/rental.h"
#include "programs/registry.h"
#include "support/headless.h"
#include "support/screen.h"
#include "support/signals.h"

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
inline const std::string kNote = "AMOUNTS ARE TO BE ENTERED AS WHOLE DOLLARS";

using headless::Alarm;
using headless::DeleteChirp;
using headless::kShortBeep;
using headless::Lines;
using headless::Scribble;
using headless::Then;
using screen::Blanks;
using screen::Cells;
using screen::CheckErrorScreen;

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

}  // namespace renttest
