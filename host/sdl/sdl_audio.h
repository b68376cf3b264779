#pragma once
// The speaker on an SDL audio device: sound events are rendered by the
// SoundStream on the game's thread, a little ahead of the device, and the
// device's callback only copies the samples out. Without an audio device the game plays silently and the
// queue still runs out in real time, so pacing stays the same.

#include <SDL2/SDL_audio.h>

#include <memory>
#include <string>

#include "console/host.h"
#include "host/realtime/silent_queue.h"
#include "host/realtime/sound_stream.h"

namespace host {

class SdlAudio {
 public:
  // Opens the default device; on failure the speaker is silent (OpenError()
  // tells why). The audio subsystem must be initialised by the caller.
  explicit SdlAudio(bool muted);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void Queue(const console::SoundEvent& sound);
  // Seconds until everything queued has been handed to the device.
  double QueueSeconds();
  // Renders the queue ahead of the device; returns the seconds until the
  // next call is due (a large number while nothing waits).
  double RenderAhead();

  void SetMuted(bool muted);
  bool Muted() const;
  bool DeviceOpen() const { return device_ != 0; }
  const std::string& OpenError() const { return openError_; }
  // The device's sample rate and buffer length, 0 when no device is open.
  int SampleRateHz() const { return stream_ ? stream_->SampleRateHz() : 0; }
  int BufferSamples() const { return bufferSamples_; }

 private:
  static void Callback(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  std::unique_ptr<SoundStream> stream_;
  int bufferSamples_ = 0;
  bool muted_;  // read by the callback under the device lock
  std::string openError_;
  // Without a device: when the queue would have played out.
  SilentQueue silentQueue_;
};

}  // namespace host
