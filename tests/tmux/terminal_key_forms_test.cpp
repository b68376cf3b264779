// Keys in the forms terminals send them, whatever the terminal's
// description names: F10 as the VT220 sends it quits under a type that
// names another, and mouse reports never reach the game as characters.

#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "tmux/game_steps.h"
#include "tmux/screen_match.h"
#include "tmux/tmux_pane.h"

namespace {

using tmux::Capture;
using tmux::Pane;

// vt100's description names F10 as ESC O x; the VT220's form quits as well.
TEST(TerminalKeyForms, FTenInTheVtTwoTwentyFormQuitsUnderAnotherTerminalType) {
  tmux::PaneOptions options;
  options.fixture = "one-category";
  options.environment["TERM"] = "vt100";
  Pane pane(options);
  tmux::ToRegistration(pane);
  pane.SendBytes({0x1b, '[', '2', '1', '~'});
  ASSERT_TRUE(pane.WaitForExit()) << pane.CaptureNow().AllText();
  EXPECT_EQ(pane.ExitStatus(), 0);
  EXPECT_EQ(pane.ModesAfter(), pane.ModesBefore());
}

// Another program left the mouse on: a click's report, in the three-byte
// form and in the SGR form, is dropped whole, and the name typed after it
// is all the entry holds.
TEST(TerminalKeyForms, MouseReportsDoNotReachTheEntry) {
  e2e::RunOptions fixture;
  fixture.fixture = "one-category";
  const auto headless = e2e::RunScript("keys x\nline 1\nkeys Al\ndump typed\n", fixture);
  const e2e::Dump& typed = headless.Find("typed");
  for (const char* type : {"tmux-256color", "xterm-256color", "vt100"}) {
    SCOPED_TRACE(type);
    tmux::PaneOptions options;
    options.fixture = "one-category";
    options.environment["TERM"] = type;
    Pane pane(options);
    tmux::ToRegistration(pane);
    pane.SendKeys({"1", "Enter"});
    pane.CaptureWhen([](const Capture& c) { return c.Contains("N a m e"); });
    pane.SendBytes({0x1b, '[', 'M', ' ', '!', '!'});
    pane.SendBytes({0x1b, '[', '<', '0', ';', '1', '0', ';', '5', 'M'});
    pane.SendText("Al");
    const Capture shown = pane.CaptureWhen([&](const Capture& c) { return tmux::TextMatches(c, typed); });
    EXPECT_TRUE(tmux::TextMatches(shown, typed)) << shown.AllText();
  }
}

}  // namespace
