// The command shell in a pseudo-terminal, driven through the console.

#include "host/shell/pty_shell.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "console/console.h"
#include "console/fake_host.h"

namespace {

std::string ScreenText(const console::ScreenMemory& screen) {
  std::string text;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) text.push_back(static_cast<char>(screen.At(row, column).character));
    text.push_back('\n');
  }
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

TEST(PtyShell, RunsTypedCommandsAndReturnsWhenTheShellExits) {
  setenv("SHELL", "/bin/sh", 1);
  console::FakeHost host;
  console::Console console(host);
  console.SetTextMode(80);
  // One line, so nothing typed ahead is echoed into the command's output.
  host.TypeText("echo hel''lo; exit\r");
  host::PtyShell shell;
  shell.RunShell(console);
  // The typed line shows the quotes; only the shell's output reads "hello".
  std::string text = ScreenText(console.Screen());
  EXPECT_NE(text.find("echo hel''lo; exit"), std::string::npos) << text;
  EXPECT_NE(text.find("\nhello"), std::string::npos) << text;
}

TEST(PtyShell, AShellThatCannotStartIsReportedOnTheScreen) {
  setenv("SHELL", "/nonexistent/shell", 1);
  console::FakeHost host;
  console::Console console(host);
  console.SetTextMode(80);
  host.TypeText(" ");
  host::PtyShell shell;
  shell.RunShell(console);
  std::string text = ScreenText(console.Screen());
  EXPECT_NE(text.find("The command shell could not be started"), std::string::npos) << text;
  EXPECT_TRUE(host.keys.empty());
}

}  // namespace
