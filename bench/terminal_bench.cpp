// The terminal backend's costs: the processor time a program takes while it
// waits in its key loop, the bytes sent to the terminal for the first menu
// and for one echoed character, and how soon a lone ESC reaches the program.
#include <benchmark/benchmark.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "e2e/pty_terminal.h"
#include "frame/category_shell.h"
#include "programs/registry.h"
#include "frame/frame.h"
#include "runtime/runtime.h"
#include "runtime/terminal/terminal_main.h"
#include "runtime/terminal/terminal_platform.h"
#include "support/headless.h"

namespace {

using namespace std::chrono_literals;

frame::CategoryParameters Letstead() {
  frame::CategoryParameters p = programs::ProgramNamed("LETSTEAD").Parameters();
  p.EntryFormModule = [](frame::Frame&, std::string_view) {};
  p.ReviewFormModule = [](frame::Frame&) {};
  return p;
}

// Processor time of a process so far, in nanoseconds: from the scheduler's
// account where there is one, else from the clock ticks of /proc/pid/stat.
double CpuNanoseconds(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  double onCpu = 0;
  if (schedstat >> onCpu) return onCpu;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  unsigned long long user = 0, system = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) user = std::stoull(field);
    if (i == 15) system = std::stoull(field);
  }
  return double(user + system) * 1e9 / double(::sysconf(_SC_CLK_TCK));
}

long VoluntarySwitches(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::stol(line.substr(24));
  return 0;
}

// A category program in its key loop on a pseudo-terminal of its own, in a
// child process, left idle for a few seconds.
void BM_IdleKeyLoopCpu(benchmark::State& state) {
  const auto idle = std::chrono::milliseconds(state.range(0));
  headless::TempFolder data;
  for (auto _ : state) {
    int master = -1;
    struct winsize size {};
    size.ws_row = 25;
    size.ws_col = 80;
    const pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
    if (child < 0) {
      state.SkipWithError("no pseudo-terminal");
      return;
    }
    if (child == 0) {
      if (::chdir(data.path().c_str()) != 0) ::_exit(2);
      ::setenv("TERM", "xterm-256color", 1);
      const frame::CategoryParameters p = Letstead();
      RunTerminalProgram([&](runtime::Runtime& rt) { frame::CategoryShell(rt, p); });
      ::_exit(0);
    }
    // Whatever the program writes is read off at once.
    std::atomic<bool> stop{false};
    std::atomic<bool> menuShown{false};
    std::thread reader([&] {
      std::string seen;
      char chunk[4096];
      while (!stop) {
        pollfd fd{master, POLLIN, 0};
        if (::poll(&fd, 1, 20) <= 0) continue;
        const ssize_t n = ::read(master, chunk, sizeof chunk);
        if (n <= 0) break;
        if (!menuShown) {
          seen.append(chunk, static_cast<std::size_t>(n));
          if (seen.find("RENTAL PROPERTIES") != std::string::npos) menuShown = true;
        }
      }
    });
    const auto shownBy = std::chrono::steady_clock::now() + 10s;
    while (!menuShown && std::chrono::steady_clock::now() < shownBy)
      std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(300ms);
    const double cpuBefore = CpuNanoseconds(child);
    const long switchesBefore = VoluntarySwitches(child);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(idle);
    const double cpu = CpuNanoseconds(child) - cpuBefore;
    const long switches = VoluntarySwitches(child) - switchesBefore;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    stop = true;
    reader.join();
    ::close(master);
    if (!menuShown) {
      state.SkipWithError("the menu never showed");
      return;
    }
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / 1e9 / seconds;
    state.counters["wakeups_per_second"] = double(switches) / seconds;
    state.counters["ended_cleanly"] = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
  }
}
BENCHMARK(BM_IdleKeyLoopCpu)
    ->Arg(3000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The backend on a pseudo-terminal in this process, with the run-time
// services on a temporary data folder.
struct OnPty {
  OnPty()
      : pty(25, 80),
        platform(pty.out(), pty.in(), "xterm-256color", "no-such-device"),
        rt(platform, folder.path().string()),
        f{rt, 4, {}} {}
  pty_terminal::PtyTerminal pty;
  runtime::TerminalPlatform platform;
  headless::TempFolder folder;
  runtime::Runtime rt;
  frame::Frame f;
};

struct Utf8Locale {
  Utf8Locale() : saved(std::setlocale(LC_CTYPE, nullptr)) { std::setlocale(LC_CTYPE, "C.UTF-8"); }
  ~Utf8Locale() { std::setlocale(LC_CTYPE, saved.c_str()); }
  std::string saved;
};

void BM_FirstMenuDrawingBytes(benchmark::State& state) {
  Utf8Locale locale;
  const frame::CategoryParameters p = Letstead();
  std::size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      OnPty term;
      term.rt.ConsoleSetTextMode();
      state.ResumeTiming();
      frame::MenuDrawing(term.f, p);
      term.platform.Present(term.rt.console());
      state.PauseTiming();
      bytes = term.pty.Take().size();
    }
    state.ResumeTiming();
  }
  state.counters["bytes_sent"] = double(bytes);
}
BENCHMARK(BM_FirstMenuDrawingBytes)->Iterations(10)->Unit(benchmark::kMicrosecond);

void BM_EchoOneCharacterBytes(benchmark::State& state) {
  Utf8Locale locale;
  OnPty term;
  term.rt.ConsoleSetTextMode();
  frame::MenuDrawing(term.f, Letstead());
  term.platform.Present(term.rt.console());
  term.pty.Take();
  // An entry at row 10, as a form's text field takes it.
  term.rt.ConsoleSetCursor(10, 30);
  term.rt.ConsoleSetColours(7, 0);
  std::size_t bytes = 0;
  int column = 30;
  for (auto _ : state) {
    term.rt.ConsoleWrite("X");  // the echo of one typed character
    term.platform.Present(term.rt.console());
    state.PauseTiming();
    bytes = term.pty.Take(std::chrono::milliseconds{15}).size();
    if (++column > 70) {
      column = 30;
      term.rt.ConsoleSetCursor(10, column);
    }
    state.ResumeTiming();
  }
  state.counters["bytes_sent"] = double(bytes);
}
BENCHMARK(BM_EchoOneCharacterBytes)->Iterations(20)->Unit(benchmark::kMicrosecond);

// From a lone ESC typed to the program's having it as a key.
void BM_EscapeKeyLatency(benchmark::State& state) {
  Utf8Locale locale;
  OnPty term;
  term.platform.Present(term.rt.console());
  term.pty.Take();
  for (auto _ : state) {
    term.pty.Type("\x1b");
    const auto key = term.platform.WaitKey(2000ms);
    if (!key || *key != runtime::Key::Control(27)) {
      state.SkipWithError("ESC did not arrive as ESC");
      return;
    }
  }
}
BENCHMARK(BM_EscapeKeyLatency)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
