#pragma once
// The sound log of the headless runner.

#include <string>

#include "console/host.h"

namespace host {

// "<start> <kind> <hertz> <seconds>": the start in seconds of virtual time
// since the run began with 3 decimals, the kind (tone, note, rest, beep), the
// frequency as a whole number of hertz and the length with 4 decimals.
std::string SoundLogLine(double startSeconds, const console::SoundEvent& sound);

}  // namespace host
