#pragma once
// The player's command shell in a pseudo-terminal, shown on the console's
// 80-column text screen.

#include "console/shell_service.h"

namespace host {

class PtyShell : public console::ShellService {
 public:
  void RunShell(console::Console& console) override;
};

}  // namespace host
