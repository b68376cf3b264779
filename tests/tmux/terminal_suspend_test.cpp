// Ctrl+Z stops the game as it stops any program: the shell gets the
// terminal as it was, `fg` draws the game again, and the game's clock does
// not count the time it was stopped.

#include <gtest/gtest.h>

#include <csignal>
#include <chrono>
#include <string>
#include <vector>

#include "tmux/game_steps.h"
#include "tmux/tmux_pane.h"

namespace {

using tmux::Capture;
using tmux::Pane;

tmux::PaneOptions UnderAShell() {
  tmux::PaneOptions options;
  options.fixture = "one-category";
  options.jobControl = true;
  return options;
}

TEST(TerminalSuspend, StoppedTheShellHasTheTerminalAsItWasAndFgDrawsTheGameAgain) {
  const struct {
    const char* way;
    int signalNumber;  // 0: Ctrl+Z typed
  } ways[] = {{"Ctrl+Z", 0}, {"SIGTSTP", SIGTSTP}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    Pane pane(UnderAShell());
    tmux::ToTheBoard(pane);
    if (way.signalNumber != 0) {
      ASSERT_TRUE(pane.Signal(way.signalNumber));
    } else {
      pane.SendKeys({"C-z"});
    }
    ASSERT_TRUE(pane.WaitForStop()) << pane.CaptureNow().AllText();
    EXPECT_EQ(pane.ModesWhileStopped(), pane.ModesBefore());
    EXPECT_EQ(pane.PaneFlags(), "0 1");  // the main screen, the cursor shown
    pane.Continue();
    const Capture again = pane.CaptureWhen([](const Capture& c) { return c.Contains("Q u i z z a r d l y"); });
    EXPECT_TRUE(again.Contains("S k y")) << again.AllText();
    EXPECT_EQ(pane.PaneFlags().substr(0, 1), "1");
    // The game goes on: keys are its own again.
    pane.SendText("a1");
    pane.CaptureWhen([](const Capture& c) { return c.Contains("W h a t   c o l o u r"); });
    pane.SendKeys({"C-c"});
    ASSERT_TRUE(pane.WaitForExit()) << pane.CaptureNow().AllText();
    EXPECT_EQ(pane.ExitStatus(), 0);
    EXPECT_EQ(pane.ModesAfter(), pane.ModesBefore());
  }
}

// The seconds shown on the question screen's timer row.
double TimerSeconds(const Capture& capture) { return tmux::TimerSeconds(capture, 22); }

// Stopped longer than anything else the test waits for: had the clock
// counted the stop, the timer would move on by at least its length however
// slow the machine; standing still, it moves on by moments.
TEST(TerminalSuspend, TheAnswerTimerStandsStillWhileStopped) {
  constexpr int kStoppedSeconds = 12;
  Pane pane(UnderAShell());
  tmux::ToTheBoard(pane);
  pane.SendText("a1");
  const Capture question = pane.CaptureWhen([](const Capture& c) { return TimerSeconds(c) >= 0; });
  ASSERT_GE(TimerSeconds(question), 0) << question.AllText();
  pane.SendKeys({"C-z"});
  ASSERT_TRUE(pane.WaitForStop());
  // What is waited for is the time itself.
  const auto stoppedAt = std::chrono::steady_clock::now();
  tmux::WaitUntil([&] { return std::chrono::steady_clock::now() - stoppedAt >= std::chrono::seconds(kStoppedSeconds); },
                  std::chrono::seconds(kStoppedSeconds + 10));
  pane.Continue();
  // The screen comes back as it was at the stop; the timer's next value is
  // the game's own reading after it. The frame reaches the pane in pieces,
  // top to bottom: the timer is read once the last row, the hint, is there
  // too, as a timer half drawn reads as another number.
  const Capture redrawn = pane.CaptureWhen([](const Capture& c) {
    return TimerSeconds(c) >= 0 && c.Contains("W h a t") && c.Text(24).find("a n s w e r .") != std::string::npos;
  });
  ASSERT_NE(redrawn.Text(24).find("a n s w e r ."), std::string::npos) << redrawn.AllText();
  const double atTheStop = TimerSeconds(redrawn);
  // A reading counts once two captures in a row agree on it: a timer caught
  // in the middle of its change (".9" becoming "1.") reads as "19".
  double previous = atTheStop;
  const Capture after = pane.CaptureWhen([&](const Capture& c) {
    const double reading = TimerSeconds(c);
    const bool settled = reading != atTheStop && reading == previous;
    previous = reading;
    return settled;
  });
  EXPECT_LT(TimerSeconds(after), atTheStop + kStoppedSeconds / 2) << redrawn.AllText() << "----\n" << after.AllText();
  pane.SendKeys({"C-c"});
  ASSERT_TRUE(pane.WaitForExit());
}

}  // namespace
