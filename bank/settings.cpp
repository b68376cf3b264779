#include "bank/settings.h"

#include "console/console.h"

namespace bank {

// Placeholders until the settings file is built.
void LoadSettings(console::Console& console, Settings& settings) {
  console.HoldQuitKey();
  settings.timerSeconds = 60;
}

void SaveSettings(console::Console& console, Settings&) { console.ArmQuitKey(); }

}  // namespace bank
