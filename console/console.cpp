/*
 * Sets up the console and hands its screen to the host.
 */
#include "console/console.h"

#include "console/item_file.h"

namespace console {

Console::Console(Host& host, ShellService* shell) : host_(host), shell_(shell) {}

// Defined here because deleting file_ needs the complete ItemFile type.
Console::~Console() = default;

void Console::Present() { host_.Present(screen_); }

}  // namespace console
