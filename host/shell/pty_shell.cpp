#include "host/shell/pty_shell.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <cstdlib>
#include <cstring>

#include "console/console.h"
#include "console/cp437.h"
#include "host/shell/shell_reading.h"
#include "host/shell/terminal.h"

namespace host {

namespace {

// Owns the child and the terminal's master side; a quit or a closed window
// that unwinds through the shell ends the child too.
class ChildShell {
 public:
  ChildShell(pid_t pid, int masterFd) : pid_(pid), masterFd_(masterFd) {}
  ~ChildShell() {
    if (masterFd_ >= 0) close(masterFd_);
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGHUP);
      waitpid(pid_, nullptr, 0);
    }
  }
  ChildShell(const ChildShell&) = delete;
  ChildShell& operator=(const ChildShell&) = delete;

  int Fd() const { return masterFd_; }
  pid_t Pid() const { return pid_; }
  bool Exited() {
    if (!exited_ && waitpid(pid_, nullptr, WNOHANG) == pid_) exited_ = true;
    return exited_;
  }
  void MarkExited() {
    if (!exited_) {
      waitpid(pid_, nullptr, 0);
      exited_ = true;
    }
  }

 private:
  pid_t pid_;
  int masterFd_;
  bool exited_ = false;
};

// Writes to the shell what the terminal sends it (keys, replies).
void WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return;  // the shell has gone; what it missed no longer matters
    done += static_cast<std::size_t>(wrote);
  }
}

// Reads what the shell wrote, waiting at most timeoutMs for the first bytes;
// `wrote` is set when some came. False when the terminal has closed.
bool ReadOutput(int fd, Terminal& terminal, int timeoutMs, bool& wrote) {
  pollfd entry{fd, POLLIN, 0};
  while (poll(&entry, 1, timeoutMs) > 0) {
    if ((entry.revents & POLLIN) == 0) return false;  // hung up
    char buffer[4096];
    ssize_t count = read(fd, buffer, sizeof buffer);
    if (count <= 0) return count < 0 && errno == EAGAIN;
    wrote = true;
    terminal.Feed(std::string_view(buffer, static_cast<size_t>(count)));
    WriteAll(fd, terminal.TakeReplies());
    timeoutMs = 0;
  }
  return true;
}

// Keys typed before the shell first waits for input, held back until it
// does: the terminal echoes what it is sent at once, so a line typed ahead
// of the prompt would otherwise be broken up by it. Where the system does
// not tell whether the shell reads, the shell's first output (its prompt)
// lets the keys go; and they are never held for long, so that a shell that
// waits in a way not recognised here still gets them.
class TypeAhead {
 public:
  TypeAhead() : since_(std::chrono::steady_clock::now()) {}

  // Sends the keys, or holds them while the shell is not yet reading.
  void Send(ChildShell& child, const std::string& bytes, bool shellHasWritten) {
    held_ += bytes;
    if (!released_) released_ = ShellReads(child, shellHasWritten);
    if (released_ && !held_.empty()) {
      WriteAll(child.Fd(), held_);
      held_.clear();
    }
  }

 private:
  bool ShellReads(ChildShell& child, bool shellHasWritten) {
    const auto now = std::chrono::steady_clock::now();
    if (shellHasWritten && !sawOutput_) {
      sawOutput_ = true;
      since_ = now;
    }
    switch (ShellReadingState(child.Pid(), child.Fd())) {
      case ShellReading::Reading:
        return true;
      case ShellReading::Unknown:
        if (sawOutput_) return true;
        break;
      case ShellReading::Busy:
        break;
    }
    return now - since_ > std::chrono::seconds(5);
  }

  std::chrono::steady_clock::time_point since_;  // the start, then the first output
  std::string held_;
  bool sawOutput_ = false;
  bool released_ = false;
};

void ShowStartFailure(console::Console& console, const char* reason) {
  console.PrintText("The command shell could not be started: ");
  console.PrintText(reason, console::End::Newline);
  console.PrintText("Press any key to return to the game.", console::End::Newline);
  console.WaitForKey();
}

}  // namespace

void PtyShell::RunShell(console::Console& console) {
  std::string shell = console::ShellPath();
  if (access(shell.c_str(), X_OK) != 0) {
    ShowStartFailure(console, (shell + ": " + std::strerror(errno)).c_str());
    return;
  }
  winsize size{};
  size.ws_row = Terminal::kRows;
  size.ws_col = Terminal::kColumns;
  int masterFd = -1;
  pid_t pid = forkpty(&masterFd, nullptr, nullptr, &size);
  if (pid < 0) {
    ShowStartFailure(console, std::strerror(errno));
    return;
  }
  if (pid == 0) {
    setenv("TERM", Terminal::kTerminalType, 1);
    setenv("COLUMNS", "80", 1);
    setenv("LINES", "25", 1);
    execl(shell.c_str(), shell.c_str(), static_cast<char*>(nullptr));
    // The exec failed: say so on the terminal, where the game shows it.
    std::string message = "The command shell " + shell + " could not be started: " + std::strerror(errno) + "\r\n";
    ssize_t ignored = write(STDOUT_FILENO, message.data(), message.size());
    (void)ignored;
    _exit(127);
  }
  ChildShell child(pid, masterFd);
  fcntl(masterFd, F_SETFL, fcntl(masterFd, F_GETFL) | O_NONBLOCK);
  Terminal terminal(console.MutableScreen());
  TypeAhead typeAhead;
  bool shellHasWritten = false;

  for (;;) {
    bool open = ReadOutput(child.Fd(), terminal, 10, shellHasWritten);
    if (!open || child.Exited()) {
      ReadOutput(child.Fd(), terminal, 0, shellHasWritten);
      child.MarkExited();
      break;
    }
    typeAhead.Send(child, terminal.KeyBytes(console.ReadKey()), shellHasWritten);
  }
  console.MutableScreen().cursorVisible = false;
}

}  // namespace host
