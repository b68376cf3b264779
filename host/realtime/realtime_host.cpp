#include "host/realtime/realtime_host.h"

#include <algorithm>

#include "console/errors.h"
#include "console/sound_queue_timing.h"
#include "host/realtime/tick_schedule.h"
#include "host/realtime/time_of_day.h"

namespace host {

namespace {

// A duration from now of at most kForeverSeconds, so that time points never
// overflow.
RealtimeHost::Clock::duration Within(double seconds) {
  return SecondsAsDuration(std::clamp(console::CleanLength(seconds), 0.0, kForeverSeconds));
}

}  // namespace

RealtimeHost::RealtimeHost(bool blinksByItself, bool noBlink)
    : gate_(blinksByItself, noBlink), openedAt_(Clock::now()) {}

double RealtimeHost::SecondsSinceOpened() const {
  return std::chrono::duration<double>(Clock::now() - openedAt_).count();
}

void RealtimeHost::Present(const console::ScreenMemory& screen) {
  if (gate_.Offer(screen)) keyTakenSinceChange_ = false;
  RefreshIfDue();
}

void RealtimeHost::RefreshIfDue() {
  const double seconds = SecondsSinceOpened();
  if (!gate_.Due(seconds)) return;
  const bool visible = BlinkVisibleAt(seconds);
  if (ShowFrame(gate_.Screen(), visible)) gate_.Drawn(visible);
}

void RealtimeHost::WaitUntil(Clock::time_point deadline, bool stopAtKey) {
  Clock::time_point wakeAt = Clock::now();
  for (;;) {
    const Clock::time_point asleepAt = Clock::now();
    const Clock::duration unseenBefore = unseenFor_;
    const bool seen = ScreenSeen();
    AwaitInput(wakeAt);
    const double audioDue = FeedAudio();
    RefreshIfDue();
    const Clock::time_point now = Clock::now();
    // The game waits while the screen cannot be seen, and the time is not
    // counted.
    if (!seen) unseenFor_ = unseenBefore + (now - asleepAt);
    deadline += unseenFor_ - unseenBefore;
    if (ScreenSeen()) {
      if (stopAtKey && !keys_.Empty()) return;
      if (now >= deadline) return;
      wakeAt = deadline;
    } else {
      wakeAt = now + Within(kForeverSeconds);
    }
    wakeAt = std::min({wakeAt, now + Within(audioDue), now + Within(gate_.SecondsToNextChange(SecondsSinceOpened()))});
  }
}

std::optional<std::string> RealtimeHost::TakeKey() {
  std::optional<std::string> key = keys_.Take();
  if (key) keyTakenSinceChange_ = true;
  return key;
}

std::optional<std::string> RealtimeHost::PollKey() {
  if (keys_.Empty()) WaitUntil(Clock::now() + Within(SecondsToNextTick(TimeOfDaySeconds())), true);
  return TakeKey();
}

std::optional<std::string> RealtimeHost::AwaitKey() {
  if (keys_.Empty()) WaitUntil(Clock::now() + Within(kForeverSeconds), true);
  return TakeKey();
}

double RealtimeHost::TimeOfDaySeconds() {
  const double seconds = LocalTimeOfDaySeconds() - std::chrono::duration<double>(unseenFor_).count();
  return seconds < 0 ? seconds + console::kSecondsPerDay : seconds;
}

void RealtimeHost::Sleep(double seconds) { WaitUntil(Clock::now() + Within(seconds), false); }

void RealtimeHost::WaitNextTick() { Sleep(SecondsToNextTick(TimeOfDaySeconds())); }

void RealtimeHost::Linger(double seconds) {
  if (EndedFromOutside()) return;
  keys_.Clear();
  try {
    WaitUntil(Clock::now() + Within(seconds), true);
  } catch (const console::RunEnd&) {
    // An end from outside (the window closed, Ctrl+C) ends the wait as a
    // key would.
  }
}

}  // namespace host
