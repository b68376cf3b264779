#pragma once
// The last screen of a run on a host the player watches (the window, the
// terminal) stays up before the host lets go of it.

#include "console/console.h"

namespace app {

// The credits stay up this long, or until a key.
inline constexpr double kFinalScreenSeconds = 1.5;
inline constexpr double kUntilAKeySeconds = 24 * 3600.0;

// Host: Linger(seconds) and KeyTakenSinceScreenChanged().
template <class Host>
void KeepFinalScreen(console::Console& console, Host& host, int status) {
  console.Present();
  if (status == 0) {
    host.Linger(kFinalScreenSeconds);
  } else if (!host.KeyTakenSinceScreenChanged()) {
    // A stop with messages (a question file too small): they stay up until
    // a key, so that the player reads them. After the error report the key
    // has been pressed already.
    host.Linger(kUntilAKeySeconds);
  }
}

}  // namespace app
