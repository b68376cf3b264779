#include "setup/setup_menu.h"

namespace setup {

// Placeholder until the setup menu is built.
SetupExit SetupMenu(console::Console& console, bank::Settings&, bool& settingsChanged) {
  settingsChanged = false;
  console.SetGraphicsMode();
  console.SetColor(3, 2);
  return SetupExit::ToBoard;
}

}  // namespace setup
