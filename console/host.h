#pragma once
// The platform under the console: the window (host/sdl), the browser page
// (host/web) and the text terminal (host/terminal), each a driver under the
// shared real-time host (host/realtime), and the scripted headless runner
// (host/headless) implement this. It is only the outside world; the console
// owns all screen, key, quit-key and music logic.

#include <optional>
#include <string>

#include "console/screen_memory.h"

namespace console {

// The PC clock ticks 18.2 times a second and its count starts again at
// midnight; every host and the console count time in these ticks.
inline constexpr double kTicksPerSecond = 18.2;
inline constexpr double kSecondsPerDay = 24 * 3600.0;

enum class SoundKind { Tone, Note, Rest, Beep };

struct SoundEvent {
  SoundKind kind = SoundKind::Tone;
  double frequencyHz = 0;      // 0 for a rest
  double durationSeconds = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  // Shows this screen memory. Called before every key poll and pause; cheap
  // when nothing changed since the last call.
  virtual void Present(const ScreenMemory& screen) = 0;

  // The next key event as ReadKey returns it (one byte, or code 0 and a scan
  // code; F10 is "\0\x44"), or nullopt when none came before the next clock
  // tick. May wait, but never longer than until the next tick (1/18.2 s).
  // Throws RunEnd when the run is over (window closed, script exhausted).
  virtual std::optional<std::string> PollKey() = 0;

  // The same, where nothing on the screen or in the game changes by itself
  // until a key comes (no timer or animation shown): the host may wait past
  // the tick, until a key, and only wake for what is its own (the blink
  // phase, the sound device). It may still come back with nullopt; the
  // caller polls again. The headless host counts it as one PollKey.
  virtual std::optional<std::string> AwaitKey() { return PollKey(); }

  // Seconds since local midnight, not yet stepped to clock ticks.
  virtual double TimeOfDaySeconds() = 0;

  // Lets this much time pass: pauses and animations meant to be seen, and
  // waiting for foreground sound. Virtual time on the headless host.
  virtual void Sleep(double seconds) = 0;

  // Waits until the clock has moved on by at least one tick.
  virtual void WaitNextTick() = 0;

  // Appends a sound to the queue; it starts when everything queued before it
  // has played.
  virtual void QueueSound(const SoundEvent& sound) = 0;

  // Seconds until the sound queue has played out.
  virtual double SoundQueueSeconds() = 0;
};

}  // namespace console
