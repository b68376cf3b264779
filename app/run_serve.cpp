#include <unistd.h>

#include <climits>
#include <iostream>
#include <optional>

#include "app/bank_folder.h"
#include "app/final_screen.h"
#include "app/options.h"
#include "app/run_program.h"
#include "console/console.h"
#include "host/serve/serve_host.h"

namespace app {

namespace {

// What the link names for a server that listens on every address: this
// machine's name, which the players' browsers find on a local network.
std::string MachineName() {
  char name[HOST_NAME_MAX + 1] = {};
  if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "localhost";
  return name;
}

}  // namespace

int RunServe(const Options& options) {
  host::ServeSettings settings;
  settings.bindAddress = options.bindAddress;
  settings.port = options.port;
  settings.siteFolder = options.siteFolder.empty() ? QUIZZARDLY_SITE_DIR : options.siteFolder;
  std::optional<host::ServeHost> served;
  try {
    served.emplace(settings);
  } catch (const std::exception& error) {
    std::cerr << "quizzardly: cannot serve the game: " << error.what() << "\n";
    return 2;
  }
  // The site was read whole: the bank folder may be entered now.
  if (!EnterBankFolder(options.bankFolder)) return 1;
  std::cout << "Share this link with the players: " << served->Link(MachineName()) << "\n"
            << "Anyone who has it can type into the game. Ctrl+C ends the game.\n"
            << std::flush;
  // The players type from afar: the tools offer them no shell.
  console::Console console(*served, nullptr);
  const int status = RunProgram(console);
  KeepFinalScreen(console, *served, status);
  served->EndGame();
  return status;
}

}  // namespace app
