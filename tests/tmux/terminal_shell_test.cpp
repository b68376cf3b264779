// The file chooser's shell entry runs the player's shell in the same
// terminal, and the game's screen comes back when it ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tmux/game_steps.h"
#include "tmux/tmux_pane.h"

namespace {

using tmux::Capture;
using tmux::Pane;

TEST(TerminalShell, TheShellRunsInTheTerminalAndTheBoardComesBack) {
  tmux::PaneOptions options;
  options.fixture = "one-category";
  options.environment["SHELL"] = "/bin/sh";
  Pane pane(options);
  tmux::ToTheChooser(pane);
  pane.SendText("shell");
  pane.SendKeys({"Enter"});
  const Capture inShell = pane.CaptureWhen([](const Capture& c) { return c.Contains("type exit to return"); });
  EXPECT_TRUE(inShell.Contains("Quizzardly: type exit to return to the game.")) << inShell.AllText();
  EXPECT_EQ(pane.PaneFlags().substr(0, 1), "0");  // the main screen, as the shell expects
  pane.SendText("echo from the shell > shell.txt; exit");
  pane.SendKeys({"Enter"});
  const Capture back = pane.CaptureWhen([](const Capture& c) { return c.Contains("S k y"); });
  EXPECT_TRUE(back.Contains("S k y")) << back.AllText();
  std::ifstream written(pane.Folder() + "/shell.txt");
  std::string line;
  std::getline(written, line);
  EXPECT_EQ(line, "from the shell");
  EXPECT_EQ(pane.PaneFlags().substr(0, 1), "1");
}

}  // namespace
