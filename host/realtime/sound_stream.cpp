#include "host/realtime/sound_stream.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "console/sound_queue_timing.h"

namespace host {

namespace {
// Played samples are dropped from the front once this many have gathered.
constexpr std::size_t kCompactSamples = 1 << 14;
// Long sounds are rendered in pieces of at most this length; the synth
// carries the wave across pieces, so they join without a seam.
constexpr double kPieceSeconds = 0.25;
}  // namespace

SoundStream::SoundStream(int sampleRateHz, double amplitude) : synth_(sampleRateHz, amplitude) {}

void SoundStream::Queue(const console::SoundEvent& sound) {
  double left = console::CleanLength(sound.durationSeconds);
  do {
    console::SoundEvent piece = sound;
    piece.durationSeconds = std::min(left, kPieceSeconds);
    waiting_.push_back(piece);
    waitingSeconds_ += piece.durationSeconds;
    left -= piece.durationSeconds;
  } while (left > 0);
  RenderAhead();
}

void SoundStream::RenderAhead() {
  const long long wanted = static_cast<long long>(kAheadSeconds * SampleRateHz());
  while (!waiting_.empty() && ReadyAhead() < wanted) {
    const console::SoundEvent sound = waiting_.front();
    waiting_.pop_front();
    waitingSeconds_ = waiting_.empty() ? 0.0 : std::max(0.0, waitingSeconds_ - sound.durationSeconds);
    Render(sound);
  }
}

double SoundStream::SecondsUntilRefill() const {
  if (waiting_.empty()) return 1e9;
  // Refill when half of the rendered lead has been played.
  const double lead = static_cast<double>(ReadyAhead()) / SampleRateHz();
  return std::max(0.0, lead - kAheadSeconds / 2);
}

void SoundStream::Render(const console::SoundEvent& sound) {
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
  const std::size_t wanted = static_cast<std::size_t>(std::max(0, count));
  const std::size_t available = samples_.size() > readIndex_ ? samples_.size() - readIndex_ : 0;
  const std::size_t copied = std::min(available, wanted);
  if (copied > 0) std::memcpy(out, samples_.data() + readIndex_, copied * sizeof(std::int16_t));
  std::fill(out + copied, out + wanted, std::int16_t{0});
  readIndex_ += copied;
  // Past the end the device plays silence; remember that it went past.
  if (copied < wanted) readIndex_ = samples_.size() + 1;
}

long long SoundStream::ReadyAhead() const {
  return committedEnd_ > readIndex_ ? static_cast<long long>(committedEnd_ - readIndex_) : 0;
}

long long SoundStream::QueuedSamples() const {
  return ReadyAhead() + std::llround(waitingSeconds_ * SampleRateHz());
}

long long SoundStream::RenderedSamples() const {
  return samples_.size() > readIndex_ ? static_cast<long long>(samples_.size() - readIndex_) : 0;
}

}  // namespace host
