// A terminal too small for the screen asks for a bigger one while the game
// waits; any resize draws the screen again at once, centred.

#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "tmux/game_steps.h"
#include "tmux/screen_match.h"
#include "tmux/tmux_pane.h"

namespace {

using tmux::Capture;
using tmux::MatchOptions;
using tmux::Pane;

TEST(TerminalResize, ShrunkTheGameWaitsGrownItGoesOn) {
  e2e::RunOptions fixture;
  fixture.fixture = "one-category";
  const auto headless = e2e::RunScript("keys x\ndump registration\nline 1\nline Al\ndump board\n", fixture);
  tmux::PaneOptions options;
  options.fixture = "one-category";
  Pane pane(options);
  tmux::WaitForTitle(pane);
  pane.SendKeys({"x"});
  const e2e::Dump& registration = headless.Find("registration");
  pane.CaptureWhen([&](const Capture& c) { return tmux::TextMatches(c, registration); });

  pane.Resize(70, 20);
  Capture small = pane.CaptureWhen([](const Capture& c) { return c.Contains("this one is 70 x 20."); });
  EXPECT_TRUE(small.Contains("Quizzardly needs a terminal")) << small.AllText();
  EXPECT_TRUE(small.Contains("of at least 80 x 24;")) << small.AllText();
  // Keys typed meanwhile are not taken: the screen cannot be seen. The key
  // goes ahead of two more resizes the game shows, so it has been read
  // while the terminal was still too small.
  pane.SendKeys({"9"});
  for (const int columns : {71, 72}) {
    const std::string message = "this one is " + std::to_string(columns) + " x 20.";
    pane.Resize(columns, 20);
    small = pane.CaptureWhen([&](const Capture& c) { return c.Contains(message); });
    ASSERT_TRUE(small.Contains(message)) << small.AllText();
  }

  pane.Resize(100, 31);
  MatchOptions centred;
  centred.top = 3;
  centred.left = 10;
  // The border is drawn with the rest of the frame: waited for with it.
  const auto bordered = [](const Capture& c) {
    return c.At(0, 0).background == tmux::TerminalColour(0) && c.At(30, 99).background == tmux::TerminalColour(0);
  };
  Capture big =
      pane.CaptureWhen([&](const Capture& c) { return tmux::Shows(c, registration, centred) && bordered(c); });
  EXPECT_EQ(tmux::Differences(big, registration, centred), "") << big.AllText();
  // Around the screen, its border colour: black.
  EXPECT_EQ(big.At(0, 0).background, tmux::TerminalColour(0));
  EXPECT_EQ(big.At(30, 99).background, tmux::TerminalColour(0));

  pane.Resize(80, 25);
  Capture again = pane.CaptureWhen([&](const Capture& c) { return tmux::Shows(c, registration); });
  EXPECT_EQ(tmux::Differences(again, registration), "") << again.AllText();
  pane.SendKeys({"1", "Enter"});
  pane.SendText("Al");
  pane.SendKeys({"Enter"});
  const e2e::Dump& board = headless.Find("board");
  Capture played = pane.CaptureWhen([&](const Capture& c) { return tmux::Shows(c, board); });
  EXPECT_EQ(tmux::Differences(played, board), "") << played.AllText();
}

// The graphics screen takes what room there is: twice the size, twice the
// blocks, the text grid still readable in its cells.
TEST(TerminalResize, TheBoardGrowsSharperInABiggerTerminal) {
  tmux::PaneOptions options;
  options.fixture = "one-category";
  options.columns = 160;
  options.rows = 50;
  Pane pane(options);
  tmux::ToRegistration(pane);
  pane.SendKeys({"1", "Enter"});
  pane.SendText("Al");
  pane.SendKeys({"Enter"});
  // Each text cell is four columns by two rows; the letters of a word are
  // written together, two columns each, where the picture has the word.
  // The board is drawn in steps: wait for its heading and its column letters.
  Capture board = pane.CaptureWhen([](const Capture& c) {
    return c.Text(4).find("S k y") != std::string::npos && c.At(48, 4 * 7 + 1).character == "A";
  });
  EXPECT_EQ(board.Text(4, 27, 5), "S k y") << board.AllText();
  EXPECT_EQ(board.At(48, 4 * 7 + 1).character, "A") << board.AllText();
}

}  // namespace
