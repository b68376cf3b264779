#pragma once
// The command line of the program.

#include <optional>
#include <string>

namespace app {

struct Options {
  enum class Mode { Window, Terminal, Headless, Check, Export, Import, Serve, Help, Version } mode = Mode::Window;
  // Headless runner.
  std::string scriptFile;    // "-" is standard input
  std::string dumpFile;      // empty: standard output
  std::string soundLogFile;  // empty: no sound log
  double clockSeconds = 12 * 3600;  // --clock HH:MM:SS
  // The hosts a player plays on.
  std::string bankFolder;  // --bank FOLDER; empty: chosen as app/bank_folder.h says
  // Window host.
  bool fullscreen = false;
  bool mute = false;
  bool noBlink = false;  // the window and the terminal
  bool noShell = false;  // --no-shell: the tools offer no command shell
  // Terminal host.
  bool bell = false;
  // The served game (--serve).
  std::string bindAddress = "127.0.0.1";
  int port = 8080;
  std::string siteFolder;  // --site FOLDER; empty: the web build beside the sources
  // The bank folder of the checker, the export and the import.
  std::string folder = ".";
  // Import.
  std::string importFile;
  bool dryRun = false;
};

// Reads the options; on bad usage returns nullopt and sets error to a message
// that names the option.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);

// Whether the tools' `shell` starts a shell: not with --no-shell, nor, in
// the window and the terminal, with QUIZZARDLY_NO_SHELL set (for a machine
// that offers only the game, as an SSH kiosk).
bool ShellOffered(const Options& options);

// The text of --help.
std::string HelpText();

// Each mode's runner returns the exit status.
int RunHeadless(const Options& options);  // run_headless.cpp
int RunWindow(const Options& options);    // run_window.cpp
int RunTerminal(const Options& options);  // run_terminal.cpp
// No display to open a window on, but standard input and output are a
// terminal: the window's mode plays in the terminal.
bool NoDisplayButATerminal();             // run_terminal.cpp
// Whether this process can play in its terminal; when not, the message
// saying why is written to standard error.
bool CanPlayInTerminal();                 // run_terminal.cpp
int RunCheck(const Options& options);     // run_check.cpp
int RunExport(const Options& options);    // run_export.cpp
int RunImport(const Options& options);    // run_import.cpp
// Starts the server, then enters the bank folder and plays.
int RunServe(const Options& options);     // run_serve.cpp

}  // namespace app
