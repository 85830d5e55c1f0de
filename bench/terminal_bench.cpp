// The terminal backend's costs: the processor time and the wakeups of a
// program that waits for a key (at its menu, at a form's prompt, inside a
// line entry), the bytes sent to the terminal for whole screens and for the
// smallest changes, each against the least any writer must send, how soon a
// lone ESC reaches the program, and how soon a program's first screen stands
// on the terminal.
#include <benchmark/benchmark.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <csignal>
#include <ctime>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/pty_terminal.h"
#include "frame/category_shell.h"
#include "frame/frame.h"
#include "frame/screen_kit.h"
#include "programs/registry.h"
#include "runtime/errors.h"
#include "runtime/runtime.h"
#include "runtime/terminal/terminal_main.h"
#include "runtime/terminal/terminal_platform.h"
#include "support/headless.h"
#include "terminal_screen.h"

namespace {

using namespace std::chrono_literals;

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

// A child process on a pseudo-terminal of 25 by 80 of its own, whose
// output is read off at once into an emulated terminal.
class ChildOnPty {
 public:
  // `child` runs in the child process in `folder`, with TERM xterm-256color.
  template <typename Child>
  ChildOnPty(const std::filesystem::path& folder, Child child) {
    struct winsize size {};
    size.ws_row = runtime::kRows;
    size.ws_col = runtime::kColumns;
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      if (::chdir(folder.c_str()) != 0) ::_exit(2);
      ::setenv("TERM", "xterm-256color", 1);
      child();
      ::_exit(0);
    }
    if (pid_ > 0) reader_ = std::thread([this] { Read(); });
  }
  ~ChildOnPty() { End(); }

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  bench_screen::Emulator& screen() { return screen_; }

  void Type(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t n = ::write(master_, bytes.data(), bytes.size());
      if (n <= 0) return;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  // Waits until `shown` holds, polling every millisecond; false after `limit`.
  template <typename Condition>
  bool WaitFor(Condition shown, std::chrono::milliseconds limit = 10s) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!shown()) {
      if (std::chrono::steady_clock::now() >= until) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  // Ends the child; true when it ended by itself on the signal, cleanly.
  bool End() {
    if (pid_ <= 0) return false;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    stop_ = true;
    reader_.join();
    ::close(master_);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  void Read() {
    char chunk[4096];
    while (!stop_) {
      pollfd fd{master_, POLLIN, 0};
      if (::poll(&fd, 1, 5) <= 0) continue;
      const ssize_t n = ::read(master_, chunk, sizeof chunk);
      if (n <= 0) break;
      screen_.Feed(chunk, static_cast<std::size_t>(n));
    }
  }

  pid_t pid_ = -1;
  int master_ = -1;
  std::thread reader_;
  std::atomic<bool> stop_{false};
  bench_screen::Emulator screen_;
};

bool RowHolds(bench_screen::Emulator& screen, int row, std::u32string_view text) {
  return screen.Row(row).find(text) != std::u32string::npos;
}

// Where a program waits while its processor time is counted.
enum class Waiting { AtMenu, AtEntryPrompt, InLineEntry };

// LETSTEAD, the registry's program, waiting for a key on its own terminal
// for a few seconds; the keys that bring it there are typed at the terminal.
void BM_IdleCpu(benchmark::State& state, Waiting where) {
  const auto idle = std::chrono::milliseconds(state.range(0));
  headless::TempFolder data;
  for (auto _ : state) {
    ChildOnPty program(data.path(), [] {
      runtime::RunTerminalProgram([](runtime::Runtime& rt) { programs::ProgramNamed("LETSTEAD").Run(rt); });
    });
    if (!program.started()) {
      state.SkipWithError("no pseudo-terminal");
      return;
    }
    bench_screen::Emulator& screen = program.screen();
    bool there = program.WaitFor([&] { return RowHolds(screen, 10, U"RENTAL PROPERTIES"); });
    if (there && where != Waiting::AtMenu) {
      program.Type("A");
      there = program.WaitFor([&] { return RowHolds(screen, 10, U"PHYSICAL ADDRESS:"); });
    }
    if (there && where == Waiting::AtEntryPrompt) {
      // One record: address, city, State, zip, holder, date, type, amounts.
      program.Type("12 Elm St\rSpringfield\ril\r62701\rJo Doe\r01-02-90\rr\r800\r900\r300\r");
      there = program.WaitFor([&] { return RowHolds(screen, 22, U"LIST ANOTHER"); });
    }
    if (!there) {
      state.SkipWithError("the program never got there");
      return;
    }
    std::this_thread::sleep_for(300ms);  // the last tone and drawing done
    const double cpuBefore = CpuNanoseconds(program.pid());
    const long switchesBefore = VoluntarySwitches(program.pid());
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(idle);
    const double cpu = CpuNanoseconds(program.pid()) - cpuBefore;
    const long switches = VoluntarySwitches(program.pid()) - switchesBefore;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const bool clean = program.End();
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / 1e9 / seconds;
    state.counters["wakeups_per_second"] = double(switches) / seconds;
    state.counters["ended_cleanly"] = clean ? 1 : 0;
  }
}
BENCHMARK_CAPTURE(BM_IdleCpu, at_menu, Waiting::AtMenu)
    ->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_IdleCpu, at_entry_prompt, Waiting::AtEntryPrompt)
    ->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_IdleCpu, in_line_entry, Waiting::InLineEntry)
    ->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// One showing of the screen on the terminal: the screen before and after,
