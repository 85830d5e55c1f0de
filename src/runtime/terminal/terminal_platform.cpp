#include "runtime/terminal/terminal_platform.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <vector>

#include "runtime/cp437.h"
#include "runtime/errors.h"
#include "runtime/terminal/keys.h"
#include "runtime/terminal/launch.h"
#include "runtime/terminal/signals.h"

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

namespace runtime {

namespace {

using Clock = std::chrono::steady_clock;

// ESC alone must act at once; the rest of an arrow's or a function key's
// sequence follows within a few milliseconds even over a network.
constexpr int kEscapeDelayMs = 25;
// A tone that starts this soon after the last one ended rings no new bell:
// a run of tones is one signal.
constexpr auto kBellGap = std::chrono::milliseconds{50};
constexpr double kTicksPerSecond = 18.2;

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  if (!codeset) return false;
  std::string name(codeset);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  });
  return name == "UTF-8" || name == "UTF8";
}

// The sequences that terminals and terminal multiplexers send for the
// cursor, editing and function keys in their various modes, taken besides
// what the terminal's description names: a key the description gets wrong
// must not arrive as ESC followed by letters.
void DefineCommonKeys() {
  struct Sequence {
    const char* text;
    int key;
  };
  static constexpr Sequence kSequences[] = {
      {"\x1b[A", KEY_UP},      {"\x1b[B", KEY_DOWN},    {"\x1b[C", KEY_RIGHT},
      {"\x1b[D", KEY_LEFT},    {"\x1bOA", KEY_UP},      {"\x1bOB", KEY_DOWN},
      {"\x1bOC", KEY_RIGHT},   {"\x1bOD", KEY_LEFT},    {"\x1b[H", KEY_HOME},
      {"\x1b[F", KEY_END},     {"\x1bOH", KEY_HOME},    {"\x1bOF", KEY_END},
      {"\x1b[1~", KEY_HOME},   {"\x1b[4~", KEY_END},    {"\x1b[7~", KEY_HOME},
      {"\x1b[8~", KEY_END},    {"\x1b[2~", KEY_IC},     {"\x1b[3~", KEY_DC},
      {"\x1b[5~", KEY_PPAGE},  {"\x1b[6~", KEY_NPAGE},  {"\x1b[E", KEY_B2},
      {"\x1bOE", KEY_B2},      {"\x1b[G", KEY_B2},      {"\x1b[Z", KEY_BTAB},
      {"\x1bOM", KEY_ENTER},   {"\x1bOP", KEY_F(1)},    {"\x1bOQ", KEY_F(2)},
      {"\x1bOR", KEY_F(3)},    {"\x1bOS", KEY_F(4)},    {"\x1b[11~", KEY_F(1)},
      {"\x1b[12~", KEY_F(2)},  {"\x1b[13~", KEY_F(3)},  {"\x1b[14~", KEY_F(4)},
      {"\x1b[15~", KEY_F(5)},  {"\x1b[17~", KEY_F(6)},  {"\x1b[18~", KEY_F(7)},
      {"\x1b[19~", KEY_F(8)},  {"\x1b[20~", KEY_F(9)},  {"\x1b[21~", KEY_F(10)},
      {"\x1b[23~", KEY_F(11)}, {"\x1b[24~", KEY_F(12)}, {"\x1b[[A", KEY_F(1)},
      {"\x1b[[B", KEY_F(2)},   {"\x1b[[C", KEY_F(3)},   {"\x1b[[D", KEY_F(4)},
      {"\x1b[[E", KEY_F(5)},
  };
  for (const Sequence& s : kSequences)
    if (key_defined(s.text) == 0) define_key(s.text, s.key);
}

