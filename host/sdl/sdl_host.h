#pragma once
// The window host: the screen memory drawn in an SDL2 window, keys from the
// keyboard, the speaker on the audio device; a driver under the shared
// real-time host, which keeps the clock, the keys and the frame gate.

#include <SDL2/SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/host.h"
#include "console/render.h"
#include "console/screen_memory.h"
#include "host/realtime/realtime_host.h"
#include "host/sdl/frame_scaler.h"
#include "host/sdl/sdl_audio.h"

namespace host {

struct WindowSettings {
  bool fullscreen = false;
  bool mute = false;
  bool noBlink = false;  // bright backgrounds instead of blinking text
  // Print timings to standard error for the benchmarks: the time of the
  // first frame and how long each key took to reach the screen.
  bool benchTimings = false;
};

// No window could be opened (no display, no video driver).
class WindowUnavailable : public std::runtime_error {
 public:
  explicit WindowUnavailable(const std::string& reason) : std::runtime_error(reason) {}
};

class SdlHost : public RealtimeHost {
 public:
  // Opens the window; throws WindowUnavailable when it cannot.
  explicit SdlHost(const WindowSettings& settings);
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  void QueueSound(const console::SoundEvent& sound) override;
  double SoundQueueSeconds() override;

  // The window has been closed (the run ends with status 0).
  bool Closed() const { return closed_; }

  // The window's own pixels as last presented.
  console::Picture ReadWindow();
  // Where the picture is in the window now.
  FrameLayout Layout();
  // The blink phase the last frame was drawn in.
  using RealtimeHost::ShownBlinkVisible;
  // The number of frames drawn so far.
  long FramesDrawn() const { return framesDrawn_; }
  bool Muted() const;
  SdlAudio* Audio() { return audio_.get(); }

 private:
  // The driver: draws the window's frame, waits for its events (a closed
  // window throws RunEnd{0}), keeps the audio device fed.
  bool ShowFrame(const console::ScreenMemory& screen, bool blinkVisible) override;
  void AwaitInput(Clock::time_point until) override;
  double FeedAudio() override;
  bool EndedFromOutside() const override { return closed_; }

  void OpenAudio();
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& key);
  void KeysArrived(std::vector<std::string> keys);
  FrameLayout LayoutOn(const SDL_Surface& surface, const console::Picture& picture) const;
  // The window was destroyed by another program: the run ends as closed.
  [[noreturn]] void LoseWindow();
  void ToggleFullscreen();
  void ToggleMute();
  void UpdateTitle();

  WindowSettings settings_;
  SDL_Window* window_ = nullptr;
  FrameScaler scaler_;
  std::vector<std::uint32_t> convertBuffer_;  // for windows whose pixels are not 0xRRGGBB
  bool audioInitialised_ = false;
  bool startMuted_;
  std::unique_ptr<SdlAudio> audio_;

  long framesDrawn_ = 0;
  bool closed_ = false;
  bool windowLost_ = false;  // destroyed by another program
  std::optional<Clock::time_point> keyArrivedAt_;  // for benchTimings
};

}  // namespace host
