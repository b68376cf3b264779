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

// A kiosk's environment: "shell" is refused as the chooser refuses a name
// it does not list (two beeps), and no shell starts.
TEST(TerminalShell, WithTheKiosksSettingNoShellIsOffered) {
  tmux::PaneOptions options;
  options.fixture = "one-category";
  options.arguments.push_back("--bell");
  options.environment["SHELL"] = "/bin/sh";
  options.environment["QUIZZARDLY_NO_SHELL"] = "1";
  Pane pane(options);
  tmux::ToTheChooser(pane);
  pane.SendText("shell");
  pane.SendKeys({"Enter"});
  pane.CaptureWhen([&](const Capture&) { return pane.BellRang(); });
  EXPECT_TRUE(pane.BellRang());
  // Still the chooser, on the game's screen, asking again.
  const Capture after = pane.CaptureWhen([](const Capture& c) { return c.Contains("E n t e r") && !c.Contains("s h e l l"); });
  EXPECT_TRUE(after.Contains("E n t e r   t h e   F i l e")) << after.AllText();
  EXPECT_FALSE(after.Contains("type exit to return")) << after.AllText();
  EXPECT_EQ(pane.PaneFlags().substr(0, 1), "1");
  pane.SendKeys({"Enter"});
  const Capture board = pane.CaptureWhen([](const Capture& c) { return c.Contains("Q u i z z a r d l y"); });
  EXPECT_TRUE(board.Contains("A l ")) << board.AllText();
}

}  // namespace
