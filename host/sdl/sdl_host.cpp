#include "host/sdl/sdl_host.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "console/errors.h"
#include "console/sound_queue_timing.h"
#include "host/keyboard/pc_keys.h"
#include "host/realtime/tick_schedule.h"
#include "host/sdl/key_mapping.h"
#include "host/sdl/window_icon.h"
#include "host/sdl/x11_window.h"

#include <fcntl.h>
#include <unistd.h>
#include <cstring>

namespace host {

namespace {

constexpr int kComfortableWidthPx = 960;
constexpr int kComfortableHeightPx = 720;
constexpr int kMinimumWidthPx = 320;
constexpr int kMinimumHeightPx = 240;
constexpr const char* kNoDisplay = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";

// The game scales its own frames and draws them straight into the window's
// pixels. Without a GPU, SDL would back those pixels with a software OpenGL
// (tens of megabytes and a thread per core) to show a few frames a second,
// so where the video driver has pixels of its own (X11) they are used as
// they are. SDL_FRAMEBUFFER_ACCELERATION in the environment still decides.
void ChoosePlainFramebuffer() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return;
  const std::string name = driver;
  if (name == "x11" || name == "offscreen" || name == "dummy") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

bool Set(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// Without a display SDL falls back to drivers that show nothing, and the game
// would run unseen for ever. A driver asked for by name is taken as it is.
bool NoDisplay() { return !Set("SDL_VIDEODRIVER") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY"); }

bool ShowsNothing(const char* driver) {
  if (Set("SDL_VIDEODRIVER")) return false;
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// While it is alive, standard error goes nowhere: the audio library of the
// system writes its own lines there when it finds no sound card.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) ::close(nowhere);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

long long EpochMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

}  // namespace

SdlHost::SdlHost(const WindowSettings& settings)
    : RealtimeHost(false, settings.noBlink), settings_(settings), startMuted_(settings.mute) {
  SDL_SetHint(SDL_HINT_APP_NAME, "Quizzardly");
  if (NoDisplay()) throw WindowUnavailable(kNoDisplay);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw WindowUnavailable(SDL_GetError());
  if (ShowsNothing(SDL_GetCurrentVideoDriver())) {
    SDL_Quit();
    throw WindowUnavailable(kNoDisplay);
  }
  ChoosePlainFramebuffer();

  int widthPx = kComfortableWidthPx;
  int heightPx = kComfortableHeightPx;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    // Smaller desktops get a smaller window of the same shape, leaving room
    // for the title bar.
    const double fit = std::min({1.0, usable.w / static_cast<double>(kComfortableWidthPx),
                                 (usable.h - 48) / static_cast<double>(kComfortableHeightPx)});
    widthPx = std::max(kMinimumWidthPx, static_cast<int>(kComfortableWidthPx * fit));
    heightPx = std::max(kMinimumHeightPx, static_cast<int>(kComfortableHeightPx * fit));
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (settings_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Quizzardly", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, widthPx, heightPx, flags);
  SDL_Surface* surface = window_ ? SDL_GetWindowSurface(window_) : nullptr;
  if (!surface) {
    const std::string reason = SDL_GetError();
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
    throw WindowUnavailable(reason);
  }
  SDL_SetWindowMinimumSize(window_, kMinimumWidthPx, kMinimumHeightPx);
  WatchWindow(window_);
  console::Picture icon = WindowIcon();
  if (SDL_Surface* iconSurface = SDL_CreateRGBSurfaceWithFormatFrom(
          icon.rgb.data(), icon.widthPx, icon.heightPx, 32, icon.widthPx * 4, SDL_PIXELFORMAT_RGB888)) {
    SDL_SetWindowIcon(window_, iconSurface);
    SDL_FreeSurface(iconSurface);
  }
  if (settings_.fullscreen) SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  SDL_UpdateWindowSurface(window_);
  UpdateTitle();
  if (settings_.benchTimings) std::fprintf(stderr, "bench window-open-epoch-us %lld\n", EpochMicroseconds());
}

SdlHost::~SdlHost() {
  audio_.reset();
  // A window destroyed by another program is let go as it is: taking it down
  // through SDL sends requests on it, whose errors would reach the display
  // library's own handler once SDL restores it, and that ends the program.
  if (windowLost_) return;
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlHost::OpenAudio() {
  if (audioInitialised_) return;
  audioInitialised_ = true;
  {
    const QuietStandardError quiet;
    SDL_InitSubSystem(SDL_INIT_AUDIO);  // on failure the device does not open and the game is silent
    audio_ = std::make_unique<SdlAudio>(startMuted_);
  }
  // Nothing to play on: let go of the audio drivers and their threads, and
  // say so once.
  if (!audio_->DeviceOpen()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::fprintf(stderr, "quizzardly: no sound device (%s); playing without sound\n", audio_->OpenError().c_str());
  }
}

FrameLayout SdlHost::LayoutOn(const SDL_Surface& surface, const console::Picture& picture) const {
  // The window may be smaller than the surface SDL gives it (a switch to full
  // screen that no window manager carried out): the picture fits the window.
  int widthPx = surface.w;
  int heightPx = surface.h;
  RealWindowSize(window_, widthPx, heightPx);
  return LayoutFrame(std::min(widthPx, surface.w), std::min(heightPx, surface.h), picture.widthPx, picture.heightPx);
}

bool SdlHost::ShowFrame(const console::ScreenMemory& screen, bool blinkVisible) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);  // made anew after a resize
  if (!surface || surface->w <= 0 || surface->h <= 0) return false;  // drawn again when shown
  console::RenderOptions options;
  options.blinkVisible = blinkVisible;
  options.noBlink = settings_.noBlink;
  const console::Picture picture = console::RenderScreen(screen, options);
  const FrameLayout layout = LayoutOn(*surface, picture);
  const std::uint32_t borderRgb = console::BorderRgb(screen);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  if (surface->format->format == SDL_PIXELFORMAT_RGB888) {
    scaler_.Draw(picture, layout, borderRgb, static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4);
  } else {
    convertBuffer_.resize(static_cast<std::size_t>(surface->w) * surface->h);
    scaler_.Draw(picture, layout, borderRgb, convertBuffer_.data(), surface->w);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGB888, convertBuffer_.data(), surface->w * 4,
                      surface->format->format, surface->pixels, surface->pitch);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(window_);
  ++framesDrawn_;
  if (settings_.benchTimings) {
    if (framesDrawn_ == 1) std::fprintf(stderr, "bench first-frame-epoch-us %lld\n", EpochMicroseconds());
    if (keyArrivedAt_) {
      const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - *keyArrivedAt_);
      std::fprintf(stderr, "bench key-to-frame-us %lld\n", static_cast<long long>(took.count()));
      keyArrivedAt_.reset();
    }
  }
  // The audio device opens once the first frame is up, so it does not delay it.
  if (framesDrawn_ == 1) OpenAudio();
  return true;
}

console::Picture SdlHost::ReadWindow() {
  console::Picture picture;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return picture;
  picture.widthPx = surface->w;
  picture.heightPx = surface->h;
  picture.rgb.assign(static_cast<std::size_t>(picture.widthPx) * picture.heightPx, 0);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return {};
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGB888, picture.rgb.data(), picture.widthPx * 4);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  for (std::uint32_t& pixel : picture.rgb) pixel &= 0xFFFFFF;
  return picture;
}

FrameLayout SdlHost::Layout() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  const console::Picture picture = console::RenderScreen(Shown());
  if (!surface) return LayoutFrame(0, 0, picture.widthPx, picture.heightPx);
  return LayoutOn(*surface, picture);
}

void SdlHost::Handle(const SDL_Event& event) {
  // A window destroyed by another program ends the run as a closed one.
  if (WindowDestroyed(event)) LoseWindow();
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      throw console::RunEnd{0};
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          closed_ = true;
          throw console::RunEnd{0};
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          Redraw();
          break;
        default: break;
      }
      break;
    case SDL_KEYDOWN: HandleKey(event.key); break;
    case SDL_TEXTINPUT:
      // Text committed at once (an input method's) arrives as one burst.
      KeysArrived(KeysOfText(event.text.text));
      break;
    default: break;
  }
}

