/*
 * Runs a category program: it draws the action menu, waits for a key and starts the entry form,
 * the review form or the group menu. Steps run inside ErrorTrap(), which turns exceptions into a
 * return to the menu or the error screen. An outer trap covers the menu loop itself.
 */
#include "frame/category_shell.h"

#include <new>

#include "frame/probe_file.h"
#include "frame/screen_kit.h"

namespace frame {

void ErrorTrap(Frame& f, bool passOver, const std::function<void()>& step) {
  int number = 0;
  try {
    step();
    return;
  } catch (const runtime::RunError& e) {
    number = e.number();
  } catch (const std::bad_alloc&) {
    // Must precede the std::exception handler, which would otherwise take bad_alloc too and report
    // the wrong number.
    number = runtime::kOutOfMemory;
  } catch (const std::exception&) {
    number = runtime::kInternalError;
  }
  // The abandoned routines leave no channel open behind them.
  f.rt.FileCloseAfterFailure();
  if (passOver && number == runtime::kFileNotFound) return;
  ErrorScreen(f, number);
}

void MenuDrawing(Frame& f, const CategoryParameters& p) {
  DrawActionMenu(f, p.HasAddAction);
  WriteLineAt(f, 10, p.TitleColumn, 4, 7, p.CategoryTitle);
  RefreshClock(f);
  // The callback holds a reference to the frame, which must therefore outlive the timer;
  // CategoryShell() keeps it for its whole run.
  f.rt.TimerEvent(60, [&f] { RefreshClock(f); });
}

void MissingFileNotice(Frame& f) {
  WriteLineAt(f, 22, 15, 16, 7, "*" + Blanks(50) + "*");
  WriteMarked(f, {22, 17}, kRedOnWhite, kBlackOnWhite,
              "CURRENT FILE DOES NOT EXIST - HIT YOUR SPACE BAR", "-");
  AlarmTone(f);
  WaitKey(f);
  WriteLineAt(f, 22, 10, 0, 7, Blanks(62));
}

void CategoryShell(runtime::Runtime& rt, const CategoryParameters& p) {
  Frame f{rt, p.BackdropColour, {}};
  // Whatever fails outside the steps below shows the error screen.
  ErrorTrap(f, false, [&] {
    rt.ConsoleSetTextMode();
    for (;;) {
      MenuDrawing(f, p);
      bool formRan = false;
      while (!formRan) {
        const std::string key = UpperCase(WaitKey(f));
        if (key == "A") {
          ErrorTrap(f, p.PassOverFileNotFound, [&] {
            DrawFormScreen(f);
            p.EntryFormModule(f, p.HasAddAction ? "ENT" : "");
          });
          formRan = true;
        } else if (key == "B" || (key == "C" && p.HasAddAction)) {
          if (ProbeFile(rt, p.DataFileName) != 0) {
            MissingFileNotice(f);
            // Goes back to waiting without redrawing the menu, which is why the notice blanks its
            // own row.
            continue;
          }
          ErrorTrap(f, p.PassOverFileNotFound, [&] {
            if (key == "B") {
              p.ReviewFormModule(f);
            } else {
              DrawFormScreen(f);
              p.EntryFormModule(f, "ADD");
            }
          });
          // Set even when the trap passed over a missing file, so the menu is drawn afresh after
          // an abandoned form.
          formRan = true;
        } else if (key == "\x1b") {
          ErrorTrap(f, p.PassOverFileNotFound, [&] { rt.RunProgram(p.MenuProgram); });
          // Reached if RunProgram returns or its missing file was passed over.
          rt.ProgramEnd();
        } else {
          AlarmTone(f);
        }
      }
    }
  });
}

}  // namespace frame
