#pragma once
// setup.dat: the eight settings of the game, in file order.

#include <string>
#include <vector>

#include "console/console.h"

namespace bank {

inline constexpr const char* kSettingsFile = "setup.dat";
// The catalogue's file name is the eighth item, the last.
inline constexpr int kCatalogueItemOfSettings = 8;

struct Settings {
  float timerSeconds = 0;
  std::string newBoardNewCategories;
  std::string categorySelection;
  std::string reserved1;
  std::string reserved2;
  std::string reserved3;
  std::string loadMusic;
  std::string catalogueFile;
};

// The settings of a bank made anew (by an import into an empty folder).
Settings NewBankSettings();

// The record of setup.dat, as SaveSettings writes it.
std::vector<console::Item> SettingsItems(const Settings& settings);

// Holds the quit key, reads setup.dat, starts the loading tune on exactly
// "Y", puts a timer outside 1-120 at 60. Leaves the quit key held.
void LoadSettings(console::Console& console, Settings& settings);

// Clamps the timer to 10-120, saves an empty new-board value as "Y", writes
// setup.dat safely and arms the quit key afterwards.
void SaveSettings(console::Console& console, Settings& settings);

}  // namespace bank
