// The terminal is silent unless --bell asks for its bell at the game's beeps.

#include <gtest/gtest.h>

#include <string>

#include "tmux/game_steps.h"
#include "tmux/tmux_pane.h"

namespace {

using tmux::Capture;
using tmux::Pane;

// The file chooser refuses a name it does not list with two beeps.
bool BellRangAtARefusal(bool bell) {
  tmux::PaneOptions options;
  options.fixture = "one-category";
  if (bell) options.arguments.push_back("--bell");
  Pane pane(options);
  tmux::ToTheChooser(pane);
  pane.SendText("nothing here");
  pane.SendKeys({"Enter"});
  pane.CaptureWhen([&](const Capture&) { return pane.BellRang(); }, std::chrono::seconds(bell ? 10 : 2));
  return pane.BellRang();
}

TEST(TerminalBell, BeepsRingTheBellOnlyWhenAskedFor) {
  EXPECT_TRUE(BellRangAtARefusal(true));
  EXPECT_FALSE(BellRangAtARefusal(false));
}

}  // namespace
