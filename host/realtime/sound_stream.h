#pragma once
// The speaker queue as samples. Sound events wait in a queue and are
// rendered a little ahead of the audio device, which takes samples from the
// front; so a long tune costs memory for half a second of samples, not for
// all of it. Pure and unlocked: the audio device's owner holds its lock
// around every call, and calls RenderAhead often enough (SecondsUntilRefill).
//
// After the last rendered sound the stream holds its fade-out as a tail. The
// tail is not counted as queued: a sound rendered before the tail is played
// replaces it and continues the wave without a break; once the device has
// reached the tail, the next sound starts after it from silence.

#include <cstdint>
#include <deque>
#include <vector>

#include "console/host.h"
#include "host/realtime/square_synth.h"

namespace host {

class SoundStream {
 public:
  static constexpr double kAheadSeconds = 0.5;

  explicit SoundStream(int sampleRateHz, double amplitude = SquareSynth::kDefaultAmplitude);

  int SampleRateHz() const { return synth_.SampleRateHz(); }

  // Appends a sound to the queue and renders ahead.
  void Queue(const console::SoundEvent& sound);

  // Renders queued sounds until kAheadSeconds lie ready for the device.
  void RenderAhead();

  // Seconds until RenderAhead is next needed to keep the device fed
  // (a large number while nothing waits to be rendered).
  double SecondsUntilRefill() const;

  // Copies the next count samples to out, silence where the stream has run dry.
  void Take(std::int16_t* out, int count);

  // Samples queued and not yet taken, without the fade-out tail.
  long long QueuedSamples() const;

  // Samples rendered and not yet taken, with the tail.
  long long RenderedSamples() const;

 private:
  void Render(const console::SoundEvent& sound);
  long long ReadyAhead() const;

  SquareSynth synth_;
  std::deque<console::SoundEvent> waiting_;
  double waitingSeconds_ = 0;
  std::vector<std::int16_t> samples_;
  std::size_t readIndex_ = 0;     // next sample to take
  std::size_t committedEnd_ = 0;  // end of the rendered sounds; the tail follows
};

}  // namespace host
