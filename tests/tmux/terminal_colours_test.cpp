// The colours a terminal type offers: the 256 colours' nearest fixed ones,
// direct colour where COLORTERM says the terminal takes it, and the Linux
// console's pictures in the block characters its fonts have.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "tmux/game_steps.h"
#include "tmux/screen_match.h"
#include "tmux/tmux_pane.h"

namespace {

using tmux::Capture;
using tmux::Pane;

// The registration screen's colours: white text on blue (the PC's 7 and
// 1), read at the prompt's first letter (blank cells may be erased in the
// background colour, which tmux's capture does not show).
struct Registration {
  int background = -1;
  int prompt = -1;
};

Registration ColoursOfRegistration(const std::map<std::string, std::string>& environment,
                                   const std::function<bool(const Registration&)>& settled) {
  tmux::PaneOptions options;
  options.fixture = "one-category";
  options.environment = environment;
  Pane pane(options);
  tmux::WaitForTitle(pane);
  pane.SendKeys({"x"});
  // The colours may come a moment after the text.
  const Capture shown = pane.CaptureWhen([&](const Capture& c) {
    return c.Contains("N u m b e r") && settled(Registration{c.At(9, 4).background, c.At(9, 4).foreground});
  });
  return Registration{shown.At(9, 4).background, shown.At(9, 4).foreground};
}

TEST(TerminalColours, TwoHundredFiftySixColoursAndDirectColourAsTheTypeAndColortermSay) {
  const struct {
    const char* what;
    std::map<std::string, std::string> environment;
    Registration expected;
  } cases[] = {
      // 0000AA's nearest is 19 (0, 0, 175); AAAAAA's the grey 248 (168).
      {"xterm-256color", {{"TERM", "xterm-256color"}, {"COLORTERM", ""}}, {19, 248}},
      {"xterm-256color with COLORTERM=truecolor", {{"TERM", "xterm-256color"}, {"COLORTERM", "truecolor"}},
       {0x10000AA, 0x1AAAAAA}},
      {"tmux-256color with COLORTERM=24bit", {{"TERM", "tmux-256color"}, {"COLORTERM", "24bit"}},
       {0x10000AA, 0x1AAAAAA}},
      {"a COLORTERM of another kind", {{"TERM", "xterm-256color"}, {"COLORTERM", "yes"}}, {19, 248}},
  };
  for (const auto& c : cases) {
    const Registration shown = ColoursOfRegistration(c.environment, [&](const Registration& r) {
      return r.background == c.expected.background && r.prompt == c.expected.prompt;
    });
    EXPECT_EQ(shown.background, c.expected.background) << c.what;
    EXPECT_EQ(shown.prompt, c.expected.prompt) << c.what;
  }
}

// The Linux console: its fonts have half and full blocks but no quadrants,
// and it has no alternate screen, so leaving clears what the game drew.
TEST(TerminalColours, TheLinuxConsoleGetsHalfBlocksAndACleanScreenAfter) {
  tmux::PaneOptions options;
  options.fixture = "one-category";
  options.environment["TERM"] = "linux";
  options.arguments.push_back("--bell");
  Pane pane(options);
  const Capture title = pane.CaptureWhen([](const Capture& c) { return tmux::BlockCount(c) > 50; });
  const std::set<std::string> consoleBlocks = {"\u2580", "\u2584", "\u2588", "\u258C", "\u2590"};
  int blocks = 0;
  for (const auto& row : title.rows) {
    for (const tmux::CapturedCell& cell : row) {
      if (tmux::BlockCount(Capture{{{cell}}}) == 0) continue;
      ++blocks;
      EXPECT_TRUE(consoleBlocks.count(cell.character)) << "'" << cell.character << "' in\n" << title.AllText();
    }
  }
  EXPECT_GT(blocks, 50) << title.AllText();
  tmux::ToRegistration(pane);
  pane.SendKeys({"F10"});
  ASSERT_TRUE(pane.WaitForExit());
  EXPECT_EQ(pane.ExitStatus(), 0);
  const Capture after = pane.CaptureNow();
  EXPECT_EQ(tmux::BlockCount(after), 0) << after.AllText();
  EXPECT_FALSE(after.Contains("N u m b e r")) << after.AllText();
  EXPECT_EQ(pane.ModesAfter(), pane.ModesBefore());
}

}  // namespace
