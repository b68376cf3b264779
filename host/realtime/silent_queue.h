#pragma once
// The sound queue of a speaker without an audio device (or of a host without
// sound): nothing sounds, but the queue still runs out in real time, so the
// game's pacing stays the same.

#include "console/sound_queue_timing.h"

namespace host {

class SilentQueue {
 public:
  // Gives the seconds from now until the sound starts.
  double Queue(double durationSeconds);
  // Seconds until the queue has played out.
  double Seconds() const;

 private:
  console::SoundQueueTiming timing_;
};

}  // namespace host
