#pragma once
// The setup menu on the 80-column screen.

#include "bank/settings.h"
#include "console/console.h"

namespace setup {

enum class SetupExit { ToFileChooser, ToBoard };

// Ends on the graphics screen in the board's colours.
SetupExit SetupMenu(console::Console& console, bank::Settings& settings, bool& settingsChanged);

}  // namespace setup
