#include "host/realtime/frame_gate.h"

#include "console/render.h"
#include "host/realtime/tick_schedule.h"

namespace host {

FrameGate::FrameGate(bool blinksByItself, bool noBlink) : blinksByItself_(blinksByItself), noBlink_(noBlink) {}

bool FrameGate::Offer(const console::ScreenMemory& screen) {
  if (hasScreen_ && screen == screen_) return false;
  screen_ = screen;
  hasScreen_ = true;
  usesBlink_ = console::ChangesWithBlink(screen_, noBlink_);
  invalid_ = true;
  return true;
}

void FrameGate::SetNoBlink(bool noBlink) {
  if (noBlink == noBlink_) return;
  noBlink_ = noBlink;
  if (hasScreen_) usesBlink_ = console::ChangesWithBlink(screen_, noBlink_);
  invalid_ = true;
}

bool FrameGate::Due(double seconds) const {
  if (!hasScreen_) return false;
  return invalid_ || (Blinks() && BlinkVisibleAt(seconds) != shownBlinkVisible_);
}

void FrameGate::Drawn(bool blinkVisible) {
  shownBlinkVisible_ = blinkVisible;
  invalid_ = false;
}

double FrameGate::SecondsToNextChange(double seconds) const {
  return Blinks() ? SecondsToNextBlinkChange(seconds) : kForeverSeconds;
}

}  // namespace host
