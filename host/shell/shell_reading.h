#pragma once
// Whether the shell in a pseudo-terminal is waiting for what is typed: it has
// the terminal to itself (no command of its own is running) and sleeps in a
// read of the terminal or a wait for input. Keys typed before that moment
// are echoed by the terminal ahead of the shell's prompt, so the shell's
// terminal holds them until then.

#include <sys/types.h>

namespace host {

enum class ShellReading {
  Reading,  // asleep, waiting for what is typed
  Busy,     // starting, running a command, or asleep on something else
  Unknown,  // the system does not say (no /proc, or it may not be read)
};

// The state of the shell `pid` whose terminal's master side is `masterFd`.
ShellReading ShellReadingState(pid_t pid, int masterFd);

}  // namespace host
