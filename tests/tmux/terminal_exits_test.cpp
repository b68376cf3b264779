// Every way out of the game in a terminal leaves it as it was: the modes
// `stty -a` shows, the main screen, the cursor shown.

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "tmux/game_steps.h"
#include "tmux/tmux_pane.h"

namespace {

using tmux::Capture;
using tmux::Pane;

tmux::PaneOptions InPane() {
  tmux::PaneOptions options;
  options.fixture = "one-category";
  return options;
}

void ExpectTerminalAsBefore(Pane& pane, int status) {
  ASSERT_TRUE(pane.WaitForExit()) << pane.CaptureNow().AllText();
  EXPECT_EQ(pane.ExitStatus(), status) << pane.StandardError();
  EXPECT_FALSE(pane.ModesBefore().empty());
  EXPECT_EQ(pane.ModesAfter(), pane.ModesBefore());
  EXPECT_EQ(pane.PaneFlags(), "0 1");  // the main screen, the cursor shown
}

TEST(TerminalExits, F10ShowsTheCreditsAndEndsWithStatusZero) {
  Pane pane(InPane());
  tmux::ToTheBoard(pane);
  pane.SendKeys({"F10"});
  ExpectTerminalAsBefore(pane, 0);
}

TEST(TerminalExits, CtrlCEndsAtOnceFromAnyScreen) {
  for (const bool atTheTitle : {true, false}) {
    SCOPED_TRACE(atTheTitle ? "at the title" : "at a prompt");
    Pane pane(InPane());
    if (atTheTitle) {
      tmux::WaitForTitle(pane);
    } else {
      tmux::ToRegistration(pane);
      pane.SendText("12");
    }
    pane.SendKeys({"C-c"});
    ExpectTerminalAsBefore(pane, 0);
  }
}

// A file error ends the game through the error report, which waits for a
// key; the run ends with status 1.
TEST(TerminalExits, TheErrorReportWaitsForAKeyAndEndsWithStatusOne) {
  tmux::PaneOptions options = InPane();
  options.removedFiles = {"cat.dat"};
  Pane pane(options);
  tmux::ToRegistration(pane);
  pane.SendKeys({"1", "Enter"});
  pane.SendText("Al");
  pane.SendKeys({"Enter"});
  const Capture report = pane.CaptureWhen([](const Capture& c) { return c.Contains("H i t   a n y   k e y"); });
  EXPECT_TRUE(report.Contains("F i l e   n o t   f o u n d")) << report.AllText();
  pane.SendKeys({"Space"});
  ExpectTerminalAsBefore(pane, 1);
}

TEST(TerminalExits, AStopSignalGivesTheTerminalBack) {
  for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(signalNumber);
    Pane pane(InPane());
    tmux::ToRegistration(pane);
    ASSERT_TRUE(pane.Signal(signalNumber));
    ExpectTerminalAsBefore(pane, 0);
  }
}

// A crash still leaves the terminal usable: its modes, the main screen and
// the cursor are put back before the signal takes its course.
TEST(TerminalExits, ACrashSignalStillGivesTheTerminalBack) {
  Pane pane(InPane());
  tmux::ToRegistration(pane);
  ASSERT_TRUE(pane.Signal(SIGABRT));
  ExpectTerminalAsBefore(pane, 128 + SIGABRT);

}

}  // namespace
