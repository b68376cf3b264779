/*
 * Plays queued sound events through an SDL device whose callback runs on a thread of its own. The
 * game's thread and that callback share the stream and the mute flag, so the game's thread changes
 * them only under the device lock. When no device opened there is no stream either, and each call
 * that would need one checks device_ first.
 */
#include "host/sdl/sdl_audio.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace host {

namespace {
constexpr int kWantedRateHz = 44100;
// 1024 samples are 23 ms: low latency, and the device wakes only about 43
// times a second.
constexpr int kWantedBufferSamples = 1024;
}  // namespace

SdlAudio::SdlAudio(bool muted) : muted_(muted) {
  SDL_AudioSpec wanted{};
  wanted.freq = kWantedRateHz;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kWantedBufferSamples;
  wanted.callback = &SdlAudio::Callback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // Only the rate may differ from the request; SDL converts the rest, so the callback can count on
  // mono 16-bit samples.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    openError_ = SDL_GetError();
    return;
  }
  stream_ = std::make_unique<SoundStream>(obtained.freq);
  bufferSamples_ = obtained.samples;
  // SDL opens a device paused. Starting it earlier would let the callback reach stream_ while it
  // is still null.
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  // Closing stops the callback before the members it uses are destroyed.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
  auto* audio = static_cast<SdlAudio*>(self);
  auto* samples = reinterpret_cast<std::int16_t*>(stream);
  const int count = bytes / static_cast<int>(sizeof(std::int16_t));
  audio->stream_->Take(samples, count);
  // Samples are taken even when muted, so the queue runs down at the same pace.
  if (audio->muted_) std::memset(stream, 0, static_cast<std::size_t>(bytes));
}

void SdlAudio::Queue(const console::SoundEvent& sound) {
  if (device_ == 0) {
    silentQueue_.Queue(sound.durationSeconds);
    return;
  }
  SDL_LockAudioDevice(device_);
  stream_->Queue(sound);
  SDL_UnlockAudioDevice(device_);
}

double SdlAudio::RenderAhead() {
  if (device_ == 0) return 1e9;
  SDL_LockAudioDevice(device_);
  stream_->RenderAhead();
  const double next = stream_->SecondsUntilRefill();
  SDL_UnlockAudioDevice(device_);
  return next;
}

double SdlAudio::QueueSeconds() {
  if (device_ == 0) {
    return silentQueue_.Seconds();
  }
  SDL_LockAudioDevice(device_);
  stream_->RenderAhead();
  const long long samples = stream_->QueuedSamples();
  SDL_UnlockAudioDevice(device_);
  // The cast keeps the fraction: 22050 samples at 44100 Hz give 0.5 seconds.
  return static_cast<double>(samples) / stream_->SampleRateHz();
}

void SdlAudio::SetMuted(bool muted) {
  if (device_ != 0) SDL_LockAudioDevice(device_);
  muted_ = muted;
  if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

bool SdlAudio::Muted() const { return muted_; }

}  // namespace host
