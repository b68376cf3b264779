#include "host/sdl/sound_stream.h"

#include <algorithm>
#include <cstring>

namespace host {

namespace {
// Played samples are dropped from the front once this many have gathered.
constexpr std::size_t kCompactSamples = 1 << 16;
}  // namespace

SoundStream::SoundStream(int sampleRateHz, double amplitude) : synth_(sampleRateHz, amplitude) {}

void SoundStream::Queue(const console::SoundEvent& sound) {
  if (readIndex_ <= committedEnd_) {
    // The tail has not started playing: the new sound takes its place.
    samples_.resize(committedEnd_);
  } else {
    // The device is in or past the tail: let it finish, then start afresh.
    synth_.Restart();
    committedEnd_ = samples_.size();
  }
  if (readIndex_ >= samples_.size()) {
    samples_.clear();
    readIndex_ = committedEnd_ = 0;
  } else if (readIndex_ >= kCompactSamples) {
    samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(readIndex_));
    committedEnd_ -= readIndex_;
    readIndex_ = 0;
  }
  synth_.Render(sound, samples_);
  committedEnd_ = samples_.size();
  synth_.RenderRelease(samples_);
}

void SoundStream::Take(std::int16_t* out, int count) {
  const std::size_t available = samples_.size() > readIndex_ ? samples_.size() - readIndex_ : 0;
  const std::size_t copied = std::min(available, static_cast<std::size_t>(std::max(0, count)));
  if (copied > 0) std::memcpy(out, samples_.data() + readIndex_, copied * sizeof(std::int16_t));
  std::fill(out + copied, out + std::max(0, count), std::int16_t{0});
  readIndex_ += copied;
  // Past the end the device plays silence; remember that time has passed.
  if (copied < static_cast<std::size_t>(std::max(0, count))) readIndex_ = samples_.size() + 1;
}

long long SoundStream::QueuedSamples() const {
  return committedEnd_ > readIndex_ ? static_cast<long long>(committedEnd_ - readIndex_) : 0;
}

}  // namespace host
