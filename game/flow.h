#pragma once

#include "console/console.h"

namespace game {

// Program launch and the dispatcher: runs screen after screen until the
// program ends, and returns the exit status. Quit requests become the quit
// action here; file errors and the other ends pass out to the caller.
int RunGame(console::Console& console);

}  // namespace game
