#include "host/terminal/terminal_host.h"

#include <poll.h>

#include <algorithm>
#include <cmath>

#include "console/errors.h"
#include "host/keyboard/pc_keys.h"
#include "host/realtime/tick_schedule.h"
#include "host/realtime/time_of_day.h"

namespace host {

TerminalHost::TerminalHost(const TerminalSettings& settings)
    : settings_(settings), decoder_(terminal_.SuspendCharacter(), terminal_.MouseReports()) {}

void TerminalHost::Present(const console::ScreenMemory& screen) {
  if (hasScreen_ && screen == shown_ && frame_.rows == terminal_.Rows() && frame_.columns == terminal_.Columns()) return;
  if (!hasScreen_ || !(screen == shown_)) keyTakenSinceChange_ = false;
  shown_ = screen;
  hasScreen_ = true;
  Redraw();
}

void TerminalHost::Redraw() {
  FrameOptions options;
  options.noBlink = settings_.noBlink;
  options.glyphs = terminal_.Glyphs();
  frame_ = ComposeFrame(shown_, terminal_.Rows(), terminal_.Columns(), options);
  terminal_.Show(frame_);
}

void TerminalHost::Handle(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::None: break;
    case InputEvent::Kind::QuitAtOnce: Stop();
    case InputEvent::Kind::Suspend: suspendPending_ = true; break;
    case InputEvent::Kind::Resize:
      terminal_.Invalidate();
      if (hasScreen_) Redraw();
      break;
    case InputEvent::Kind::Key:
      // Keys typed while the screen cannot be seen are not taken, but F10
      // leaves at once, as the message says.
      if (frame_.tooSmall && event.key == FunctionKey(10)) Stop();
      if (frame_.tooSmall || keys_.size() >= kKeyBufferSize) break;
      keys_.push_back(event.key);
      break;
  }
}

void TerminalHost::ReadInput() {
  bool keyCode = false;
  int value = 0;
  std::string keyName;
  while (terminal_.Read(keyCode, value, keyName)) Handle(decoder_.Feed(keyCode, value, keyName));
  Handle(decoder_.EndOfInput());
  if (StopSignals::Received()) Stop();
  if (StopSignals::TakeSuspendRequest()) suspendPending_ = true;
  if (StopSignals::TakeContinued()) {
    terminal_.TakeAgain();
    if (hasScreen_) Redraw();
  }
}

TerminalHost::Clock::duration TerminalHost::StopUntilContinued() {
  suspendPending_ = false;
  const Clock::time_point stoppedAt = Clock::now();
  terminal_.Suspend();
  StopSignals::StopHere();
  terminal_.Resume();
  if (hasScreen_) Redraw();
  return Clock::now() - stoppedAt;
}

void TerminalHost::Stop() {
  stopped_ = true;
  throw console::RunEnd{0};
}

void TerminalHost::RingDueBells() {
  const Clock::time_point now = Clock::now();
  bool ring = false;
  while (!bells_.empty() && bells_.front() <= now) {
    bells_.pop_front();
    ring = true;
  }
  if (ring) terminal_.Bell();
}

void TerminalHost::WaitUntil(Clock::time_point deadline, bool stopAtKey) {
  for (;;) {
    ReadInput();
    if (suspendPending_) {
      // Stopped, the game waits, and the time is not counted.
      const Clock::duration stopped = StopUntilContinued();
      deadline += stopped;
      pausedFor_ += stopped;
    }
    RingDueBells();
    const Clock::time_point now = Clock::now();
    Clock::time_point wakeAt = deadline;
    if (frame_.tooSmall) {
      // The game waits: one tick at a time, which is then not counted.
      const Clock::duration tick = SecondsAsDuration(1.0 / kTicksPerSecond);
      wakeAt = now + tick;
      deadline += tick;
      pausedFor_ += tick;
    } else {
      if (stopAtKey && !keys_.empty()) return;
      if (now >= deadline) return;
    }
    if (!bells_.empty()) wakeAt = std::min(wakeAt, bells_.front());
    const auto waitMs = std::chrono::ceil<std::chrono::milliseconds>(wakeAt - now).count();
    pollfd input{terminal_.InputDescriptor(), POLLIN, 0};
    poll(&input, 1, static_cast<int>(std::clamp<long long>(waitMs, 1, 24 * 3600 * 1000LL)));
  }
}

std::optional<std::string> TerminalHost::PollKey() {
  if (keys_.empty()) WaitUntil(Clock::now() + SecondsAsDuration(SecondsToNextTick(TimeOfDaySeconds())), true);
  if (keys_.empty()) return std::nullopt;
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  keyTakenSinceChange_ = true;
  return key;
}

double TerminalHost::TimeOfDaySeconds() {
  const double seconds = LocalTimeOfDaySeconds() - std::chrono::duration<double>(pausedFor_).count();
  return seconds < 0 ? seconds + console::kSecondsPerDay : seconds;
}

void TerminalHost::Sleep(double seconds) {
  const double wait = std::isfinite(seconds) ? std::clamp(seconds, 0.0, 24 * 3600.0) : 0.0;
  WaitUntil(Clock::now() + SecondsAsDuration(wait), false);
}

void TerminalHost::WaitNextTick() { Sleep(SecondsToNextTick(TimeOfDaySeconds())); }

void TerminalHost::QueueSound(const console::SoundEvent& sound) {
  const double startsIn = soundQueue_.Queue(std::min(sound.durationSeconds, 3600.0));
  if (settings_.bell && sound.kind == console::SoundKind::Beep)
    bells_.push_back(Clock::now() + SecondsAsDuration(startsIn));
}

double TerminalHost::SoundQueueSeconds() { return soundQueue_.Seconds(); }

void TerminalHost::Linger(double seconds) {
  keys_.clear();
  try {
    WaitUntil(Clock::now() + SecondsAsDuration(seconds), true);
  } catch (const console::RunEnd&) {
    // Ctrl+C or a signal ends the wait as a key would.
  }
}

void TerminalHost::SuspendForProgram() { terminal_.Suspend(); }

void TerminalHost::ResumeAfterProgram() {
  terminal_.Resume();
  // Keys typed into the program are its own.
  keys_.clear();
  if (hasScreen_) Redraw();
}

}  // namespace host
