#include "runtime/terminal/tone.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace runtime::terminal {
namespace {

// The sound library reports its failures on standard error, which is the
// screen: they are kept quiet, and a failure shows only as the bell.
void QuietErrors(const char*, int, const char*, int, const char*, ...) {}

constexpr short kAmplitude = 6000;
constexpr unsigned kLatencyMicroseconds = 60000;

}  // namespace

Speaker::Speaker(std::string device) : device_(std::move(device)) {}

Speaker::~Speaker() { Close(); }

bool Speaker::Open() {
  if (pcm_) return true;
  if (failed_) return false;
  snd_lib_error_set_handler(QuietErrors);
  snd_pcm_t* pcm = nullptr;
  // Opened without waiting for a device that is busy; written blocking.
  if (snd_pcm_open(&pcm, device_.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    failed_ = true;
    return false;
  }
  snd_pcm_uframes_t buffer = 0, period = 0;
  snd_pcm_sw_params_t* sw = nullptr;
  bool ok = snd_pcm_nonblock(pcm, 0) == 0 &&
            snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, rate_, 1,
                               kLatencyMicroseconds) == 0 &&
            snd_pcm_get_params(pcm, &buffer, &period) == 0 && period > 0;
  if (ok) {
    // Start playing with the first period, not once the whole buffer is
    // full: a short tone must sound at once.
    ok = snd_pcm_sw_params_malloc(&sw) == 0 && snd_pcm_sw_params_current(pcm, sw) == 0 &&
         snd_pcm_sw_params_set_start_threshold(pcm, sw, period) == 0 &&
         snd_pcm_sw_params(pcm, sw) == 0;
    if (sw) snd_pcm_sw_params_free(sw);
  }
  if (!ok) {
    snd_pcm_close(pcm);
    failed_ = true;
    return false;
  }
  pcm_ = pcm;
  chunk_ = period;
  samples_.assign(chunk_, 0);
  return true;
}

void Speaker::Close() {
  if (!pcm_) return;
  snd_pcm_drop(pcm_);
  snd_pcm_close(pcm_);
  pcm_ = nullptr;
}

bool Speaker::Play(double hertz, double seconds, const std::function<void()>& checkpoint) {
  if (!Open()) return false;
  if (!(seconds > 0)) return true;
  const double step = (hertz > 0 && std::isfinite(hertz)) ? hertz / rate_ : 0;
  const bool audible = step > 0 && step < 0.5;  // beyond half the rate: silence
  auto frames = static_cast<unsigned long>(std::llround(std::min(seconds, 3600.0) * rate_));
  while (frames > 0) {
    checkpoint();
    const unsigned long count = std::min(frames, chunk_);
    for (unsigned long i = 0; i < count; ++i) {
      samples_[i] = audible ? (phase_ < 0.5 ? kAmplitude : static_cast<short>(-kAmplitude)) : 0;
      phase_ += step;
      if (phase_ >= 1) phase_ -= 1;
    }
    unsigned long done = 0;
    int retries = 0;
    while (done < count) {
      const snd_pcm_sframes_t n = snd_pcm_writei(pcm_, samples_.data() + done, count - done);
      if (n >= 0) {
        done += static_cast<unsigned long>(n);
        continue;
      }
      if (n == -EINTR) {  // a signal: it may be one that ends the program
        checkpoint();
        continue;
      }
      // An underrun (the stream ran dry since the last tone) or a suspend:
      // set the stream up again and go on.
      if (++retries > 3 || snd_pcm_recover(pcm_, static_cast<int>(n), 1) < 0) {
        Close();
        failed_ = true;
        return false;
      }
    }
    frames -= count;
  }
  return true;
}

}  // namespace runtime::terminal
