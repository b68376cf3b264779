#pragma once
// The times of a real-time host: the clock ticks of the time of day and the
// blink phases of the display.

#include <chrono>

#include "console/host.h"

namespace host {

using console::kTicksPerSecond;
// Blinking text and the cursor show for 16 frames of 60 Hz and hide for 16:
// about 1.9 blinks a second, as a PC text display blinks.
inline constexpr double kBlinkPhaseSeconds = 16.0 / 60.0;

// Seconds as a duration of the steady clock the hosts wait by.
inline std::chrono::steady_clock::duration SecondsAsDuration(double seconds) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

// Whole milliseconds from now to the time, for a wait in a display's event
// call: rounded up, so the wait ends just after the time and never spins; 0
// once it has come, and at most the largest int (a timer of 32 bits).
int MillisecondsUntil(std::chrono::steady_clock::time_point until);

// Seconds from this time of day to the next clock tick (more than 0, at most
// one tick).
double SecondsToNextTick(double timeOfDaySeconds);

// Whether blinking text shows at this many seconds since the window opened.
bool BlinkVisibleAt(double seconds);
// Seconds from then to the next change of the blink phase (more than 0).
double SecondsToNextBlinkChange(double seconds);

}  // namespace host
