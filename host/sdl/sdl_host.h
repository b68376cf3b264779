#pragma once
// The window host: the screen memory drawn in an SDL2 window, keys from the
// keyboard, the clock from the time of day, the speaker on the audio device.

#include <SDL2/SDL.h>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/host.h"
#include "console/render.h"
#include "console/screen_memory.h"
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

class SdlHost : public console::Host {
 public:
  // Opens the window; throws WindowUnavailable when it cannot.
  explicit SdlHost(const WindowSettings& settings);
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Draws the screen when it differs from the one shown or its blink phase
  // is due; otherwise does nothing.
  void Present(const console::ScreenMemory& screen) override;
  // A key typed earlier, or waits for the next event or clock tick. Throws
  // RunEnd{0} when the window is closed.
  std::optional<std::string> PollKey() override;
  double TimeOfDaySeconds() override;
  // Keeps the window alive meanwhile; keys typed are kept for later polls.
  void Sleep(double seconds) override;
  void WaitNextTick() override;
  void QueueSound(const console::SoundEvent& sound) override;
  double SoundQueueSeconds() override;

  // Keeps the last screen shown until a key is pressed, the window is
  // closed or the seconds have passed.
  void Linger(double seconds);
  // The window has been closed (the run ends with status 0).
  bool Closed() const { return closed_; }
  // A key has been handed out since the screen last changed: the player has
  // answered what it shows.
  bool KeyTakenSinceScreenChanged() const { return keyTakenSinceChange_; }

  // The window's own pixels as last presented.
  console::Picture ReadWindow();
  // Where the picture is in the window now.
  FrameLayout Layout();
  // The blink phase the last frame was drawn in.
  bool ShownBlinkVisible() const { return shownBlinkVisible_; }
  // The number of frames drawn so far.
  long FramesDrawn() const { return framesDrawn_; }
  bool Muted() const;
  SdlAudio* Audio() { return audio_.get(); }

 private:
  using Clock = std::chrono::steady_clock;

  void OpenAudio();
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& key);
  void PushKey(std::string key);
  // Handles events and keeps the picture up to date until the deadline, or
  // until a key is waiting when stopAtKey.
  void WaitUntil(Clock::time_point deadline, bool stopAtKey);
  void RefreshIfDue();
  FrameLayout LayoutOn(const SDL_Surface& surface, const console::Picture& picture) const;
  // The window was destroyed by another program: the run ends as closed.
  [[noreturn]] void LoseWindow();
  void Draw(bool blinkVisible);
  bool BlinkVisibleNow() const;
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

  console::ScreenMemory shown_{};
  bool hasScreen_ = false;
  bool usesBlink_ = false;  // a blinking cell or the cursor is on the screen
  bool shownBlinkVisible_ = true;
  bool dirty_ = true;
  long framesDrawn_ = 0;
  Clock::time_point openedAt_;

  std::deque<std::string> keys_;
  bool keyTakenSinceChange_ = false;
  bool closed_ = false;
  bool windowLost_ = false;  // destroyed by another program
  std::optional<Clock::time_point> keyArrivedAt_;  // for benchTimings
};

}  // namespace host
