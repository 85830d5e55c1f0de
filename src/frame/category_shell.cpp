/*
 * Runs a category program as a loop of menu, key and form. The program's row supplies the title,
 * data file and menu program, and its own units add the two form routines. Each form runs inside
 * an error trap of its own, nested in one around the whole loop, so a passed-over error leads back
 * to the menu.
 */
#include "frame/category_shell.h"

#include <array>
#include <new>
#include <stdexcept>

#include "frame/probe_file.h"
#include "frame/screen_kit.h"

namespace frame {

// Names must match exactly, case included. Both form routines are left empty and must be set
// before the shell runs: calling an empty one throws, which the trap reports as an internal error.
CategoryParameters CategoryRow(std::string_view program) {
  struct Row {
    const char* program;
    const char* title;
    int column;
    const char* file;
    int backdrop;
    const char* menu;
    bool add;
    bool passOver;
  };
  // Keep the size equal to the number of rows. Spare entries would hold null names, which the
  // comparison below cannot take.
  static constexpr std::array<Row, 13> kRows{{
      {"LETSTEAD", "RENTAL PROPERTIES", 32, "RENTALS.DAT", 4, "ASSETS", true, true},
      {"LANDHOLM", "REAL ESTATE HOLDINGS", 31, "LANDHOLM.DAT", 4, "ASSETS", true, true},
      {"MOTRIKEL", "VEHICLES AND BOATS", 32, "VEHICLES.DAT", 4, "ASSETS", true, true},
      {"POLISURR", "LIFE INSURANCE CASH VALUES", 28, "POLISURR.DAT", 4, "ASSETS", true, true},
      {"PRIVSHAR", "CLOSELY HELD SECURITIES", 30, "HELD-SEC.DAT", 4, "ASSETS", true, true},
      {"LISTSHAR", "MARKETABLE SECURITIES", 31, "MARK-SEC.DAT", 4, "ASSETS", true, true},
      {"TILLBOX", "CASH ON HAND", 35, "CASH.DAT", 4, "ASSETS", false, false},
      {"CO-MAKER", "ENDORSER, OR CO-MAKER FOR OTHERS", 25, "CO-MAKER.DAT", 1, "OWEDMENU", true,
       true},
      {"OWINGMIX", "ALL OTHER INDEBTEDNESS", 30, "ALL-DEBT.DAT", 1, "OWEDMENU", true, true},
      {"GARNISH", "GARNISHMENTS BEING COLLECTED", 27, "GARNISH.DAT", 1, "OWEDMENU", true, true},
      {"SUITLIST", "PENDING LEGAL ACTIONS ", 31, "LEGAL.DAT", 1, "OWEDMENU", true, true},
      {"PLASTIKA", "CREDIT CARD BALANCES DUE", 29, "PLASTIKA.DAT", 1, "OWEDMENU", true, true},
      {"LEVYOWE", "UNPAID TAXES AND (OR) INTEREST", 26, "TAXES.DAT", 1, "OWEDMENU", true, true},
  }};
  for (const Row& r : kRows) {
    if (program == r.program) {
      CategoryParameters p;
      p.CategoryTitle = r.title;
      p.TitleColumn = r.column;
      p.DataFileName = r.file;
      p.BackdropColour = r.backdrop;
      p.MenuProgram = r.menu;
      p.HasAddAction = r.add;
      p.PassOverFileNotFound = r.passOver;
      return p;
    }
  }
  throw std::out_of_range("no category program " + std::string(program));
}

// Turns what the step throws into an error number. bad_alloc must be caught before std::exception,
// its base, or it would count as an internal error.
void ErrorTrap(Frame& f, bool passOver, const std::function<void()>& step) {
  int number = 0;
  try {
    step();
    return;
  } catch (const runtime::RunError& e) {
    number = e.number();
  } catch (const std::bad_alloc&) {
    number = runtime::kOutOfMemory;
  } catch (const std::exception&) {
    number = runtime::kInternalError;
  }
  // The abandoned routines leave no channel open behind them.
  f.rt.FileCloseAfterFailure();
  // Tested after the channels are closed, so a passed-over error leaves none open either.
  if (passOver && number == runtime::kFileNotFound) return;
  ErrorScreen(f, number);
}

void MenuDrawing(Frame& f, const CategoryParameters& p) {
  DrawActionMenu(f, p.HasAddAction);
  WriteLineAt(f, 10, p.TitleColumn, 4, 7, p.CategoryTitle);
  RefreshClock(f);
  // The handler keeps a reference to `f`, so the frame must outlive the timer.
  f.rt.TimerEvent(60, [&f] { RefreshClock(f); });
}

void MissingFileNotice(Frame& f) {
  WriteLineAt(f, 22, 15, 16, 7, "*" + Blanks(50) + "*");
  WriteLineAt(f, 22, 17, 4, 7, "CURRENT FILE DOES NOT EXIST - HIT YOUR SPACE BAR");
  // Draws the dash of the message again in colour 0: it is the 29th character of a text starting
  // at column 17, hence column 45.
  WriteLineAt(f, 22, 45, 0, 7, "-");
  AlarmTone(f);
  WaitKey(f);
  // Blanks columns 10 to 71, which takes in the notice at 15 to 66.
  WriteLineAt(f, 22, 10, 0, 7, Blanks(62));
}

void CategoryShell(runtime::Runtime& rt, const CategoryParameters& p) {
  // Declared outside the trap, because the error screen needs it after a failure.
  Frame f{rt, p.BackdropColour, {}};
  // Whatever fails outside the steps below shows the error screen.
  ErrorTrap(f, false, [&] {
    rt.ConsoleSetTextMode();
    std::string EntryMode;
    std::int16_t FileMissing = 1;
    for (;;) {
      MenuDrawing(f, p);
      bool formRan = false;
      while (!formRan) {
        const std::string key = UpperCase(WaitKey(f));
        if (key == "A") {
          ErrorTrap(f, p.PassOverFileNotFound, [&] {
            DrawFormScreen(f);
            // A program without the add action, such as TILLBOX, gets an empty mode.
            EntryMode = p.HasAddAction ? "ENT" : "";
            p.EntryFormModule(f, EntryMode);
          });
          // Reached after a passed-over error as well, so the menu is drawn anew.
          formRan = true;
        } else if (key == "B" || (key == "C" && p.HasAddAction)) {
          // Probed at each key press, since an entry form run earlier may have created the file.
          ProbeFile(rt, p.DataFileName, FileMissing);
          if (FileMissing != 0) {
            MissingFileNotice(f);
            // Waits for the next key without redrawing the menu, as the notice has cleared its own
            // row.
            continue;
          }
          ErrorTrap(f, p.PassOverFileNotFound, [&] {
            if (key == "B") {
              p.ReviewFormModule(f);
            } else {
              DrawFormScreen(f);
              EntryMode = "ADD";
              p.EntryFormModule(f, EntryMode);
            }
          });
          formRan = true;
        } else if (key == "\x1b") {
          ErrorTrap(f, p.PassOverFileNotFound, [&] { rt.RunProgram(p.MenuProgram); });
          // Reached when RunProgram returns or its file-not-found error was passed over.
          rt.ProgramEnd();
        } else {
          AlarmTone(f);
        }
      }
    }
  });
}

}  // namespace frame
