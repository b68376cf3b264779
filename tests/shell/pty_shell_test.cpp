// The command shell in a pseudo-terminal, driven through the console.

#include "host/shell/pty_shell.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/fake_host.h"
#include "tests/support/working_folder.h"

namespace {

// The screen's rows, blanks at their ends left out.
std::vector<std::string> ScreenRows(const console::ScreenMemory& screen) {
  std::vector<std::string> rows;
  for (int row = 1; row <= 25; ++row) {
    std::string text;
    for (int column = 1; column <= 80; ++column) text.push_back(static_cast<char>(screen.At(row, column).character));
    text.erase(text.find_last_not_of(' ') + 1);
    rows.push_back(text);
  }
  return rows;
}

std::string ScreenText(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

TEST(PtyShell, TheShellIsTheUsersElseBinSh) {
  setenv("SHELL", "/usr/bin/zsh", 1);
  EXPECT_EQ(console::ShellPath(), "/usr/bin/zsh");
  setenv("SHELL", "", 1);
  EXPECT_EQ(console::ShellPath(), "/bin/sh");
  unsetenv("SHELL");
  EXPECT_EQ(console::ShellPath(), "/bin/sh");
}

// A shell whose start-up takes a while (busy with work of its own, as with
// long start-up files) before it becomes `shell`.
std::string SlowToStart(const std::filesystem::path& folder, const std::string& shell) {
  const std::filesystem::path path = folder / "slow-shell";
  test_support::WriteFile(path, "#!/bin/sh\ni=0\nwhile [ $i -lt 50000 ]; do i=$((i + 1)); done\nexec " + shell + "\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  return path.string();
}

// The line is typed before the shell has started: the keys wait until the
// shell reads, so the line stands after the prompt as typed, and the
// command's output starts the next line. Once with a shell reading its
// terminal line by line, once with a line editor (bash's readline).
TEST(PtyShell, RunsALineTypedAheadAndReturnsWhenTheShellExits) {
  for (const char* shellPath : {"/bin/sh", "/bin/bash"}) {
    SCOPED_TRACE(shellPath);
    if (access(shellPath, X_OK) != 0) continue;
    test_support::TemporaryFolder home("quizzardly-shell-home");
    setenv("HOME", home.Path().c_str(), 1);
    setenv("SHELL", SlowToStart(home.Path(), shellPath).c_str(), 1);
    console::FakeHost host;
    console::Console console(host);
    console.SetTextMode(80);
    host.TypeText("echo hel''lo; exit\r");
    host::PtyShell shell;
    shell.RunShell(console);
    // The typed line shows the quotes; only the shell's output reads "hello".
    const std::vector<std::string> rows = ScreenRows(console.Screen());
    const std::string typed = "echo hel''lo; exit";
    std::size_t row = 0;
    while (row < rows.size() && rows[row].find(typed) == std::string::npos) ++row;
    ASSERT_LT(row + 1, rows.size()) << ScreenText(rows);
    const std::size_t at = rows[row].find(typed);
    EXPECT_GT(at, 0u) << "the prompt stands before the line\n" << ScreenText(rows);
    EXPECT_EQ(rows[row].substr(at), typed) << ScreenText(rows);
    EXPECT_EQ(rows[row + 1].substr(0, 5), "hello") << ScreenText(rows);
  }
}

TEST(PtyShell, AShellThatCannotStartIsReportedOnTheScreen) {
  setenv("SHELL", "/nonexistent/shell", 1);
  console::FakeHost host;
  console::Console console(host);
  console.SetTextMode(80);
  host.TypeText(" ");
  host::PtyShell shell;
  shell.RunShell(console);
  std::string text = ScreenText(ScreenRows(console.Screen()));
  EXPECT_NE(text.find("The command shell could not be started"), std::string::npos) << text;
  EXPECT_TRUE(host.keys.empty());
}

}  // namespace
