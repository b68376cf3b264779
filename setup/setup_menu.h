#pragma once
// The setup menu on the 80-column screen.

#include "bank/settings.h"
#include "console/console.h"

namespace setup {

enum class SetupExit { ToFileChooser, ToBoard };

// Ends on the graphics screen with SetColor(3, 2).
SetupExit SetupMenu(console::Console& console, bank::Settings& settings, bool& settingsChanged);

}  // namespace setup
