#include "host/terminal/terminal_host.h"

#include <poll.h>

#include <algorithm>

#include "console/errors.h"
#include "host/keyboard/pc_keys.h"
#include "host/realtime/tick_schedule.h"

namespace host {

TerminalHost::TerminalHost(const TerminalSettings& settings)
    : RealtimeHost(true, settings.noBlink),
      settings_(settings),
      decoder_(terminal_.SuspendCharacter(), terminal_.MouseReports()) {}

bool TerminalHost::ShowFrame(const console::ScreenMemory& screen, bool) {
  FrameOptions options;
  options.noBlink = settings_.noBlink;
  options.glyphs = terminal_.Glyphs();
  frame_ = ComposeFrame(screen, terminal_.Rows(), terminal_.Columns(), options);
  terminal_.Show(frame_);
  return true;
}

void TerminalHost::Handle(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::None: break;
    case InputEvent::Kind::QuitAtOnce: Stop();
    case InputEvent::Kind::Suspend: suspendPending_ = true; break;
    case InputEvent::Kind::Resize:
      terminal_.Invalidate();
      Redraw();
      break;
    case InputEvent::Kind::PasteStart:
      DeliverKeys();
      inPaste_ = true;
      break;
    case InputEvent::Kind::PasteEnd:
      DeliverKeys();
      inPaste_ = false;
      break;
    case InputEvent::Kind::Key:
      // Keys typed while the screen cannot be seen are not taken, but F10
      // leaves at once, as the message says.
      if (frame_.tooSmall && event.key == FunctionKey(10)) Stop();
      if (!frame_.tooSmall) arrived_.push_back(event.key);
      break;
  }
}

void TerminalHost::DeliverKeys() {
  if (arrived_.empty()) return;
  if (inPaste_) {
    Keys().Pasted(std::move(arrived_));
  } else {
    Keys().Arrived(std::move(arrived_));
  }
  arrived_.clear();
}

bool TerminalHost::ReadInput() {
  bool keyCode = false;
  int value = 0;
  std::string keyName;
  bool any = false;
  // What is read together arrives together: a burst from a paste or a
  // stalled link reaches the game whole.
  while (terminal_.Read(keyCode, value, keyName)) {
    any = true;
    Handle(decoder_.Feed(keyCode, value, keyName));
  }
  Handle(decoder_.EndOfInput());
  DeliverKeys();
  if (StopSignals::Received()) Stop();
  if (StopSignals::TakeSuspendRequest()) suspendPending_ = true;
  if (StopSignals::TakeContinued()) {
    terminal_.TakeAgain();
    Redraw();
  }
  // A size change that came without its event.
  if (HasScreen() && (frame_.rows != terminal_.Rows() || frame_.columns != terminal_.Columns())) Redraw();
  return any;
}

void TerminalHost::StopUntilContinued() {
  suspendPending_ = false;
  const Clock::time_point stoppedAt = Clock::now();
  terminal_.Suspend();
  StopSignals::StopHere();
  terminal_.Resume();
  Redraw();
  NotSeenFor(Clock::now() - stoppedAt);
}

void TerminalHost::Stop() {
  stopped_ = true;
  throw console::RunEnd{0};
}

double TerminalHost::FeedAudio() {
  const Clock::time_point now = Clock::now();
  bool ring = false;
  while (!bells_.empty() && bells_.front() <= now) {
    bells_.pop_front();
    ring = true;
  }
  if (ring) terminal_.Bell();
  if (bells_.empty()) return kForeverSeconds;
  return std::chrono::duration<double>(bells_.front() - now).count();
}

void TerminalHost::AwaitInput(Clock::time_point until) {
  const bool arrived = ReadInput();
  if (suspendPending_) StopUntilContinued();
  if (arrived) return;
  const int waitMs = MillisecondsUntil(until);
  if (waitMs <= 0) return;
  pollfd input{terminal_.InputDescriptor(), POLLIN, 0};
  poll(&input, 1, waitMs);
  ReadInput();
  if (suspendPending_) StopUntilContinued();
}

void TerminalHost::QueueSound(const console::SoundEvent& sound) {
  const double startsIn = soundQueue_.Queue(std::min(sound.durationSeconds, 3600.0));
  if (settings_.bell && sound.kind == console::SoundKind::Beep)
    bells_.push_back(Clock::now() + SecondsAsDuration(startsIn));
}

double TerminalHost::SoundQueueSeconds() { return soundQueue_.Seconds(); }

void TerminalHost::SuspendForProgram() { terminal_.Suspend(); }

void TerminalHost::ResumeAfterProgram() {
  terminal_.Resume();
  // Keys typed into the program are its own.
  Keys().Clear();
  arrived_.clear();
  inPaste_ = false;
  Redraw();
}

}  // namespace host
