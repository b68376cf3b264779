/*
 * Notes a shell call in the host's dumps; nothing is run.
 */
#include "host/headless/headless_shell.h"

namespace host {

void HeadlessShell::RunShell(console::Console&) { host_.RecordShell(); }

}  // namespace host
