#include "host/web/web_host.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "console/errors.h"
#include "console/render.h"
#include "host/keyboard/pc_keys.h"
#include "host/realtime/tick_schedule.h"
#include "host/realtime/time_of_day.h"
#include "host/web/page_calls.h"

namespace host {

namespace {

WebHost* activeHost = nullptr;

double Milliseconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

}  // namespace

WebHost::WebHost() : openedAt_(Clock::now()) { activeHost = this; }

WebHost::~WebHost() {
  if (activeHost == this) activeHost = nullptr;
}

WebHost* WebHost::Active() { return activeHost; }

void WebHost::Present(const console::ScreenMemory& screen) {
  if (!hasScreen_ || screen != shown_) {
    shown_ = screen;
    hasScreen_ = true;
    usesBlink_ = console::ChangesWithBlink(shown_, noBlink_);
    dirty_ = true;
  }
  RefreshIfDue();
}

void WebHost::RefreshIfDue() {
  if (!hasScreen_) return;
  const bool visible = BlinkVisibleNow();
  if (usesBlink_ && visible != shownBlinkVisible_) dirty_ = true;
  if (dirty_) Draw(visible);
}

bool WebHost::BlinkVisibleNow() const {
  return BlinkVisibleAt(std::chrono::duration<double>(Clock::now() - openedAt_).count());
}

void WebHost::Draw(bool blinkVisible) {
  console::RenderOptions options;
  options.blinkVisible = blinkVisible;
  options.noBlink = noBlink_;
  const console::Picture picture = console::RenderScreen(shown_, options);
  rgba_.resize(picture.rgb.size() * 4);
  std::uint8_t* out = rgba_.data();
  for (const std::uint32_t pixel : picture.rgb) {
    *out++ = static_cast<std::uint8_t>(pixel >> 16);
    *out++ = static_cast<std::uint8_t>(pixel >> 8);
    *out++ = static_cast<std::uint8_t>(pixel);
    *out++ = 0xFF;
  }
  page_draw(rgba_.data(), picture.widthPx, picture.heightPx, console::BorderRgb(shown_));
  shownBlinkVisible_ = blinkVisible;
  dirty_ = false;
}

void WebHost::WaitUntil(Clock::time_point deadline, bool stopAtKey) {
  for (;;) {
    if (newRunRequested_) throw console::RunEnd{0};
    RefreshIfDue();
    if (stopAtKey && !keys_.empty()) return;
    const Clock::time_point now = Clock::now();
    if (now >= deadline) return;
    Clock::time_point wakeAt = std::min(deadline, now + SecondsAsDuration(std::min(audio_.Pump(), 3600.0)));
    if (hasScreen_ && usesBlink_) {
      const double sinceOpened = std::chrono::duration<double>(now - openedAt_).count();
      wakeAt = std::min(wakeAt, now + SecondsAsDuration(SecondsToNextBlinkChange(sinceOpened)));
    }
    // Rounded up, so the wait ends just after the moment and never spins.
    page_wait(std::max(1.0, std::ceil(Milliseconds(wakeAt - now))));
  }
}

std::optional<std::string> WebHost::PollKey() {
  if (keys_.empty()) WaitUntil(Clock::now() + SecondsAsDuration(SecondsToNextTick(TimeOfDaySeconds())), true);
  if (keys_.empty()) return std::nullopt;
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

double WebHost::TimeOfDaySeconds() { return LocalTimeOfDaySeconds(); }

void WebHost::Sleep(double seconds) {
  const double wait = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
  WaitUntil(Clock::now() + SecondsAsDuration(wait), false);
}

void WebHost::WaitNextTick() { Sleep(SecondsToNextTick(TimeOfDaySeconds())); }

void WebHost::QueueSound(const console::SoundEvent& sound) { audio_.Queue(sound); }

double WebHost::SoundQueueSeconds() { return audio_.QueueSeconds(); }

DomKeyResult WebHost::KeyDown(const DomKeyPress& press) {
  DomKeyResult result = KeyOfDomPress(press);
  if (!result.key.empty() && keys_.size() < kKeyBufferSize) keys_.push_back(result.key);
  return result;
}

void WebHost::SetNoBlink(bool noBlink) {
  if (noBlink == noBlink_) return;
  noBlink_ = noBlink;
  if (hasScreen_) usesBlink_ = console::ChangesWithBlink(shown_, noBlink_);
  dirty_ = true;
}

void WebHost::RequestNewRun() { newRunRequested_ = true; }

void WebHost::WaitForNewRun(int status) {
  page_run_ended(status);
  try {
    for (;;) WaitUntil(Clock::now() + SecondsAsDuration(3600), false);
  } catch (const console::RunEnd&) {
    // The page asked for the new run.
  }
}

}  // namespace host
