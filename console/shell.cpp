/*
 * Passes the call to the shell service, or does nothing without one.
 */
#include "console/console.h"
#include "console/shell_service.h"

namespace console {

void Console::RunShell() {
  if (shell_) shell_->RunShell(*this);
}

}  // namespace console
