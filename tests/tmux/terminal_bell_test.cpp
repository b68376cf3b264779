// The terminal is silent unless --bell asks for its bell at the game's beeps.

#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "tmux/game_steps.h"
#include "tmux/tmux_pane.h"

namespace {

using tmux::Capture;
using tmux::Pane;

// The file chooser refuses a name it does not list with two beeps. The
// beeps are due within a second; once a question's timer has counted two
// seconds after them, a bell that was to ring has rung.
bool BellRangAtARefusal(bool bell, int timerRow) {
  tmux::PaneOptions options;
  options.fixture = "one-category";
  if (bell) options.arguments.push_back("--bell");
  Pane pane(options);
  tmux::ToTheChooser(pane);
  pane.SendText("nothing here");
  pane.SendKeys({"Enter"});
  pane.SendKeys({"Enter"});  // back to the board
  const Capture board = pane.CaptureWhen([](const Capture& c) { return c.Contains("S k y"); });
  EXPECT_TRUE(board.Contains("S k y")) << board.AllText();
  pane.SendText("a1");
  // Read with its point: ".35" is a third of a second, not 35.
  const Capture counted = pane.CaptureWhen([&](const Capture& c) { return tmux::TimerSeconds(c, timerRow - 1) >= 2; });
  EXPECT_GE(tmux::TimerSeconds(counted, timerRow - 1), 2) << counted.AllText();
  return pane.BellRang();
}

TEST(TerminalBell, BeepsRingTheBellOnlyWhenAskedFor) {
  e2e::RunOptions fixture;
  fixture.fixture = "one-category";
  const auto headless = e2e::RunScript("keys x\nline 1\nline Al\nkeys a1\ndump question\n", fixture);
  const e2e::Dump& question = headless.Find("question");
  int timerRow = 0;
  for (int row = 1; row <= 25; ++row) {
    if (question.Row(row).find(" 0 ") != std::string::npos) timerRow = row;
  }
  ASSERT_NE(timerRow, 0) << "no timer on the dumped question";
  EXPECT_TRUE(BellRangAtARefusal(true, timerRow));
  EXPECT_FALSE(BellRangAtARefusal(false, timerRow));
}

}  // namespace
