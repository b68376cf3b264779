#include "host/realtime/square_synth.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// The polynomial band-limited step: the correction that rounds off a jump of
// the naive square wave at phase 0 so it does not alias.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

SquareSynth::SquareSynth(int sampleRateHz, double amplitude)
    : sampleRateHz_(sampleRateHz),
      amplitude_(amplitude),
      fadeStep_(1.0 / std::max(1.0, kFadeSeconds * sampleRateHz)) {}

void SquareSynth::Render(const console::SoundEvent& sound, std::vector<std::int16_t>& out) {
  exactSamples_ += std::max(0.0, sound.durationSeconds) * sampleRateHz_;
  const long long end = std::llround(exactSamples_);
  const long count = static_cast<long>(std::max(0LL, end - renderedSamples_));
  renderedSamples_ += count;
  const bool audible = sound.kind != console::SoundKind::Rest && sound.frequencyHz > 0 &&
                       sound.frequencyHz < sampleRateHz_ / 2.0;
  RenderSpan(audible ? sound.frequencyHz : 0.0, count, out);
}

void SquareSynth::RenderRelease(std::vector<std::int16_t>& out) const {
  if (level_ <= 0) return;
  SquareSynth tail = *this;
  tail.RenderSpan(0.0, static_cast<long>(std::ceil(level_ / fadeStep_)), out);
}

void SquareSynth::Restart() {
  phase_ = 0;
  level_ = 0;
  soundingHz_ = 0;
}

void SquareSynth::RenderSpan(double frequencyHz, long sampleCount, std::vector<std::int16_t>& out) {
  const double target = frequencyHz > 0 ? 1.0 : 0.0;
  if (frequencyHz > 0) soundingHz_ = frequencyHz;
  const double scale = amplitude_ * 32767.0;
  out.reserve(out.size() + sampleCount);
  for (long i = 0; i < sampleCount; ++i) {
    if (level_ < target) {
      level_ = std::min(target, level_ + fadeStep_);
    } else if (level_ > target) {
      level_ = std::max(target, level_ - fadeStep_);
    }
    if (level_ <= 0) {
      // Silent: the next tone starts a fresh cycle.
      phase_ = 0;
      soundingHz_ = 0;
      out.push_back(0);
      continue;
    }
    const double dt = soundingHz_ / sampleRateHz_;
    double value = phase_ < 0.5 ? 1.0 : -1.0;
    value += PolyBlep(phase_, dt);
    value -= PolyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
    out.push_back(static_cast<std::int16_t>(std::lround(value * level_ * scale)));
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
  }
}

}  // namespace host
