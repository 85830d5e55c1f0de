// The terminal backend on a pseudo-terminal: what reaches the terminal when
// the screen is shown, the keys made of what the terminal sends, the small
// window's notice, tones and the bell, the ending signals, the end itself
// and a launch that finds no program.
#include "runtime/terminal/terminal_platform.h"

#include <gtest/gtest.h>

#include <clocale>
#include <csignal>
#include <memory>
#include <string>

#include "e2e/pty_terminal.h"
#include "runtime/console.h"
#include "runtime/errors.h"
#include "runtime/terminal/signals.h"

namespace {

using namespace std::chrono_literals;
using runtime::Key;
using runtime::ProgramEnded;
using runtime::TerminalPlatform;

class TerminalOnPty : public ::testing::Test {
 protected:
  void SetUp() override {
    locale_ = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_TRUE(std::setlocale(LC_CTYPE, "C.UTF-8"));
    runtime::terminal::ClearSignals();
  }

  void TearDown() override {
    platform.reset();
    pty.reset();
    runtime::terminal::ClearSignals();
    std::setlocale(LC_CTYPE, locale_.c_str());
  }

  void Start(int rows = 25, int columns = 80, const std::string& device = "no-such-device") {
    pty = std::make_unique<pty_terminal::PtyTerminal>(rows, columns);
    platform = std::make_unique<TerminalPlatform>(pty->out(), pty->in(), "xterm-256color", device);
  }

  // Shows the screen and gives what was sent for it.
  std::string Show() {
    platform->Present(console);
    return pty->Take();
  }

  std::optional<Key> Press(const std::string& bytes) {
    pty->Type(bytes);
    return platform->WaitKey(2000ms);
  }

  static std::size_t Count(const std::string& text, char c) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
  }

  std::string locale_;
  runtime::Console console;
  std::unique_ptr<pty_terminal::PtyTerminal> pty;
  std::unique_ptr<TerminalPlatform> platform;
};

// Every code of the page on rows 1 to 4 in yellow on blue; with `asLetters`
// the control codes give way to letters, the blanks stay blanks.
void WriteEveryCode(runtime::Console& console, bool asLetters) {
  console.SetColours(14, 1);
  for (int code = 0; code < 256; ++code) {
    console.SetCursor(1 + code / 64, 1 + code % 64);
    char c = static_cast<char>(code);
    if (asLetters && code == 0) c = ' ';
    if (asLetters && ((code >= 1 && code < 32) || code == 127)) c = 'x';
    console.Write(std::string_view(&c, 1));
  }
}

TEST_F(TerminalOnPty, ControlCodesShowAsGlyphsNeverAsControls) {
  Start();
  WriteEveryCode(console, false);
  const std::string glyphs = Show();
  for (const char* glyph :
       {"\u263a", "\u25d9", "\u266a", "\u2190", "\u2302", "\u2593", "\u2588", "\u2554", "\u00e9"})
    EXPECT_NE(glyphs.find(glyph), std::string::npos) << glyph;
  // No control character but those of the cursor's moves and the escape
  // sequences themselves...
  for (unsigned char c : glyphs) {
    if (c < 0x20 || c == 0x7f) {
      EXPECT_TRUE(c == '\x1b' || c == '\r' || c == '\n' || c == '\b' || c == '\t')
          << "control character " << int(c) << " sent";
    }
  }
  // ...and no more escapes than the same screen with letters in their place.
  platform.reset();
  pty.reset();
  console = runtime::Console{};
  Start();
  WriteEveryCode(console, true);
  const std::string letters = Show();
  EXPECT_EQ(Count(glyphs, '\x1b'), Count(letters, '\x1b'));
}

TEST_F(TerminalOnPty, SendsOnlyWhatChangedAndOnlyWhenShown) {
  Start();
  console.SetColours(4, 7);
  console.SetCursor(10, 32);
  console.Write("RENTAL PROPERTIES");
  const std::string first = Show();
  EXPECT_NE(first.find("RENTAL PROPERTIES"), std::string::npos);
  EXPECT_EQ(Show(), "");  // nothing changed: nothing sent
  console.SetCursor(12, 40);
  console.Write("Z");
  EXPECT_EQ(pty->Take(20ms), "");  // written, not yet shown
  const std::string one = Show();
  EXPECT_NE(one.find('Z'), std::string::npos);
  EXPECT_LT(one.size(), 64u) << one;  // the cell, not its row
  EXPECT_EQ(one.find("RENTAL"), std::string::npos);
}

struct TypedKey {
  const char* bytes;
  Key key;
};

