// What the terminal host does with what it cannot use: no terminal, a
// terminal type it cannot use, a terminal without colours, key sequences
// it does not know; and when it is chosen without being asked for.

#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "tmux/game_steps.h"
#include "tmux/screen_match.h"
#include "tmux/tmux_pane.h"

namespace {

using tmux::Capture;
using tmux::Pane;

bool Mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(TerminalBadInput, WithoutATerminalItSaysSoAndEndsWithStatusTwo) {
  // Standard output is a file here.
  const auto result = e2e::RunArguments({"--terminal"});
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_TRUE(Mentions(result.stderrText, "cannot play in the terminal: standard")) << result.stderrText;
  EXPECT_TRUE(Mentions(result.stderrText, "is not a terminal")) << result.stderrText;
}

TEST(TerminalBadInput, ATerminalTypeItCannotUseIsNamed) {
  const struct {
    const char* term;
    const char* message;
  } cases[] = {
      {"", "TERM is not set"},
      {"no-such-terminal", "the terminal type 'no-such-terminal' (TERM) is not known to this system"},
      {"dumb", "the terminal type 'dumb' (TERM) cannot place the cursor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.term);
    tmux::PaneOptions options;
    options.fixture = "one-category";
    options.environment["TERM"] = c.term;
    Pane pane(options);
    ASSERT_TRUE(pane.WaitForExit());
    EXPECT_EQ(pane.ExitStatus(), 2);
    EXPECT_TRUE(Mentions(pane.StandardError(), c.message)) << pane.StandardError();
    EXPECT_EQ(pane.ModesAfter(), pane.ModesBefore());
  }
}

TEST(TerminalBadInput, ATerminalWithoutColoursPlaysInBoldAndReverse) {
  e2e::RunOptions fixture;
  fixture.fixture = "one-category";
  const auto headless = e2e::RunScript("keys x\ndump registration\n", fixture);
  const e2e::Dump& registration = headless.Find("registration");
  tmux::PaneOptions options;
  options.fixture = "one-category";
  options.environment["TERM"] = "vt100";
  Pane pane(options);
  tmux::WaitForTitle(pane);
  pane.SendKeys({"x"});
  const Capture shown =
      pane.CaptureWhen([&](const Capture& c) { return tmux::TextMatches(c, registration) && c.At(0, 0).reverse; });
  ASSERT_TRUE(tmux::TextMatches(shown, registration)) << shown.AllText();
  // Black on blue is dark on light: reversed; the prompt's white on blue is
  // light on dark: plain. No colour is set anywhere.
  EXPECT_TRUE(shown.At(0, 0).reverse);
  EXPECT_FALSE(shown.At(9, 4).reverse) << shown.Text(9);
  for (int row = 0; row < 25; ++row) {
    for (int column = 0; column < 80; ++column) {
      ASSERT_EQ(shown.At(row, column).foreground, -1) << row << "," << column;
      ASSERT_EQ(shown.At(row, column).background, -1) << row << "," << column;
    }
  }
}

TEST(TerminalBadInput, DirectColourShowsTheExactPalette) {
  tmux::PaneOptions options;
  options.fixture = "one-category";
  options.environment["TERM"] = "tmux-direct";
  Pane pane(options);
  tmux::WaitForTitle(pane);
  pane.SendKeys({"x"});
  // Blue is 0000AA, the prompt's white AAAAAA; the colours may come a
  // moment after the text.
  const Capture shown = pane.CaptureWhen([](const Capture& c) {
    return c.Contains("N u m b e r") && c.At(0, 0).background == 0x10000AA && c.At(9, 4).foreground == 0x1AAAAAA;
  });
  ASSERT_TRUE(shown.Contains("N u m b e r")) << shown.AllText();
  EXPECT_EQ(shown.At(0, 0).background, 0x10000AA);
  EXPECT_EQ(shown.At(9, 4).foreground, 0x1AAAAAA);
}

TEST(TerminalBadInput, UnknownKeySequencesAreIgnored) {
  e2e::RunOptions fixture;
  fixture.fixture = "one-category";
  const auto headless = e2e::RunScript("keys x\nkeys 2\ndump typed\n", fixture);
  tmux::PaneOptions options;
  options.fixture = "one-category";
  Pane pane(options);
  tmux::ToRegistration(pane);
  // CSI and SS3 sequences no terminal description names, an OSC string,
  // Alt+letter; then the one key.
  pane.SendBytes({0x1b, '[', '3', '7', ';', '9', '~'});
  pane.SendBytes({0x1b, 'O', 'z'});
  pane.SendBytes({0x1b, ']', '5', '2', ';', 'x', 0x07});
  pane.SendBytes({0x1b, 'q'});
  pane.SendText("2");
  const e2e::Dump& typed = headless.Find("typed");
  const Capture shown = pane.CaptureWhen([&](const Capture& c) { return tmux::Shows(c, typed); });
  EXPECT_EQ(tmux::Differences(shown, typed), "") << shown.AllText();
}

TEST(TerminalBadInput, WithoutADisplayTheWindowsModePlaysInTheTerminal) {
  tmux::PaneOptions options;
  options.fixture = "one-category";
  options.arguments = {};
  Pane pane(options);
  tmux::WaitForTitle(pane);
  pane.SendKeys({"C-c"});
  ASSERT_TRUE(pane.WaitForExit());
  EXPECT_EQ(pane.ExitStatus(), 0);
  EXPECT_EQ(pane.StandardError(),
            "quizzardly: there is no display, so the game plays in this terminal (quizzardly --terminal)\n");
}

}  // namespace