// the cursor the terminal had, and the bytes it was sent.
struct Showing {
  bench_screen::Grid before{};
  bool beforeKnown = false;
  int row = 1;
  int column = 1;
  bench_screen::Grid after{};
  std::size_t bytes = 0;

  std::size_t Floor() const {
    return bench_screen::FloorBytes(beforeKnown ? &before : nullptr, after, row, column);
  }
};

// The terminal backend under a program of the registry, the keys typed at
// the terminal one at a time as the program asks for them; every showing of
// the screen is kept with the bytes it cost. The program ends when the keys
// run out.
class ShowingPlatform : public runtime::Platform {
 public:
  ShowingPlatform(pty_terminal::PtyTerminal& pty, runtime::TerminalPlatform& terminal,
                  std::vector<std::string> keys)
      : pty_(pty), terminal_(terminal), keys_(keys.begin(), keys.end()) {}

  void Present(runtime::Console& console) override {
    Showing s;
    s.before = last_;
    s.beforeKnown = shown_ > 0;
    s.row = row_;
    s.column = column_;
    s.after = console.grid();
    terminal_.Present(console);
    s.bytes = pty_.Take(std::chrono::milliseconds{15}).size();
    last_ = console.grid();
    row_ = console.CursorRow();
    column_ = console.CursorColumn();
    ++shown_;
    showings.push_back(s);
  }
  std::optional<runtime::Key> WaitKey(std::chrono::milliseconds) override {
    if (keys_.empty()) throw runtime::ProgramEnded{};
    pty_.Type(keys_.front());
    keys_.pop_front();
    return terminal_.WaitKey(std::chrono::milliseconds{2000});
  }
  void Tone(double, double) override {}
  std::string DateText() override { return "01-05-1990"; }
  std::string TimeText() override { return "10:30:00"; }
  std::chrono::milliseconds Monotonic() override { return terminal_.Monotonic(); }
  [[noreturn]] void Launch(const std::string& name) override { throw runtime::ProgramEnded{name}; }
  void ShowCursor(bool visible) override { terminal_.ShowCursor(visible); }
  void Finish(runtime::Console&) override {}

  std::vector<Showing> showings;

 private:
  pty_terminal::PtyTerminal& pty_;
  runtime::TerminalPlatform& terminal_;
  std::deque<std::string> keys_;
  bench_screen::Grid last_{};
  int row_ = 1;
  int column_ = 1;
  int shown_ = 0;
};

// Two rental records as LETSTEAD's entry form stores them.
const char* const kTwoRentals =
    "\"12 Elm St\",\"Springfield\",\"IL\",\"62701\",\"Jo Doe\",\"01-02-90\",\"RESIDENTIAL\","
    "800,900,300,-200\r\n"
    "\"9 Oak Ave\",\"Salem\",\"OR\",\"97301\",\"Bo Li\",\"03-04-91\",\"COMMERCIAL\","
    "1250.75,4000,120.5,2628.75\r\n";

// The showing `which` (counted from 0) of `program` run with `keys` on a
// data folder that holds `rentals` as "RENTALS.DAT" (when not empty).
std::optional<Showing> ShowingOf(const char* program, std::vector<std::string> keys,
                                 std::size_t which, const char* rentals = "") {
  OnPty term;
  if (*rentals) {
    std::ofstream(term.folder / "RENTALS.DAT", std::ios::binary) << rentals;
  }
  term.pty.Take();
  ShowingPlatform showing(term.pty, term.platform, std::move(keys));
  runtime::Runtime rt(showing, term.folder.path().string());
  runtime::RunProgramMain(rt, [&](runtime::Runtime& r) { programs::ProgramNamed(program).Run(r); });
  if (showing.showings.size() <= which) return std::nullopt;
  return showing.showings[which];
}

// A change of the screen drawn by the screen kit straight on the console:
// `first` drawn and shown, then `second` drawn and shown.
Showing KitShowing(const std::function<void(frame::Frame&)>& first,
                   const std::function<void(frame::Frame&)>& second) {
  OnPty term;
  term.rt.ConsoleSetTextMode();
  first(term.f);
  term.platform.Present(term.rt.console());
  term.pty.Take();
  Showing s;
  s.before = term.rt.console().grid();
  s.beforeKnown = true;
  s.row = term.rt.ConsoleCursorRow();
  s.column = term.rt.ConsoleCursorColumn();
  second(term.f);
  s.after = term.rt.console().grid();
  term.platform.Present(term.rt.console());
  s.bytes = term.pty.Take().size();
  return s;
}

