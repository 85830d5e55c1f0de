#pragma once
// The tones of the suite's signals as the headless speaker records them.
#include <vector>

#include "support/headless.h"

namespace headless {

// One 850 Hz tick: the forms' prompts.
inline const Tone kShortBeep{850, 1};

// The alarm: seven tones of one tick, 1260 and 1530 Hz by turns.
inline std::vector<Tone> Alarm() {
  return {{1260, 1}, {1530, 1}, {1260, 1}, {1530, 1}, {1260, 1}, {1530, 1}, {1260, 1}};
}

// Sounds one after another.
inline std::vector<Tone> Then(std::vector<Tone> a, const std::vector<Tone>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// `times` alarms one after another.
inline std::vector<Tone> Alarms(int times) {
  std::vector<Tone> all;
  for (int i = 0; i < times; ++i) all = Then(all, Alarm());
  return all;
}

// A review's delete: eight rising tones from 550 Hz in steps of 40, each for
// 150/f ticks (a single-precision quotient).
inline std::vector<Tone> DeleteChirp() {
  std::vector<Tone> tones;
  for (int hertz = 550; hertz <= 830; hertz += 40)
    tones.push_back({double(hertz), double(150.0f / float(hertz))});
  return tones;
}

}  // namespace headless
