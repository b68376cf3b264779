#include "host/shell/shell_reading.h"

#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace host {

namespace {

// The file's first line; false when it cannot be opened.
bool FirstLine(const std::string& path, std::string& line) {
  std::ifstream in(path);
  if (!in) return false;
  std::getline(in, line);
  return true;
}

// Whether the process's descriptor `fd` is the terminal named `terminal`.
bool DescriptorIs(pid_t pid, long fd, const std::string& terminal) {
  const std::string link = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd);
  char target[256];
  const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
  return length > 0 && terminal.compare(0, std::string::npos, target, static_cast<std::size_t>(length)) == 0;
}

// The system calls a shell waits for typed input in: a read of the terminal,
// or a wait on its descriptors (a line editor's select or poll).
bool WaitsForInput(long call) {
  switch (call) {
#ifdef SYS_select
    case SYS_select:
#endif
#ifdef SYS_pselect6
    case SYS_pselect6:
#endif
#ifdef SYS_poll
    case SYS_poll:
#endif
#ifdef SYS_ppoll
    case SYS_ppoll:
#endif
      return true;
    default:
      return false;
  }
}

}  // namespace

ShellReading ShellReadingState(pid_t pid, int masterFd) {
  // A command the shell runs has the terminal's foreground while it runs.
  if (tcgetpgrp(masterFd) != pid) return ShellReading::Busy;
  char terminal[128];
  if (ptsname_r(masterFd, terminal, sizeof terminal) != 0) return ShellReading::Unknown;
  // "NUMBER ARG1 ARG2 ...": the system call the process sleeps in; "running"
  // while it runs.
  std::string line;
  if (!FirstLine("/proc/" + std::to_string(pid) + "/syscall", line) || line.empty()) return ShellReading::Unknown;
  if (line == "running") return ShellReading::Busy;
  std::istringstream fields(line);
  long call = -1;
  std::string firstArgument;
  if (!(fields >> call >> firstArgument)) return ShellReading::Busy;
  if (call == SYS_read) {
    const long fd = std::strtol(firstArgument.c_str(), nullptr, 16);
    return DescriptorIs(pid, fd, terminal) ? ShellReading::Reading : ShellReading::Busy;
  }
  return WaitsForInput(call) ? ShellReading::Reading : ShellReading::Busy;
}

}  // namespace host
