#pragma once
// The speaker queue as samples: sound events are rendered the moment they
// are queued, and the audio device takes samples from the front. Pure and
// unlocked: the audio device's owner holds its lock around every call.
//
// After the last queued tone the stream holds its fade-out as a tail. The
// tail is not counted as queued: a tone queued before the tail is played
// replaces it and continues the wave without a break; once the device has
// reached the tail, the next tone starts after it from silence.

#include <cstdint>
#include <vector>

#include "console/host.h"
#include "host/sdl/square_synth.h"

namespace host {

class SoundStream {
 public:
  explicit SoundStream(int sampleRateHz, double amplitude = SquareSynth::kDefaultAmplitude);

  int SampleRateHz() const { return synth_.SampleRateHz(); }

  void Queue(const console::SoundEvent& sound);

  // Copies the next count samples to out, silence where the stream has run dry.
  void Take(std::int16_t* out, int count);

  // Samples queued and not yet taken, without the fade-out tail.
  long long QueuedSamples() const;

 private:
  SquareSynth synth_;
  std::vector<std::int16_t> samples_;
  std::size_t readIndex_ = 0;     // next sample to take
  std::size_t committedEnd_ = 0;  // end of the queued sounds; the tail follows
};

}  // namespace host
