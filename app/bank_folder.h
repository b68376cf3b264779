#pragma once
// The folder a game plays in. The game opens every file by its bare name, so
// the folder chosen here becomes the current folder before a host starts.

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Where the fallback folder and the copy it starts from are.
struct BankPlaces {
  std::filesystem::path dataFolder;  // ${XDG_DATA_HOME:-~/.local/share}/quizzardly; empty when unknown
  std::filesystem::path sampleBank;  // the installed sample question bank
};

// From the environment (XDG_DATA_HOME, HOME, QUIZZARDLY_DATA_DIR) and where
// the program is installed.
BankPlaces FindBankPlaces();

struct BankFolder {
  std::filesystem::path folder;
  std::string notice;  // one line for the player; empty when the folder is the current one
};

// The folder given (bankOption, empty when none); else the current folder
// when it holds setup.dat; else the data folder, which is first filled from
// the sample bank when it is missing or empty, and never over a player's
// files. nullopt, with error set to a message naming the folder, when the
// folder cannot be used.
std::optional<BankFolder> ChooseBankFolder(const std::string& bankOption, const BankPlaces& places, std::string& error);

// Chooses the folder, makes it the current folder and writes the notice to
// standard error. False, after writing the message there, when it cannot.
bool EnterBankFolder(const std::string& bankOption);

}  // namespace app
