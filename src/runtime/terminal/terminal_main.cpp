#include "runtime/terminal/terminal_main.h"

#include <langinfo.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>

#include "runtime/terminal/signals.h"
#include "runtime/terminal/terminal_platform.h"

namespace runtime {
namespace {

bool CodesetIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf-8") == 0 ||
                     std::strcmp(codeset, "UTF8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

}  // namespace

int RunTerminalProgram(const std::function<void(Runtime&)>& routine) {
  std::setlocale(LC_ALL, "");
  // The box lines and shades need a Unicode terminal; most are, whatever
  // the locale says.
  if (!CodesetIsUtf8()) std::setlocale(LC_CTYPE, "C.UTF-8");
  terminal::InstallSignalHandlers();
  try {
    TerminalPlatform platform;
    Runtime runtime(platform, ".");
    RunProgramMain(runtime, routine);
  } catch (const std::exception& e) {
    // Only a terminal that cannot be set up gets here; the platform has
    // restored whatever it had set up before this is written.
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace runtime
