#pragma once
// The player's command shell, run in the same terminal: the game's screen
// is left, the shell has the terminal until it ends, and the game's screen
// is drawn again.

#include "console/shell_service.h"

namespace host {

class TerminalHost;

class TerminalShell : public console::ShellService {
 public:
  explicit TerminalShell(TerminalHost& host) : host_(host) {}
  void RunShell(console::Console& console) override;

 private:
  TerminalHost& host_;
};

}  // namespace host
