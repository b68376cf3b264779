#pragma once

#include "console/console.h"

namespace app {

// Runs the game on a console built over any host and turns the way it ended
// into the exit status: 0 after the credits, 1 after the error report or the
// too-small-file stop, 3 when the script ended while a key was awaited.
int RunProgram(console::Console& console);

}  // namespace app
