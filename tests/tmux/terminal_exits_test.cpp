// Every way out of the game in a terminal leaves it as it was: the modes
// `stty -a` shows, the main screen, the cursor shown.

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "tmux/game_steps.h"
#include "tmux/screen_match.h"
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

// Started too small and grown, the game leaves the grown terminal whole:
// nothing of its screens left over, lines scrolling on every row.
TEST(TerminalExits, AfterResizesEveryWayOutLeavesTheScreenAsItWas) {
  const struct {
    const char* way;
    std::vector<std::string> keys;
    int signalNumber;
    int status;
  } ways[] = {{"Ctrl+C", {"C-c"}, 0, 0},
              {"F10", {"F10"}, 0, 0},
              {"SIGTERM", {}, SIGTERM, 0},
              {"SIGHUP", {}, SIGHUP, 0},
              {"a crash", {}, SIGABRT, 128 + SIGABRT}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    tmux::PaneOptions options = InPane();
    options.columns = 60;
    options.rows = 20;
    Pane pane(options);
    pane.CaptureWhen([](const Capture& c) { return c.Contains("this one is 60 x 20."); });
    pane.Resize(80, 25);
    tmux::WaitForTitle(pane);
    pane.Resize(100, 31);
    pane.CaptureWhen([](const Capture& c) { return c.Rows() == 31 && tmux::BlockCount(c) > 0 && c.At(30, 99).background >= 0; });
    if (way.signalNumber != 0) {
      ASSERT_TRUE(pane.Signal(way.signalNumber));
    } else {
      pane.SendKeys(way.keys);
    }
    ASSERT_TRUE(pane.WaitForExit()) << pane.CaptureNow().AllText();
    EXPECT_EQ(pane.ExitStatus(), way.status);
    // The modes as they were, but for the size the terminal has now.
    const auto withoutSize = [](const std::string& modes) { return modes.substr(modes.find('\n')); };
    EXPECT_EQ(withoutSize(pane.ModesAfter()), withoutSize(pane.ModesBefore()));
    EXPECT_EQ(pane.PaneFlags(), "0 1");
    EXPECT_EQ(pane.ScrollRegion(), "0 30");
    const Capture after = pane.CaptureNow();
    EXPECT_EQ(tmux::BlockCount(after), 0) << after.AllText();
    EXPECT_EQ(after.AllText().find_first_not_of(" \n"), std::string::npos) << after.AllText();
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