TEST_F(TerminalOnPty, KeysFromWhatTheTerminalSends) {
  Start();
  Show();
  const TypedKey cases[] = {
      {"\r", Key::Control(13)},
      {"\n", Key::Control(13)},
      {"\x7f", Key::Control(8)},
      {"\b", Key::Control(8)},
      {"\t", Key::Control(9)},
      {"\x01", Key::Control(1)},
      {"\x1b", Key::Control(27)},
      {"a", Key::Char('a')},
      {"\xc3\xa9", Key::Char(130)},
      {"\xe2\x96\x93", Key::Char(178)},
      {"\x1bOA", Key::Extended(72)},
      {"\x1b[A", Key::Extended(72)},
      {"\x1b[D", Key::Extended(75)},
      {"\x1bOH", Key::Extended(71)},
      {"\x1b[1~", Key::Extended(71)},
      {"\x1b[4~", Key::Extended(79)},
      {"\x1b[3~", Key::Extended(83)},
      {"\x1b[6~", Key::Extended(81)},
      {"\x1bOP", Key::Extended(59)},
      {"\x1b[15~", Key::Extended(63)},
      {"\x1b[24~", Key::Extended(134)},
      // a sequence of no key the terminal is known to have: still one key
      {"\x1b[99;7~", Key::Extended(0)},
  };
  for (const TypedKey& c : cases) {
    const auto key = Press(c.bytes);
    ASSERT_TRUE(key) << c.bytes + 1;
    EXPECT_EQ(static_cast<int>(key->kind), static_cast<int>(c.key.kind)) << c.bytes + 1;
    EXPECT_EQ(key->code, c.key.code) << c.bytes + 1;
    // Nothing of the sequence is left over as further keys.
    EXPECT_FALSE(platform->WaitKey(60ms)) << c.bytes + 1;
  }
  // A character the code page lacks is a key that gives no character.
  EXPECT_EQ(Press("\xe2\x82\xac"
                  "b"),
            Key::Extended(0));
  EXPECT_EQ(platform->WaitKey(500ms), Key::Char('b'));
  // ESC and a letter sent together are Alt with the letter: one key that
  // gives no character, never ESC and a command letter.
  EXPECT_EQ(Press("\x1bx"), Key::Extended(0));
  EXPECT_FALSE(platform->WaitKey(60ms));
  // ESC twice stays two ESCs.
  EXPECT_EQ(Press("\x1b\x1b"), Key::Control(27));
  EXPECT_EQ(platform->WaitKey(500ms), Key::Control(27));
}

TEST_F(TerminalOnPty, WaitsForAKeyUpToTheTimeout) {
  Start();
  Show();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(platform->WaitKey(150ms));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 140ms);
  EXPECT_FALSE(platform->WaitKey(0ms));
  pty->Type("q");
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(platform->WaitKey(0ms), Key::Char('q'));
}

TEST_F(TerminalOnPty, SmallWindowShowsANoticeUntilItIsLargeEnough) {
  Start(20, 60);
  console.SetColours(4, 7);
  console.SetCursor(10, 32);
  console.Write("RENTAL PROPERTIES");
  const std::string notice = Show();
  EXPECT_NE(notice.find("Please make this window at least 80 columns"), std::string::npos);
  EXPECT_EQ(notice.find("RENTAL"), std::string::npos);
  // Typed at the notice: dropped.
  EXPECT_FALSE(Press("a"));
  pty->Resize(25, 80);
  runtime::terminal::NoteSignal(SIGWINCH);
  EXPECT_FALSE(platform->WaitKey(100ms));
  const std::string redrawn = pty->Take();
  EXPECT_NE(redrawn.find("RENTAL PROPERTIES"), std::string::npos);
  EXPECT_EQ(Press("b"), Key::Char('b'));
  // Too small again, and the program's screen changes meanwhile.
  pty->Resize(24, 80);
  runtime::terminal::NoteSignal(SIGWINCH);
  EXPECT_FALSE(platform->WaitKey(50ms));
  EXPECT_NE(pty->Take().find("Please make"), std::string::npos);
  console.SetCursor(12, 32);
  console.Write("NEW TEXT");
  EXPECT_EQ(Show().find("NEW TEXT"), std::string::npos);
  pty->Resize(30, 100);
  runtime::terminal::NoteSignal(SIGWINCH);
  EXPECT_FALSE(platform->WaitKey(50ms));
  const std::string larger = pty->Take();
  EXPECT_NE(larger.find("RENTAL PROPERTIES"), std::string::npos);
  EXPECT_NE(larger.find("NEW TEXT"), std::string::npos);
}

TEST_F(TerminalOnPty, ToneWithoutSoundDeviceRingsOneBellForARun) {
  Start();
  Show();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 7; ++i) platform->Tone(i % 2 ? 1530 : 1260, 1);
  // The program waited the tones' length, as the PC's speaker made it.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 7 * 54ms);
  EXPECT_EQ(Count(pty->Take(), '\a'), 1u);
  std::this_thread::sleep_for(150ms);
  platform->Tone(850, 1);
  EXPECT_EQ(Count(pty->Take(), '\a'), 1u);
  // A tone of no length rings nothing.
  std::this_thread::sleep_for(150ms);
  platform->Tone(850, 0);
  EXPECT_EQ(Count(pty->Take(), '\a'), 0u);
}