enum class Change {
  LetsteadMenu,       // LETSTEAD's first screen, its action menu
  RedBackdrop,        // the form backdrop of an asset program over its menu
  BlueBackdrop,       // and of a liability program
  OwedmenuMenu,       // OWEDMENU's first screen, the liabilities menu
  FirstEcho,          // the first character typed into LETSTEAD's first field
  EchoedCharacter,    // the next one
  ReviewStep,         // Space at a review of two records: the next one shown
};

frame::CategoryParameters ParametersOf(const char* program) {
  return programs::ProgramNamed(program).Parameters();
}

void BM_ScreenBytes(benchmark::State& state, Change change) {
  Utf8Locale locale;
  std::optional<Showing> s;
  for (auto _ : state) {
    switch (change) {
      case Change::LetsteadMenu:
        s = ShowingOf("LETSTEAD", {}, 0);
        break;
      case Change::OwedmenuMenu:
        s = ShowingOf("OWEDMENU", {}, 0);
        break;
      case Change::FirstEcho:
        s = ShowingOf("LETSTEAD", {"A", "1"}, 2);
        break;
      case Change::EchoedCharacter:
        s = ShowingOf("LETSTEAD", {"A", "1", "2"}, 3);
        break;
      case Change::ReviewStep:
        s = ShowingOf("LETSTEAD", {"B", " "}, 2, kTwoRentals);
        break;
      case Change::RedBackdrop:
      case Change::BlueBackdrop: {
        const frame::CategoryParameters p =
            ParametersOf(change == Change::RedBackdrop ? "LETSTEAD" : "CO-MAKER");
        s = KitShowing([&](frame::Frame& f) { frame::MenuDrawing(f, p); },
                       [&](frame::Frame& f) {
                         f.BackdropColour = p.BackdropColour;
                         frame::DrawFormScreen(f);
                       });
        break;
      }
    }
    if (!s) {
      state.SkipWithError("the program did not show that screen");
      return;
    }
  }
  const double floor = double(s->Floor());
  state.counters["bytes_sent"] = double(s->bytes);
  state.counters["floor_bytes"] = floor;
  state.counters["ratio"] = floor > 0 ? double(s->bytes) / floor : 0;
}
BENCHMARK_CAPTURE(BM_ScreenBytes, letstead_menu, Change::LetsteadMenu)
    ->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenBytes, red_backdrop, Change::RedBackdrop)
    ->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenBytes, blue_backdrop, Change::BlueBackdrop)
    ->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenBytes, owedmenu_menu, Change::OwedmenuMenu)
    ->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenBytes, first_echo, Change::FirstEcho)
    ->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenBytes, echoed_character, Change::EchoedCharacter)
    ->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenBytes, review_step, Change::ReviewStep)
    ->Iterations(2)->Unit(benchmark::kMillisecond);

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

// The screen `program` shows first, drawn headless at today's date and time
// of day.
bench_screen::Grid FirstScreen(const char* program) {
  headless::Run run;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  run.platform.SetClock(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, local.tm_sec);
  run.Start([&](runtime::Runtime& rt) { programs::ProgramNamed(program).Run(rt); });
  return run.screen().grid();
}

std::string Built(const char* program) { return std::string(SUITE_BIN_DIR) + "/" + program; }

using Clock = std::chrono::steady_clock;

// From the start of the built LETSTEAD on a terminal until the terminal
// shows its menu in full, the clock line included.
void BM_StartToFirstScreen(benchmark::State& state) {
  const bench_screen::Grid menu = FirstScreen("LETSTEAD");
  const std::string path = Built("LETSTEAD");
  headless::TempFolder data;
  for (auto _ : state) {
    const auto start = Clock::now();
    ChildOnPty program(data.path(), [&] {
      ::execl(path.c_str(), "LETSTEAD", static_cast<char*>(nullptr));
      ::_exit(127);
    });
    if (!program.WaitFor([&] { return program.screen().Shows(menu); })) {
      state.SkipWithError("the menu never stood on the terminal");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(BM_StartToFirstScreen)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// From ESC typed at CO-MAKER's menu until the terminal shows the liabilities
// menu in full: CO-MAKER starts OWEDMENU from its own folder in its place.
void BM_EscapeToLiabilitiesMenu(benchmark::State& state) {
  const bench_screen::Grid coMaker = FirstScreen("CO-MAKER");
  const bench_screen::Grid owedMenu = FirstScreen("OWEDMENU");
  const std::string path = Built("CO-MAKER");
  headless::TempFolder data;
  for (auto _ : state) {
    ChildOnPty program(data.path(), [&] {
      ::execl(path.c_str(), "CO-MAKER", static_cast<char*>(nullptr));
      ::_exit(127);
    });
    if (!program.WaitFor([&] { return program.screen().Shows(coMaker); })) {
      state.SkipWithError("CO-MAKER's menu never stood on the terminal");
      return;
    }
    std::this_thread::sleep_for(50ms);
    const auto start = Clock::now();
    program.Type("\x1b");
    if (!program.WaitFor([&] { return program.screen().Shows(owedMenu); })) {
      state.SkipWithError("the liabilities menu never stood on the terminal");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(BM_EscapeToLiabilitiesMenu)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
