#pragma once
// The speaker: a square wave through the sound system.
#include <functional>
#include <string>
#include <vector>

struct _snd_pcm;

namespace runtime::terminal {

class Speaker {
 public:
  // `device` is the sound system's playback device ("default" for the
  // user's); it is opened at the first tone and kept open.
  explicit Speaker(std::string device);
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // Queues a square wave of `hertz` for `seconds` and returns once the last
  // of it is queued, which may be before it has sounded. `checkpoint` runs
  // while it waits for room and may throw to stop. False when no device can
  // be opened or the device failed: then nothing sounds.
  bool Play(double hertz, double seconds, const std::function<void()>& checkpoint);

  // Lets go of the device; the next tone opens it again.
  void Close();

 private:
  bool Open();

  std::string device_;
  _snd_pcm* pcm_ = nullptr;
  bool failed_ = false;  // the device could not be opened: not tried again
  unsigned rate_ = 44100;
  unsigned long chunk_ = 512;  // frames written at a time
  double phase_ = 0;           // of the wave, kept from one tone to the next
  std::vector<short> samples_;
};

}  // namespace runtime::terminal
