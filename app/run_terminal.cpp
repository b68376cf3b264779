// The game in the text terminal it was started in.

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "app/final_screen.h"
#include "app/options.h"
#include "app/run_program.h"
#include "console/console.h"
#ifdef QUIZZARDLY_TERMINAL
#include "host/terminal/terminal_host.h"
#include "host/terminal/terminal_shell.h"
#endif

namespace app {

namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

bool NoDisplayButATerminal() {
  return !Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
}

#ifdef QUIZZARDLY_TERMINAL

namespace {

// The screen's characters go out as UTF-8, which every terminal of today
// reads; a locale of another character set is not followed.
void UseUtf8() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

void SayWhyNot(const std::string& reason) { std::cerr << "quizzardly: cannot play in the terminal: " << reason << "\n"; }

}  // namespace

bool CanPlayInTerminal() {
  const std::string problem = host::TerminalProblem();
  if (!problem.empty()) SayWhyNot(problem);
  return problem.empty();
}

int RunTerminal(const Options& options) {
  UseUtf8();
  host::TerminalSettings settings;
  settings.noBlink = options.noBlink;
  settings.bell = options.bell;
  std::optional<host::TerminalHost> terminal;
  try {
    terminal.emplace(settings);
  } catch (const host::TerminalUnavailable& error) {
    SayWhyNot(error.what());
    return 2;
  }
  int status = 0;
  try {
    host::TerminalShell shell(*terminal);
    console::Console console(*terminal, ShellOffered(options) ? &shell : nullptr);
    status = RunProgram(console);
    if (!terminal->Stopped()) KeepFinalScreen(console, *terminal, status);
  } catch (...) {
    // Whatever goes wrong in the game, the terminal is given back first.
    terminal.reset();
    throw;
  }
  terminal.reset();
  return status;
}

#else

// A build without the terminal host (configured with QUIZZARDLY_TERMINAL=OFF).
bool CanPlayInTerminal() { return true; }

int RunTerminal(const Options&) {
  std::cerr << "quizzardly: this build cannot play in a terminal; use the headless runner: quizzardly --script FILE\n";
  return 2;
}

#endif

}  // namespace app