void SdlHost::LoseWindow() {
  closed_ = true;
  windowLost_ = true;
  throw console::RunEnd{0};
}

void SdlHost::HandleKey(const SDL_KeyboardEvent& key) {
  switch (ShortcutOf(key.keysym)) {
    case WindowShortcut::ToggleFullscreen:
      if (!key.repeat) ToggleFullscreen();
      return;
    case WindowShortcut::ToggleMute:
      if (!key.repeat) ToggleMute();
      return;
    case WindowShortcut::None: break;
  }
  std::string game = KeyOfPress(key.keysym);
  if (!game.empty()) KeysArrived({std::move(game)});
}

void SdlHost::KeysArrived(std::vector<std::string> keys) {
  if (keys.empty()) return;
  Keys().Arrived(std::move(keys));
  if (settings_.benchTimings && !keyArrivedAt_) keyArrivedAt_ = Clock::now();
}

void SdlHost::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowCursor(full ? SDL_ENABLE : SDL_DISABLE);
  Redraw();
}

void SdlHost::ToggleMute() {
  startMuted_ = !Muted();
  if (audio_) audio_->SetMuted(startMuted_);
  UpdateTitle();
}

bool SdlHost::Muted() const { return audio_ ? audio_->Muted() : startMuted_; }

void SdlHost::UpdateTitle() { SDL_SetWindowTitle(window_, Muted() ? "Quizzardly (sound off)" : "Quizzardly"); }

void SdlHost::AwaitInput(Clock::time_point until) {
  SDL_Event event;
  bool arrived = false;
  while (SDL_PollEvent(&event)) {
    Handle(event);
    arrived = true;
  }
  if (WindowGoneSinceLastAsked()) LoseWindow();
  if (arrived) return;
  const int waitMs = MillisecondsUntil(until);
  if (waitMs > 0 && SDL_WaitEventTimeout(&event, waitMs)) Handle(event);
}

double SdlHost::FeedAudio() { return audio_ ? audio_->RenderAhead() : kForeverSeconds; }

void SdlHost::QueueSound(const console::SoundEvent& sound) {
  OpenAudio();
  audio_->Queue(sound);
}

double SdlHost::SoundQueueSeconds() { return audio_ ? audio_->QueueSeconds() : 0.0; }

}  // namespace host
