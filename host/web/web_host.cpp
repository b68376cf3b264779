#include "host/web/web_host.h"

#include <cstdint>

#include "console/errors.h"
#include "console/render.h"
#include "host/keyboard/pc_keys.h"
#include "host/realtime/tick_schedule.h"
#include "host/web/page_calls.h"

namespace host {

namespace {

WebHost* activeHost = nullptr;

}  // namespace

WebHost::WebHost() : RealtimeHost(false, false) { activeHost = this; }

WebHost::~WebHost() {
  if (activeHost == this) activeHost = nullptr;
}

WebHost* WebHost::Active() { return activeHost; }

bool WebHost::ShowFrame(const console::ScreenMemory& screen, bool blinkVisible) {
  console::RenderOptions options;
  options.blinkVisible = blinkVisible;
  options.noBlink = NoBlink();
  const console::Picture picture = console::RenderScreen(screen, options);
  rgba_.resize(picture.rgb.size() * 4);
  std::uint8_t* out = rgba_.data();
  for (const std::uint32_t pixel : picture.rgb) {
    *out++ = static_cast<std::uint8_t>(pixel >> 16);
    *out++ = static_cast<std::uint8_t>(pixel >> 8);
    *out++ = static_cast<std::uint8_t>(pixel);
    *out++ = 0xFF;
  }
  page_draw(rgba_.data(), picture.widthPx, picture.heightPx, console::BorderRgb(screen));
  return true;
}

void WebHost::EndRunIfAsked() const {
  if (newRunRequested_) throw console::RunEnd{0};
}

void WebHost::AwaitInput(Clock::time_point until) {
  EndRunIfAsked();
  // The page's events came in while the game last waited: nothing to take.
  const int waitMs = MillisecondsUntil(until);
  if (waitMs <= 0) return;
  page_wait(waitMs);
  EndRunIfAsked();
}

void WebHost::QueueSound(const console::SoundEvent& sound) { audio_.Queue(sound); }

double WebHost::SoundQueueSeconds() { return audio_.QueueSeconds(); }

DomKeyResult WebHost::KeyDown(const DomKeyPress& press) {
  DomKeyResult result = KeyOfDomPress(press);
  if (!result.key.empty()) Keys().Typed(result.key);
  return result;
}

void WebHost::Paste(std::string_view utf8) { Keys().Pasted(KeysOfPastedText(utf8)); }

void WebHost::RequestNewRun() { newRunRequested_ = true; }

void WebHost::ClearNewRunRequest() {
  newRunRequested_ = false;
  Keys().Clear();
}

void WebHost::WaitForNewRun(int status) {
  page_run_ended(status);
  try {
    for (;;) Sleep(3600);
  } catch (const console::RunEnd&) {
    // The page asked for the new run.
  }
}

}  // namespace host
