#pragma once
// The command shell in the browser, which has none: one line on the screen
// says so, and a key returns to the game as leaving the shell would.

#include "console/shell_service.h"

namespace host {

class WebShell : public console::ShellService {
 public:
  void RunShell(console::Console& console) override;
};

}  // namespace host