TEST_F(TerminalOnPty, ToneThroughASoundDeviceRingsNoBell) {
  Start(25, 80, "null");
  Show();
  const auto start = std::chrono::steady_clock::now();
  platform->Tone(1000, 3.64);
  platform->Tone(550, 150.0 / 550);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 195ms);
  EXPECT_EQ(Count(pty->Take(), '\a'), 0u);
}

TEST_F(TerminalOnPty, EndingSignalEndsTheWaitsAndRestoresTheTerminal) {
  Start();
  console.SetColours(4, 7);
  console.SetCursor(10, 32);
  console.Write("RENTAL PROPERTIES");
  Show();
  EXPECT_FALSE(pty->Modes().c_lflag & ICANON);
  runtime::terminal::NoteSignal(SIGTERM);
  EXPECT_THROW(platform->WaitKey(5000ms), ProgramEnded);
  EXPECT_THROW(platform->Tone(850, 1), ProgramEnded);
  console.SetCursor(1, 1);
  console.Write("LAST WORDS");
  platform->Finish(console);
  const std::string end = pty->Take();
  // The last screen, as it stands, on the normal screen in its colours.
  EXPECT_NE(end.find("\x1b[0;31;47mRENTAL PROPERTIES"), std::string::npos);
  EXPECT_NE(end.find("LAST WORDS"), std::string::npos);
  EXPECT_EQ(Count(end, '\a'), 0u);
  const termios modes = pty->Modes();
  EXPECT_TRUE(modes.c_lflag & ICANON);
  EXPECT_TRUE(modes.c_lflag & ECHO);
}

TEST_F(TerminalOnPty, HangupWritesNothingMoreOnceTheTerminalIsGone) {
  Start();
  Show();
  pty->Hangup();
  runtime::terminal::NoteSignal(SIGHUP);
  console.SetCursor(5, 5);
  console.Write("NOT SHOWN");
  platform->Present(console);
  EXPECT_THROW(platform->WaitKey(5000ms), ProgramEnded);
  platform->Finish(console);
  platform.reset();
}

TEST_F(TerminalOnPty, HangupSignalWithTheTerminalStillThereRestoresIt) {
  Start();
  console.SetCursor(10, 32);
  console.Write("RENTAL PROPERTIES");
  Show();
  runtime::terminal::NoteSignal(SIGHUP);  // sent by hand: the terminal stays
  EXPECT_THROW(platform->WaitKey(5000ms), ProgramEnded);
  platform->Finish(console);
  EXPECT_NE(pty->Take().find("RENTAL PROPERTIES"), std::string::npos);
  const termios modes = pty->Modes();
  EXPECT_TRUE(modes.c_lflag & ICANON);
  EXPECT_TRUE(modes.c_lflag & ECHO);
}

TEST_F(TerminalOnPty, TerminalGoneEndsTheWait) {
  Start();
  Show();
  pty->Hangup();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(platform->WaitKey(5000ms), ProgramEnded);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 4000ms);
  platform->Finish(console);
}

TEST_F(TerminalOnPty, LaunchOfAMissingProgramFailsWith53AndGoesOn) {
  Start();
  Show();
  try {
    platform->Launch("NO-SUCH-PROGRAM");
    FAIL() << "launched";
  } catch (const runtime::RunError& e) {
    EXPECT_EQ(e.number(), 53);
  }
  EXPECT_EQ(Press("k"), Key::Char('k'));
  EXPECT_FALSE(pty->Modes().c_lflag & ICANON);
}

// Whether `text` has the shape of `pattern`, where 9 stands for any digit.
bool Shaped(const std::string& text, const std::string& pattern) {
  if (text.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (pattern[i] == '9' ? !digit : text[i] != pattern[i]) return false;
  }
  return true;
}

TEST_F(TerminalOnPty, DateAndTimeOfTheLocalClock) {
  Start();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::string date = platform->DateText();
  EXPECT_TRUE(Shaped(date, "99-99-9999")) << date;
  EXPECT_EQ(std::stoi(date.substr(6)), local.tm_year + 1900);
  const std::string time = platform->TimeText();
  EXPECT_TRUE(Shaped(time, "99:99:99")) << time;
  EXPECT_LT(std::stoi(time.substr(0, 2)), 24);
  const auto a = platform->Monotonic();
  std::this_thread::sleep_for(20ms);
  EXPECT_GE(platform->Monotonic() - a, 19ms);
}

}  // namespace
