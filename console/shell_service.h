#pragma once
// The seam for the command shell, which does not fit the host interface:
// the window runs a real shell in a pseudo-terminal on the game's screen
// (host/shell), the terminal gives itself to the player's shell and takes
// itself back, the page says it has none and waits for a key, the headless
// host records the call.

#include <cstdlib>
#include <string>

namespace console {

class Console;

class ShellService {
 public:
  virtual ~ShellService() = default;
  // Runs the interactive shell on the console's 80-column text screen and
  // returns when it ends. A failure to start is shown on the screen.
  virtual void RunShell(Console& console) = 0;
};

// The shell a shell service starts: $SHELL, else /bin/sh.
inline std::string ShellPath() {
  const char* shell = std::getenv("SHELL");
  return shell && *shell ? shell : "/bin/sh";
}

}  // namespace console
