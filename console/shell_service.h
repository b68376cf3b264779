#pragma once
// The seam for the command shell, which does not fit the host interface:
// the window host runs a real shell in a pseudo-terminal, the headless host
// records the call.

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
