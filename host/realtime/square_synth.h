#pragma once
// The speaker as a pure generator: a band-limited square wave rendered into
// 16-bit samples, one sound event after another. The phase runs on from one
// tone to the next, so equal notes join without a seam; a tone that starts
// from silence, or falls silent, fades in or out over a millisecond instead
// of clicking.

#include <cstdint>
#include <vector>

#include "console/host.h"

namespace host {

class SquareSynth {
 public:
  // A quiet level: a PC speaker's full square wave is shrill in headphones.
  static constexpr double kDefaultAmplitude = 0.12;  // of full scale
  static constexpr double kFadeSeconds = 0.001;

  explicit SquareSynth(int sampleRateHz, double amplitude = kDefaultAmplitude);

  int SampleRateHz() const { return sampleRateHz_; }

  // Appends the samples of this sound after everything rendered before. A
  // rest, a frequency of 0 or one the sample rate cannot carry is silence.
  // Lengths add up exactly: the rounding of one event is carried to the next.
  void Render(const console::SoundEvent& sound, std::vector<std::int16_t>& out);

  // Appends the fade that ends the tone sounding now, as a rest would, without
  // changing what the next Render continues from. Nothing when silent.
  void RenderRelease(std::vector<std::int16_t>& out) const;

  // Forgets the sound in progress: the next tone starts from silence.
  void Restart();

 private:
  void RenderSpan(double frequencyHz, long sampleCount, std::vector<std::int16_t>& out);

  int sampleRateHz_;
  double amplitude_;
  double fadeStep_;             // envelope change per sample
  double phase_ = 0;            // 0-1 within the cycle
  double level_ = 0;            // envelope 0-1
  double soundingHz_ = 0;       // the last tone's frequency while it fades
  double exactSamples_ = 0;     // the exact length of everything rendered
  long long renderedSamples_ = 0;
};

}  // namespace host