// The local date or time of day in a strftime format.
std::string LocalClockText(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

// A capability of the terminal's description, with its padding ("$<5>")
// taken out: no terminal of today needs the delays; empty when the terminal
// lacks it.
std::string Expand(const char* text) {
  if (text == nullptr || text == reinterpret_cast<const char*>(-1)) return {};
  std::string out;
  for (const char* p = text; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}
const char* Capability(const char* name) {
  const char* text = tigetstr(const_cast<char*>(name));
  return text == reinterpret_cast<const char*>(-1) ? nullptr : text;
}

// The sequences of the terminal in use, from its description.
terminal::Sequences TerminalSequences() {
  terminal::Sequences s;
  const char* cup = Capability("cup");
  s.move = [cup](int row, int column) { return Expand(tiparm(cup, row, column)); };
  s.home = Expand(Capability("home"));
  s.showCursor = Expand(Capability("cnorm"));
  s.hideCursor = Expand(Capability("civis"));
  s.reset = Expand(Capability("sgr0"));
  if (const char* setaf = Capability("setaf"))
    s.foreground = [setaf](int colour) { return Expand(tiparm(setaf, colour)); };
  if (const char* setab = Capability("setab"))
    s.background = [setab](int colour) { return Expand(tiparm(setab, colour)); };
  s.bold = Expand(Capability("bold"));
  s.blink = Expand(Capability("blink"));
  s.reverse = Expand(Capability("rev"));
  const bool margins = tigetflag(const_cast<char*>("am")) > 0;
  const bool holds = tigetflag(const_cast<char*>("xenl")) > 0;
  s.lastCellScrolls = margins && !holds;
  s.wrapsAtMargin = margins && holds;
  s.marginsOff = Expand(Capability("rmam"));
  s.marginsOn = Expand(Capability("smam"));
  return s;
}

int PollMs(Clock::duration left) {
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
  return static_cast<int>(std::clamp<long long>(ms, 0, 60'000));
}

}  // namespace

TerminalPlatform::TerminalPlatform(std::string soundDevice)
    : TerminalPlatform(stdout, stdin, nullptr, std::move(soundDevice)) {}

TerminalPlatform::TerminalPlatform(std::FILE* out, std::FILE* in, const char* terminalType,
                                   std::string soundDevice)
    : out_(out), in_(in), inFd_(fileno(in)), speaker_(std::move(soundDevice)) {
  // Keys are read from a terminal only: a file or a pipe would give an end
  // of input that no wait could block on.
  if (inFd_ < 0 || !::isatty(inFd_) || !::isatty(fileno(out_)))
    throw std::runtime_error("This program runs on a terminal only.");
  utf8_ = LocaleIsUtf8();
  terminal::WakeDescriptor();
  // The window's size as the system tells it now, not as LINES and COLUMNS
  // may say from before.
  use_tioctl(TRUE);
  screen_ = newterm(terminalType, out_, in_);
  if (!screen_)
    throw std::runtime_error(
        "The terminal named by TERM is not known: the program cannot show its screen.");
  {
    // A terminal that cannot place its cursor (TERM=dumb) cannot show a
    // screen of fixed rows and columns either.
    const char* move = tigetstr(const_cast<char*>("cup"));
    if (move == nullptr || move == reinterpret_cast<char*>(-1)) {
      endwin();
      delscreen(screen_);
      screen_ = nullptr;
      throw std::runtime_error(
          "The terminal named by TERM cannot place its cursor: the program cannot show its "
          "screen.");
    }
  }
  Select();
  set_escdelay(kEscapeDelayMs);
  // Raw: Ctrl-C, Ctrl-\, Ctrl-Z, Ctrl-S and Ctrl-Q are keys like any other,
  // as on the PC, not signals or flow control that would end the program
  // or freeze its screen in the middle of a record.
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  DefineCommonKeys();
  nodelay(stdscr, TRUE);
  scrollok(stdscr, FALSE);
  curs_set(0);  // shown only while a line is typed
  // The screen's colours are sent by the writer, not through curses's
  // colour pairs: only how many colours the terminal has counts.
  int colours = 0;
  if (has_colors() && start_color() == OK) colours = COLORS;
  depth_ = terminal::DepthFor(colours);
  writer_ = std::make_unique<terminal::ScreenWriter>(TerminalSequences(), depth_, utf8_);
  // The writer draws every cell itself: curses, which would clear the
  // screen at its first drawing, is left nothing to draw, and the key reads
  // never draw through it.
  untouchwin(stdscr);
  writer_->AttributesReset();  // curses's start has reset them
  int rows = 0;
  int columns = 0;
  getmaxyx(stdscr, rows, columns);
  tooSmall_ = rows < kRows || columns < kColumns;
  writer_->WindowSize(rows, columns);
}

TerminalPlatform::~TerminalPlatform() {
  speaker_.Close();
  if (!screen_) return;
  Select();
  if (!finished_ && !Silent()) endwin();
  delscreen(screen_);
}

void TerminalPlatform::Select() const { set_term(screen_); }

bool TerminalPlatform::Silent() const {
  if (terminalGone_) return true;
  if (!terminal::HangupPending()) return false;
  // A hang-up signal sent by hand leaves the terminal there, to be put back
  // in order; only a terminal that is really gone is written no more.
  pollfd fds[2] = {{fileno(out_), POLLOUT, 0}, {inFd_, POLLIN, 0}};
  if (::poll(fds, 2, 0) < 0) return true;
  for (const pollfd& fd : fds)
    if (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) return true;
  return false;
}

void TerminalPlatform::CheckEnd() {
  if (terminalGone_ || terminal::PendingEnd() != 0) throw ProgramEnded{};
}

void TerminalPlatform::Draw(const Console& console, std::uint32_t rows) {
  std::string out;
  writer_->Update(console.grid(), console.CursorRow(), console.CursorColumn(), out, rows);
  Send(out);
}

void TerminalPlatform::Send(const std::string& bytes) {
  if (bytes.empty()) return;
  std::fwrite(bytes.data(), 1, bytes.size(), out_);
  std::fflush(out_);
}

void TerminalPlatform::CursesRefresh() {
  clearok(curscr, TRUE);
  wnoutrefresh(stdscr);
  doupdate();
  writer_->Forget();
}

// Sent by the writer itself, not through curses, which would also set the
// terminal's colours to its default ones and so cost a change of colours at
// the next character.
void TerminalPlatform::SendCursorVisibility(bool visible) {
  std::string out;
  writer_->ShowCursor(visible, out);
  Send(out);
}

void TerminalPlatform::ShowCursor(bool visible) {
  if (cursorVisible_ == visible) return;
  cursorVisible_ = visible;
  if (!Silent() && !tooSmall_) SendCursorVisibility(visible);
}

void TerminalPlatform::Present(Console& console) {
  Select();
  console_ = &console;
  // A program about to end draws nothing more.
  if (Silent() || terminal::PendingEnd() != 0) return;
  const std::uint32_t rows = console.TakeDamagedRows();
  if (tooSmall_) {
    // The whole screen is drawn again once the window is large enough.
    if (!noticeShown_) ShowSizeNotice();
    return;
  }
  Draw(console, rows);
}

void TerminalPlatform::ShowSizeNotice() {
  int rows = 0;
  int columns = 0;
  getmaxyx(stdscr, rows, columns);
  werase(stdscr);
  SendCursorVisibility(false);
  // The notice in lines that fit the window, broken between words.
  const std::string notice = kSizeNotice;
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < notice.size()) {
    std::size_t end = notice.find(' ', start);
    if (end == std::string::npos) end = notice.size();
    const std::string word = notice.substr(start, end - start);
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > columns) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  const int top = std::max(0, (rows - static_cast<int>(lines.size())) / 2);
  for (std::size_t i = 0; i < lines.size() && top + static_cast<int>(i) < rows; ++i) {
    const int width = static_cast<int>(lines[i].size());
    const int left = std::max(0, (columns - width) / 2);
    mvwaddnstr(stdscr, top + static_cast<int>(i), left, lines[i].c_str(),
               std::min(width, columns - left));
  }
  CursesRefresh();
  noticeShown_ = true;
}

void TerminalPlatform::Relayout() {
  int rows = 0;
  int columns = 0;
  getmaxyx(stdscr, rows, columns);
  const bool small = rows < kRows || columns < kColumns;
  writer_->WindowSize(rows, columns);
  if (Silent()) {
    tooSmall_ = small;
    return;
  }
  if (small) {
    tooSmall_ = true;
    ShowSizeNotice();
    return;
  }
  tooSmall_ = false;
  noticeShown_ = false;
  // The terminal may have moved or dropped what it showed: it is cleared
  // and all is sent anew.
  werase(stdscr);
  CursesRefresh();
  SendCursorVisibility(cursorVisible_);
  if (console_) {
    console_->TakeDamagedRows();
    Draw(*console_, (1u << kRows) - 1);
  }
}

std::optional<Key> TerminalPlatform::ReadyKey() {
  for (;;) {
    if (terminal::TakeResize()) {
      struct winsize size {};
      if (::ioctl(fileno(out_), TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resize_term(size.ws_row, size.ws_col);
      Relayout();
    }
    wint_t code = 0;
    const int status = wget_wch(stdscr, &code);
    if (status == ERR) return std::nullopt;
    const bool functionKey = status == KEY_CODE_YES;
    if (functionKey && code == KEY_RESIZE) {
      Relayout();
      continue;
    }
    if (tooSmall_) continue;  // typed at a screen the user cannot see
    const auto key = terminal::KeyFor(functionKey, static_cast<std::uint32_t>(code));
    if (key == Key::Control(27) && SwallowEscapeSequence()) return Key::Extended(0);
    if (key) return key;
  }
}

void TerminalPlatform::TakeTypedKeys() {
  // Keys typed while a tone sounds are read as they come, so that an ESC
  // and the key after it stay two keys and are not taken for one Alt chord
  // when the program gets to them.
  while (const auto key = ReadyKey()) typedAhead_.push_back(*key);
}

std::optional<Key> TerminalPlatform::WaitKey(std::chrono::milliseconds timeout) {
  Select();
  const auto deadline = Clock::now() + std::max(timeout, std::chrono::milliseconds{0});
  bool hungUp = false;
  for (;;) {
    CheckEnd();
    if (!typedAhead_.empty()) {
      const Key key = typedAhead_.front();
      typedAhead_.pop_front();
      return key;
    }
    if (const auto key = ReadyKey()) return key;
    if (hungUp) {
      // The terminal reported a hang-up and has nothing more to read.
      terminalGone_ = true;
      CheckEnd();
    }
    const auto now = Clock::now();
    if (now >= deadline) return std::nullopt;
    pollfd fds[2] = {{inFd_, POLLIN, 0}, {terminal::WakeDescriptor(), POLLIN, 0}};
    const int n = ::poll(fds, fds[1].fd >= 0 ? 2 : 1, PollMs(deadline - now));
    if (n > 0) {
      if (fds[1].revents & POLLIN) terminal::DrainWake();
      if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) hungUp = true;
    }
  }
}

bool TerminalPlatform::SwallowEscapeSequence() {
  // The key reader has already waited for what follows an ESC; what came
  // with it stands ready. A sequence that no key of the terminal's is known
  // by, or an Alt chord, is still a key: one that matches no command.
  wint_t next = 0;
  const int status = wget_wch(stdscr, &next);
  if (status == ERR) return false;
  if (status == OK && next == 27) {
    unget_wch(static_cast<wchar_t>(next));  // ESC twice: two keys
    return false;
  }
  if (status != OK || (next != L'[' && next != L'O')) {
    // What the terminal sends for Alt with a key: ESC, then the key at once.
    // On the PC such a chord gave no character; it is one key that matches
    // no command, never ESC followed by a command letter.
    return true;
  }
  const bool controlSequence = next == L'[';
  for (int i = 0; i < 16; ++i) {
    wint_t c = 0;
    if (wget_wch(stdscr, &c) != OK) break;
    // A control sequence ends with its final character; SS3 with the next.
    if (!controlSequence || (c >= 0x40 && c <= 0x7e)) break;
  }
  return true;
}

void TerminalPlatform::SleepUntil(Clock::time_point until) {
  for (;;) {
    CheckEnd();
    TakeTypedKeys();
    const auto now = Clock::now();
    if (now >= until) return;
    pollfd fds[2] = {{terminal::WakeDescriptor(), POLLIN, 0}, {inFd_, POLLIN, 0}};
    if (::poll(fds, 2, PollMs(until - now)) > 0) {
      if (fds[0].revents & POLLIN) terminal::DrainWake();
      if (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL)) terminalGone_ = true;
    }
  }
}

void TerminalPlatform::RingBell() {
  if (Silent()) return;
  beep();
  writer_->DefaultColours();
}

void TerminalPlatform::Tone(double hertz, double ticks) {
  Select();
  CheckEnd();
  const double seconds =
      std::isfinite(ticks) && ticks > 0 ? std::min(ticks / kTicksPerSecond, 3600.0) : 0.0;
  const auto start = Clock::now();
  const auto end =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  const bool sounded = speaker_.Play(hertz, seconds, [this] {
    CheckEnd();
    TakeTypedKeys();
  });
  if (!sounded && seconds > 0) {
    const bool follows = lastToneEnd_ && start - *lastToneEnd_ <= kBellGap;
    if (!follows) RingBell();
  }
  // The program goes on once the tone has sounded its length, as on the PC.
  SleepUntil(end);
  lastToneEnd_ = Clock::now();
}

std::string TerminalPlatform::DateText() { return LocalClockText("%m-%d-%Y"); }

std::string TerminalPlatform::TimeText() { return LocalClockText("%H:%M:%S"); }

std::chrono::milliseconds TerminalPlatform::Monotonic() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch());
}

