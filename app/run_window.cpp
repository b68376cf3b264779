#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>

#include "app/final_screen.h"
#include "app/options.h"
#include "app/run_program.h"
#include "console/console.h"
#ifdef QUIZZARDLY_WINDOW
#include "host/sdl/sdl_host.h"
#include "host/shell/pty_shell.h"
#endif

namespace app {

#ifdef QUIZZARDLY_WINDOW

namespace {
bool BenchTimingsWanted() {
  const char* value = std::getenv("QUIZZARDLY_BENCH");
  return value && std::strcmp(value, "1") == 0;
}
}  // namespace

int RunWindow(const Options& options) {
  host::WindowSettings settings;
  settings.fullscreen = options.fullscreen;
  settings.mute = options.mute;
  settings.noBlink = options.noBlink;
  settings.benchTimings = BenchTimingsWanted();
  std::optional<host::SdlHost> window;
  try {
    window.emplace(settings);
  } catch (const host::WindowUnavailable& error) {
    std::cerr << "quizzardly: cannot open a window: " << error.what() << "\n"
              << "To play in a text terminal: quizzardly --terminal; without one, the headless runner: "
              "quizzardly --script FILE\n";
    return 2;
  }
  host::PtyShell shell;
  console::Console console(*window, ShellOffered(options) ? &shell : nullptr);
  const int status = RunProgram(console);
  if (!window->Closed()) KeepFinalScreen(console, *window, status);
  return status;
}

#else

// A build without the window host (configured with QUIZZARDLY_WINDOW=OFF).
int RunWindow(const Options&) {
  std::cerr << "quizzardly: this build has no window; use the headless runner: quizzardly --script FILE\n";
  return 2;
}

#endif

}  // namespace app
