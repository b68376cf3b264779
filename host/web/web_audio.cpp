#include "host/web/web_audio.h"

#include <algorithm>

#include "host/web/page_calls.h"

namespace host {

namespace {
// The first piece starts this far after the audio clock, so that it is not
// already late when the page schedules it.
constexpr double kStartMarginSeconds = 0.02;
// Pieces of at most 50 ms: a muted or ended sound stops within that.
constexpr double kPieceSeconds = 0.05;
constexpr double kIdle = 1e9;
// The audio clock must move within this while sound is due; a page resumes
// a suspended device in a few milliseconds.
constexpr double kStalledSeconds = 1.0;
}  // namespace

bool WebAudio::Started() {
  if (stream_) return true;
  if (lost_) return false;
  const int rate = page_audio_rate();
  if (rate <= 0) return false;
  stream_ = std::make_unique<SoundStream>(rate);
  return true;
}

void WebAudio::Queue(const console::SoundEvent& sound) {
  if (!Started()) {
    silentQueue_.Queue(sound.durationSeconds);
    return;
  }
  stream_->Queue(sound);
  Pump();
}

double WebAudio::QueueSeconds() {
  if (!stream_) {
    return silentQueue_.Seconds();
  }
  Pump();
  if (!stream_) return QueueSeconds();
  const double handedOver = std::max(0.0, committedEnd_ - page_audio_time());
  return handedOver + static_cast<double>(stream_->QueuedSamples()) / stream_->SampleRateHz();
}

double WebAudio::AudioTime() {
  const double time = page_audio_time();
  const auto now = std::chrono::steady_clock::now();
  if (time != lastAudioTime_) {
    lastAudioTime_ = time;
    audioTimeMovedAt_ = now;
  } else if (committedEnd_ > time &&
             std::chrono::duration<double>(now - audioTimeMovedAt_).count() > kStalledSeconds) {
    // What was still to play runs out by the clock instead.
    silentQueue_.Queue(committedEnd_ - time + static_cast<double>(stream_->QueuedSamples()) / stream_->SampleRateHz());
    stream_.reset();
    lost_ = true;
  }
  return time;
}

void WebAudio::Play(long long count) {
  piece_.resize(static_cast<std::size_t>(count));
  stream_->Take(piece_.data(), static_cast<int>(count));
  page_audio_play(piece_.data(), static_cast<int>(count), scheduledEnd_);
  scheduledEnd_ += static_cast<double>(count) / stream_->SampleRateHz();
}

double WebAudio::Pump() {
  if (!stream_) return kIdle;
  const double now = AudioTime();
  if (!stream_) return kIdle;
  const double rate = stream_->SampleRateHz();
  const double lead = page_audio_lead_seconds();
  stream_->RenderAhead();
  // After a gap the next sound starts afresh a little after now.
  if (scheduledEnd_ < now + kStartMarginSeconds / 2) scheduledEnd_ = committedEnd_ = now + kStartMarginSeconds;
  const long long pieceSamples = static_cast<long long>(kPieceSeconds * rate);
  while (scheduledEnd_ - now < lead && stream_->QueuedSamples() > 0) {
    Play(std::min(stream_->QueuedSamples(), pieceSamples));
    committedEnd_ = scheduledEnd_;
    stream_->RenderAhead();
  }
  // The fade-out after the last sound goes last, when the pieces before it
  // are about to run out; a sound queued before then continues the wave.
  if (stream_->QueuedSamples() == 0 && stream_->RenderedSamples() > 0 &&
      scheduledEnd_ - now < kStartMarginSeconds) {
    Play(stream_->RenderedSamples());
  }
  if (stream_->QueuedSamples() > 0) return std::max(0.001, scheduledEnd_ - now - lead / 2);
  if (stream_->RenderedSamples() > 0) return std::max(0.001, scheduledEnd_ - now - kStartMarginSeconds / 2);
  return kIdle;
}

}  // namespace host