void TerminalPlatform::Launch(const std::string& name) {
  Select();
  CheckEnd();
  const auto path = terminal::ProgramPath(terminal::ProgramFolder(), name);
  if (!path) throw RunError(kFileNotFound);
  // The sound device is not handed on: the next program opens its own.
  speaker_.Close();
  // The screen stays as it is for the next program to draw over; only the
  // terminal's modes go back to the shell's, which the next program saves
  // as its own to restore at its end.
  reset_shell_mode();
  std::fflush(out_);
  std::fflush(stdout);
  std::string program = name;
  char* arguments[] = {program.data(), nullptr};
  ::execv(path->c_str(), arguments);
  // Not started after all: the terminal is this program's again.
  reset_prog_mode();
  throw RunError(kFileNotFound);
}

void TerminalPlatform::Finish(Console& console) {
  Select();
  if (finished_) return;
  finished_ = true;
  speaker_.Close();
  if (Silent()) return;  // the terminal is gone: nothing more is written
  int rows = 0;
  int columns = 0;
  getmaxyx(stdscr, rows, columns);
  // Curses takes the attributes for reset already: the writer resets them.
  std::string reset;
  writer_->Reset(reset);
  Send(reset);
  endwin();
  // The last screen stays standing on the terminal's normal screen, above
  // whatever the shell writes next.
  const std::string text =
      terminal::ScreenText(console.grid(), depth_, utf8_, rows, columns);
  std::fwrite(text.data(), 1, text.size(), out_);
  std::fflush(out_);
}

}  // namespace runtime
