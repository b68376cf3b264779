#include <csignal>
#include <iostream>

#include "app/bank_folder.h"
#include "app/options.h"

int main(int argc, char** argv) {
  // Past a file-size limit a write then fails with "Disk full", as on a full
  // disk, instead of the signal ending the program mid-write.
  std::signal(SIGXFSZ, SIG_IGN);
  std::string error;
  std::optional<app::Options> options = app::ParseOptions(argc, argv, error);
  if (!options) {
    std::cerr << "quizzardly: " << error << "\n"
              << "Try 'quizzardly --help' for more information.\n";
    return 2;
  }
  switch (options->mode) {
    case app::Options::Mode::Help: std::cout << app::HelpText(); return 0;
    case app::Options::Mode::Version: std::cout << "quizzardly " << QUIZZARDLY_VERSION << "\n"; return 0;
    case app::Options::Mode::Headless: return app::RunHeadless(*options);
    case app::Options::Mode::Check: return app::RunCheck(*options);
    case app::Options::Mode::Export: return app::RunExport(*options);
    case app::Options::Mode::Import: return app::RunImport(*options);
    // The server starts before the bank folder is chosen, so a server that
    // cannot start chooses and copies nothing.
    case app::Options::Mode::Serve: return app::RunServe(*options);
    case app::Options::Mode::Terminal: break;
    case app::Options::Mode::Window: break;
  }
  // Without a terminal to play in, nothing is chosen or copied.
  if (options->mode == app::Options::Mode::Terminal && !app::CanPlayInTerminal()) return 2;
  // The hosts a player plays on: the game plays in the folder chosen here.
  if (!app::EnterBankFolder(options->bankFolder)) return 1;
  if (options->mode == app::Options::Mode::Terminal) return app::RunTerminal(*options);
  if (app::NoDisplayButATerminal()) {
    std::cerr << "quizzardly: there is no display, so the game plays in this terminal (quizzardly --terminal)\n";
    return app::RunTerminal(*options);
  }
  return app::RunWindow(*options);
}
