#pragma once
// What every screen of a program shares: the run-time services, the clock
// line's text and the backdrop colour of the form screens.
#include <string>

#include "runtime/runtime.h"

namespace frame {

struct Frame {
  runtime::Runtime& rt;
  int BackdropColour = 4;  // 4 red for asset programs, 1 blue for liability programs
  // The clock line's text: the hour (" 1:" to "12:"), two minute digits and
  // " AM" or " PM"; empty until RefreshClock first runs.
  std::string ClockText;
};

// A place on the screen, (row, column) counted from 1.
struct Position {
  int row = 0;
  int column = 0;
};

// Colours by palette number: foreground 0 to 15 (16 added blinks) on
// background 0 to 7.
struct Ink {
  int foreground = 7;
  int background = 0;
};
inline constexpr Ink kRedOnBlack{4, 0};
inline constexpr Ink kWhiteOnBlack{7, 0};
inline constexpr Ink kBrightOnBlack{15, 0};
inline constexpr Ink kBlinkingBrightOnBlack{31, 0};
inline constexpr Ink kYellowOnBlack{14, 0};
inline constexpr Ink kBlinkingRedOnBlack{20, 0};
inline constexpr Ink kBlackOnWhite{0, 7};
inline constexpr Ink kRedOnWhite{4, 7};
inline constexpr Ink kBlinkingRedOnWhite{20, 7};
inline constexpr Ink kBlinkingBlackOnWhite{16, 7};

// Writes at (row, column) in the colours given, with or without a line end.
void WriteAt(Frame& f, int row, int column, int foreground, int background, std::string_view text);
void WriteLineAt(Frame& f, int row, int column, int foreground, int background,
                 std::string_view text);
void WriteLineAt(Frame& f, Position at, Ink ink, std::string_view text);
// Writes `text` with a line end, the characters that occur in `marked` in
// `markInk` and the others in `ink`: a prompt whose "=" stand out, a label
// whose "=" do.
void WriteMarked(Frame& f, Position at, Ink ink, Ink markInk, std::string_view text,
                 std::string_view marked = "=");
// A prompt on row 22 from column 10 in black on white, each "=" in red.
void Prompt(Frame& f, std::string_view text);

inline std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// Upper-cases letters a to z only, as the prompts compare keys.
std::string UpperCase(std::string text);

// Waits for a key: polls until one comes.
std::string WaitKey(Frame& f);

// Updates the clock line at (5, 65) from the time of day, the cursor and the
// colours of the interrupted step put back afterwards.
void RefreshClock(Frame& f);
// One 850 Hz tone of one clock tick.
void ShortBeep(Frame& f);
// Seven tones of one clock tick, 1260 and 1530 Hz in turn.
void AlarmTone(Frame& f);
// Eight rising tones, 550 to 830 Hz, each of 150/f clock ticks: a record
// dropped.
void DeleteChirp(Frame& f);

// The clock text for a time of day as hh:mm:ss.
std::string ClockTextFor(const std::string& timeOfDay);

// The error screen over whatever the screen holds, its tones, and the end.
[[noreturn]] void ErrorScreen(Frame& f, int number);

}  // namespace frame
