#include "bank/settings.h"

#include <string>
#include <vector>

#include "bank/timer_rules.h"
#include "console/console.h"

namespace bank {

namespace {

constexpr const char* kLoadingTune =
    "mb t130 o3gaddaggdefgabo4 c o3b.adeaafgdefcaadd gfagecfgaccdaggf..";

}  // namespace

Settings NewBankSettings() { return Settings{60, "Y", "", "", "", "", "N", "cat.dat"}; }

std::vector<console::Item> SettingsItems(const Settings& settings) {
  return {settings.timerSeconds, settings.newBoardNewCategories, settings.categorySelection, settings.reserved1,
          settings.reserved2,    settings.reserved3,             settings.loadMusic,         settings.catalogueFile};
}

void LoadSettings(console::Console& console, Settings& settings) {
  console.HoldQuitKey();
  console.OpenRead(kSettingsFile);
  settings.timerSeconds = console.ReadNumber();
  settings.newBoardNewCategories = console.ReadText();
  settings.categorySelection = console.ReadText();
  settings.reserved1 = console.ReadText();
  settings.reserved2 = console.ReadText();
  settings.reserved3 = console.ReadText();
  settings.loadMusic = console.ReadText();
  settings.catalogueFile = console.ReadText();
  console.CloseFile();

  if (settings.loadMusic == "Y") console.PlayMusic(kLoadingTune);

  settings.timerSeconds = LoadedTimerSeconds(settings.timerSeconds);
}

void SaveSettings(console::Console& console, Settings& settings) {
  settings.timerSeconds = SavedTimerSeconds(settings.timerSeconds);
  if (settings.newBoardNewCategories.empty()) settings.newBoardNewCategories.assign(1, 'Y');

  console.HoldQuitKey();
  console.OpenWrite(kSettingsFile);
  console.WriteItems(SettingsItems(settings));
  console.CloseFile();
  console.ArmQuitKey();
}

}  // namespace bank
