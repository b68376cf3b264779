#pragma once
// When a real-time host draws: only when the screen memory differs from the
// one shown, when the visible blink phase of what is shown has changed, or
// when the display has lost its picture (exposed, resized, a setting
// changed). Pure: the host passes the seconds since its display opened.

#include "console/screen_memory.h"

namespace host {

class FrameGate {
 public:
  // blinksByItself: the display blinks its own cells and cursor (a text
  // terminal), so blink phases never call for a frame.
  explicit FrameGate(bool blinksByItself, bool noBlink);

  // Takes the screen the game shows; true when it differs from the one held.
  bool Offer(const console::ScreenMemory& screen);
  // The next frame is drawn whatever the screen.
  void Invalidate() { invalid_ = true; }
  void SetNoBlink(bool noBlink);
  bool NoBlink() const { return noBlink_; }

  bool HasScreen() const { return hasScreen_; }
  const console::ScreenMemory& Screen() const { return screen_; }

  // Whether a frame is due at this many seconds since the display opened.
  bool Due(double seconds) const;
  // The frame has been drawn in this blink phase.
  void Drawn(bool blinkVisible);
  bool ShownBlinkVisible() const { return shownBlinkVisible_; }

  // Seconds until the picture shown changes by itself (its next blink
  // phase); a large number when it does not.
  double SecondsToNextChange(double seconds) const;

 private:
  bool Blinks() const { return hasScreen_ && usesBlink_ && !blinksByItself_; }

  bool blinksByItself_;
  bool noBlink_;
  console::ScreenMemory screen_{};
  bool hasScreen_ = false;
  bool usesBlink_ = false;  // a blinking cell or the cursor is on the screen
  bool invalid_ = true;
  bool shownBlinkVisible_ = true;
};

// Seconds a real-time host treats as for ever: a wait for a key with nothing
// else to do, and the longest pause.
inline constexpr double kForeverSeconds = 24 * 3600.0;

}  // namespace host
