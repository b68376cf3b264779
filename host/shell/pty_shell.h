#pragma once
// The player's command shell in a pseudo-terminal, shown on the console's
// 80-column text screen.

#include <string>

#include "console/shell_service.h"

namespace host {

class PtyShell : public console::ShellService {
 public:
  // The shell to start: $SHELL, else /bin/sh.
  static std::string ShellPath();

  void RunShell(console::Console& console) override;
};

}  // namespace host
