#include "host/terminal/terminal_shell.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "console/console.h"
#include "host/terminal/stop_signals.h"
#include "host/terminal/terminal_host.h"

namespace host {

namespace {

void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t count = write(fd, text.data() + done, text.size() - done);
    if (count <= 0) return;
    done += static_cast<std::size_t>(count);
  }
}

// Runs the shell and waits for it. "" when it ran, else why it could not.
std::string RunAndWait(const std::string& shell) {
  // The exec's failure comes back through a pipe closed by a good exec.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return std::strerror(errno);
  const pid_t pid = fork();
  if (pid < 0) {
    const int error = errno;
    close(report[0]);
    close(report[1]);
    return std::strerror(error);
  }
  if (pid == 0) {
    close(report[0]);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGQUIT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    execl(shell.c_str(), shell.c_str(), static_cast<char*>(nullptr));
    const int error = errno;
    ssize_t ignored = write(report[1], &error, sizeof error);
    (void)ignored;
    _exit(127);
  }
  close(report[1]);
  int error = 0;
  ssize_t got;
  do {
    got = read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return got == static_cast<ssize_t>(sizeof error) ? std::strerror(error) : "";
}

}  // namespace

void TerminalShell::RunShell(console::Console& console) {
  console.Present();
  const std::string shell = console::ShellPath();
  host_.SuspendForProgram();
  std::string failure;
  {
    StopSignals::IgnoredMeanwhile keyboardSignals;
    WriteAll(STDOUT_FILENO, "Quizzardly: type exit to return to the game.\n");
    failure = RunAndWait(shell);
    if (!failure.empty()) {
      WriteAll(STDOUT_FILENO, "The command shell " + shell + " could not be started: " + failure +
                                  "\nPress Enter to return to the game.\n");
      char line[256];
      ssize_t ignored = read(STDIN_FILENO, line, sizeof line);
      (void)ignored;
    }
  }
  host_.ResumeAfterProgram();
}

}  // namespace host
