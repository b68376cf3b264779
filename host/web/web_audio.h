#pragma once
// The speaker on WebAudio: the sound queue is rendered by the window's
// SoundStream and handed to the page in short pieces, each scheduled on the
// audio clock right after the one before, so the wave runs on without a
// seam. Until the player's first key or click has started the sound the
// speaker is silent and the queue runs out by the clock, so pacing stays
// the same.

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "console/host.h"
#include "host/realtime/silent_queue.h"
#include "host/realtime/sound_stream.h"

namespace host {

class WebAudio {
 public:
  void Queue(const console::SoundEvent& sound);
  // Seconds until everything queued has played.
  double QueueSeconds();
  // Hands the page what is due; returns the seconds until the next call is
  // due (a large number while nothing waits).
  double Pump();

 private:
  bool Started();
  void Play(long long count);
  // The audio clock now; notices when it stands still while sound is due.
  double AudioTime();

  std::unique_ptr<SoundStream> stream_;
  std::vector<std::int16_t> piece_;
  double scheduledEnd_ = 0;         // audio clock time where the pieces handed over end
  double committedEnd_ = 0;         // the same without the fade-out tail
  SilentQueue silentQueue_;
  bool lost_ = false;  // the audio clock stopped: silent from then on
  double lastAudioTime_ = -1;
  std::chrono::steady_clock::time_point audioTimeMovedAt_{};
};

}  // namespace host
