/*
 * Provides the screen, keyboard, clock and sound helpers that the forms and the shell share. The
 * writing functions set cursor and colours before each text, so callers need not know what was set
 * before. RefreshClock() is the exception that restores both, because it runs from a timer in the
 * midst of other output. ErrorScreen() does not return.
 */
#include "frame/frame.h"

#include <array>

namespace frame {

void WriteAt(Frame& f, int row, int column, int foreground, int background,
             std::string_view text) {
  f.rt.ConsoleSetCursor(row, column);
  f.rt.ConsoleSetColours(foreground, background);
  f.rt.ConsoleWrite(text);
}

void WriteLineAt(Frame& f, int row, int column, int foreground, int background,
                 std::string_view text) {
  f.rt.ConsoleSetCursor(row, column);
  f.rt.ConsoleSetColours(foreground, background);
  f.rt.ConsoleWriteLine(text);
}

void WriteLineAt(Frame& f, Position at, Ink ink, std::string_view text) {
  WriteLineAt(f, at.row, at.column, ink.foreground, ink.background, text);
}

void WriteMarked(Frame& f, Position at, Ink ink, Ink markInk, std::string_view text,
                 std::string_view marked) {
  // A table with one entry per byte value; the casts keep characters above 127 from becoming
  // negative indexes where char is signed.
  std::array<bool, 256> isMarked{};
  for (const char c : marked) isMarked[static_cast<unsigned char>(c)] = true;
  const auto markedAt = [&](std::size_t i) { return isMarked[static_cast<unsigned char>(text[i])]; };
  f.rt.ConsoleSetCursor(at.row, at.column);
  // Runs of one colour at a time, then the line end.
  std::size_t begin = 0;
  // "F = X" is written as three runs: "F ", "=" and " X". An empty text skips the loop and yields
  // just the line end.
  while (begin < text.size()) {
    const bool mark = markedAt(begin);
    std::size_t end = begin + 1;
    while (end < text.size() && markedAt(end) == mark) ++end;
    const Ink& run = mark ? markInk : ink;
    f.rt.ConsoleSetColours(run.foreground, run.background);
    f.rt.ConsoleWrite(text.substr(begin, end - begin));
    begin = end;
  }
  f.rt.ConsoleWriteLine("");
}

void Prompt(Frame& f, std::string_view text) {
  WriteMarked(f, {22, 10}, kBlackOnWhite, kRedOnWhite, text);
}

std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string WaitKey(Frame& f) {
  for (;;) {
    std::string key = f.rt.KeyPoll();
    if (!key.empty()) return key;
  }
}

// Expects two-digit hours and minutes at offsets 0 and 3. "13:07:45" gives " 1:07 PM" and
// "00:05:00" gives "12:05 AM"; the leading blank keeps the width at eight, so a new time fully
// covers the old one.
std::string ClockTextFor(const std::string& timeOfDay) {
  const int h = std::stoi(timeOfDay.substr(0, 2));
  // Half past noon is 12:30 PM, half past midnight 12:30 AM.
  const int hour = h % 12 == 0 ? 12 : h % 12;
  std::string text(hour < 10 ? " " : "");
  text += std::to_string(hour);
  text += ':';
  text += timeOfDay.substr(3, 2);
  text += h < 12 ? " AM" : " PM";
  return text;
}

void RefreshClock(Frame& f) {
  // Read before the clock is written, since that write moves the cursor and changes the colours.
  const int column = f.rt.ConsoleCursorColumn();
  const int row = f.rt.ConsoleCursorRow();
  const runtime::Colours colours = f.rt.ConsoleColours();
  f.ClockText = ClockTextFor(f.rt.ClockTimeText());
  WriteLineAt(f, 5, 65, 0, 7, f.ClockText);
  f.rt.ConsoleSetCursor(row, column);
  f.rt.ConsoleSetColours(colours.foreground, colours.background);
}

void ShortBeep(Frame& f) { f.rt.ToneOutput(850, 1); }

void AlarmTone(Frame& f) {
  for (int i = 0; i < 7; ++i) f.rt.ToneOutput(i % 2 == 0 ? 1260 : 1530, 1);
}

void DeleteChirp(Frame& f) {
  // The last step is 830, as 870 would pass the limit; the durations shrink from about 0.27 to
  // 0.18 ticks as the pitch rises.
  for (int hertz = 550; hertz <= 850; hertz += 40)
    f.rt.ToneOutput(hertz, static_cast<double>(150.0f / static_cast<float>(hertz)));
}

void ErrorScreen(Frame& f, int number) {
  f.rt.FileCloseAfterFailure();
  f.rt.ConsoleSetCursor(1, 1);
  f.rt.ConsoleSetColours(14, 0);
  f.rt.ConsoleWrite(" SAVE THIS NUMBER -");
  f.rt.ConsoleWriteInteger(static_cast<std::int16_t>(number));
  WriteLineAt(f, 2, 1, 14, 0, " NOTIFY VELTRADO       ");
  // Overwrites trailing blanks of the line before, from column 18, to give the arrow its own
  // blinking colour.
  WriteLineAt(f, 2, 18, 20, 0, "<---- ");
  AlarmTone(f);
  f.rt.ProgramEnd();
}

}  // namespace frame
