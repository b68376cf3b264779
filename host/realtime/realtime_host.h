#pragma once
// What the window, the page and the terminal share as hosts: the frame gate,
// the key queue, the key polls, pauses, the tick wait, lingering and the
// blink schedule, on the real clock. Each of them is a driver under it that
// shows a frame, waits for its input until a time, and feeds its sound
// device; the sound queue itself is the driver's.

#include <chrono>
#include <optional>
#include <string>

#include "console/host.h"
#include "console/screen_memory.h"
#include "host/realtime/frame_gate.h"
#include "host/realtime/key_queue.h"

namespace host {

class RealtimeHost : public console::Host {
 public:
  using Clock = std::chrono::steady_clock;

  // Takes the screen; a frame is drawn when it differs from the one shown,
  // when its blink phase is due or when the display lost its picture.
  void Present(const console::ScreenMemory& screen) final;
  // A key that waits, or waits for one until the next clock tick.
  std::optional<std::string> PollKey() final;
  // A key that waits, or waits for one as long as it takes; the display
  // keeps blinking and the sound playing meanwhile.
  std::optional<std::string> AwaitKey() final;
  // The local time of day, less the time the screen could not be seen.
  double TimeOfDaySeconds() final;
  // Keys that come meanwhile are kept for later polls.
  void Sleep(double seconds) final;
  void WaitNextTick() final;

  // Keeps the last screen shown until a key or the seconds have passed, or
  // the run has ended from outside; keys typed before do not count.
  void Linger(double seconds);
  // A key has been handed out since the screen last changed: the player has
  // answered what it shows.
  bool KeyTakenSinceScreenChanged() const { return keyTakenSinceChange_; }

 protected:
  // blinksByItself: the display blinks its own cells and cursor.
  RealtimeHost(bool blinksByItself, bool noBlink);

  // ---- The driver ----
  // Shows the screen in this blink phase; false when the display cannot take
  // a frame now (it is then offered again at the next wake).
  virtual bool ShowFrame(const console::ScreenMemory& screen, bool blinkVisible) = 0;
  // Takes in what has arrived (keys into Keys(), the display's own events);
  // when nothing had, waits until the time given or the next input, and
  // takes that in. May throw RunEnd.
  virtual void AwaitInput(Clock::time_point until) = 0;
  // Hands the sound device what is due; the seconds until it is due again.
  virtual double FeedAudio() { return kForeverSeconds; }
  // Whether the player can see the screen now (a terminal too small shows a
  // request instead): meanwhile every wait holds and the clock stands still.
  virtual bool ScreenSeen() const { return true; }
  // The run has ended from outside (the window closed): nothing lingers.
  virtual bool EndedFromOutside() const { return false; }

  // ---- For the driver ----
  KeyQueue& Keys() { return keys_; }
  // The display lost its picture: the next wake draws it again.
  void Redraw() { gate_.Invalidate(); }
  void SetNoBlink(bool noBlink) { gate_.SetNoBlink(noBlink); }
  bool NoBlink() const { return gate_.NoBlink(); }
  bool HasScreen() const { return gate_.HasScreen(); }
  const console::ScreenMemory& Shown() const { return gate_.Screen(); }
  bool ShownBlinkVisible() const { return gate_.ShownBlinkVisible(); }
  // The player could not see the screen for this long (the game was
  // stopped): the clock does not count it, and the wait under way lasts
  // that much longer.
  void NotSeenFor(Clock::duration duration) { unseenFor_ += duration; }

 private:
  double SecondsSinceOpened() const;
  void RefreshIfDue();
  std::optional<std::string> TakeKey();
  // Takes in input and keeps the display up to date until the deadline, or
  // until a key waits when stopAtKey.
  void WaitUntil(Clock::time_point deadline, bool stopAtKey);

  FrameGate gate_;
  KeyQueue keys_;
  bool keyTakenSinceChange_ = false;
  Clock::time_point openedAt_;
  Clock::duration unseenFor_{};  // time the screen could not be seen
};

}  // namespace host
