// The shell's terminal with real full-screen programs: their output, read
// from a pseudo-terminal of 80 x 25 with the terminal type the shell gives,
// drawn on the screen memory as a player would see it.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "host/shell/terminal.h"
#include "tests/support/working_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string RowText(const console::ScreenMemory& screen, int row) {
  std::string text;
  for (int column = 1; column <= 80; ++column) text.push_back(static_cast<char>(screen.At(row, column).character));
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// A program in a pseudo-terminal whose output goes to a Terminal.
class Program {
 public:
  Program(host::Terminal& terminal, const std::vector<std::string>& arguments) : terminal_(terminal) {
    winsize size{};
    size.ws_row = host::Terminal::kRows;
    size.ws_col = host::Terminal::kColumns;
    pid_ = forkpty(&fd_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", host::Terminal::kTerminalType, 1);
      unsetenv("LINES");
      unsetenv("COLUMNS");
      setenv("LESS", "", 1);
      setenv("LESSHISTFILE", "-", 1);
      std::vector<char*> argv;
      for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      execvp(argv[0], argv.data());
      _exit(127);
    }
    if (pid_ > 0) fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
  }
  ~Program() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (fd_ >= 0) close(fd_);
  }
  bool Started() const { return pid_ > 0; }

  // Draws the program's output, answering the terminal's replies as a
  // terminal does, until `holds` does or the program has ended (half a
  // minute at most); whether it held.
  bool DrawUntil(const std::function<bool()>& holds) {
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (!holds()) {
      if (ended_ || Clock::now() >= deadline) return false;
      pollfd entry{fd_, POLLIN, 0};
      if (poll(&entry, 1, 100) <= 0) continue;
      char buffer[4096];
      const ssize_t count = read(fd_, buffer, sizeof buffer);
      if (count < 0 && errno == EAGAIN) continue;
      if (count <= 0) {
        ended_ = true;  // the program has closed the terminal: it has ended
        continue;
      }
      terminal_.Feed(std::string_view(buffer, static_cast<std::size_t>(count)));
      Write(terminal_.TakeReplies());
    }
    return true;
  }
  bool DrawToTheEnd() {
    return DrawUntil([&] { return ended_; });
  }
  void Press(const std::string& key) { Write(terminal_.KeyBytes(key)); }

 private:
  void Write(const std::string& bytes) {
    if (!bytes.empty()) {
      const ssize_t ignored = write(fd_, bytes.data(), bytes.size());
      (void)ignored;
    }
  }

  host::Terminal& terminal_;
  pid_t pid_ = -1;
  int fd_ = -1;
  bool ended_ = false;
};

TEST(FullScreenPrograms, LessPagesAFileAndLeavesTheScreenAsItWas) {
  const test_support::WorkingFolder folder("quizzardly-less");
  std::string text;
  for (int line = 1; line <= 40; ++line) text += "line " + std::to_string(100 + line) + "\n";
  test_support::WriteFile("lines.txt", text);
  console::ScreenMemory screen;
  host::Terminal terminal(screen);
  terminal.Feed("$ less lines.txt\r\n");
  Program less(terminal, {"less", "lines.txt"});
  ASSERT_TRUE(less.Started());
  // The first page is drawn once its prompt, the file's name, is.
  ASSERT_TRUE(less.DrawUntil([&] { return RowText(screen, 25).starts_with("lines.txt"); })) << RowText(screen, 25);
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(RowText(screen, row), "line " + std::to_string(100 + row)) << row;
  // The prompt stands out: black on white.
  EXPECT_EQ(screen.At(25, 1).attribute, console::MakeAttribute(0, 7, false));

  less.Press(" ");  // the next page: the rest of the file
  EXPECT_TRUE(less.DrawUntil([&] { return RowText(screen, 25).find("(END)") != std::string::npos; }))
      << RowText(screen, 25);
  EXPECT_EQ(RowText(screen, 1), "line 117");
  EXPECT_EQ(RowText(screen, 24), "line 140");

  less.Press(std::string("\0\x48", 2));  // Up, as the key less asked for
  EXPECT_TRUE(less.DrawUntil([&] { return RowText(screen, 1) == "line 116"; })) << RowText(screen, 1);

  less.Press("q");
  EXPECT_TRUE(less.DrawToTheEnd());
  EXPECT_EQ(RowText(screen, 1), "$ less lines.txt");
  EXPECT_EQ(RowText(screen, 2), "");
  EXPECT_EQ(RowText(screen, 24), "");
}

TEST(FullScreenPrograms, CursorMovesAndColoursAsTheTerminalTypeSays) {
  console::ScreenMemory screen;
  host::Terminal terminal(screen);
  terminal.Feed("old text");
  Program program(terminal, {"sh", "-c",
                             "tput clear; tput cup 4 9; tput bold; tput setaf 1; printf red; tput sgr0; "
                             "tput cup 9 0; tput setab 4; tput setaf 3; printf blue; tput sgr0; tput cup 20 5"});
  ASSERT_TRUE(program.Started());
  ASSERT_TRUE(program.DrawToTheEnd());
  EXPECT_EQ(RowText(screen, 1), "");
  EXPECT_EQ(RowText(screen, 5), "         red");
  EXPECT_EQ(screen.At(5, 10).attribute, console::MakeAttribute(12, 0, false));  // bright red
  EXPECT_EQ(RowText(screen, 10), "blue");
  EXPECT_EQ(screen.At(10, 1).attribute, console::MakeAttribute(6, 1, false));  // brown on blue
  EXPECT_EQ(screen.At(10, 5).attribute, console::MakeAttribute(7, 0, false));
  EXPECT_EQ(terminal.CursorRow(), 21);
  EXPECT_EQ(terminal.CursorColumn(), 6);
}

}  // namespace
