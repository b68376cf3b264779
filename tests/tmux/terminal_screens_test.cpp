// The game in an 80 x 25 tmux pane shows each screen as the headless runner
// dumps it after the same keys: characters and colours.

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

constexpr char kFixture[] = "one-category";

e2e::RunOptions Fixture() {
  e2e::RunOptions options;
  options.fixture = kFixture;
  return options;
}

tmux::PaneOptions InPane() {
  tmux::PaneOptions options;
  options.fixture = kFixture;
  return options;
}

// Waits until the pane shows the dump whole, its colours too, then compares.
void ExpectShows(Pane& pane, const e2e::Dump& dump, const MatchOptions& options = {}) {
  const Capture capture = pane.CaptureWhen([&](const Capture& c) { return tmux::Shows(c, dump, options); });
  EXPECT_EQ(tmux::Differences(capture, dump, options), "") << "the pane shows:\n" << capture.AllText();
}

// Title, registration, the board, the scores screen: one game in both.
TEST(TerminalScreens, RegistrationBoardAndScoresAsTheHeadlessRunnerDumpsThem) {
  const auto headless =
      e2e::RunScript("keys x\ndump registration\nline 1\nline Al\ndump board\nkeys E\ndump scores\n", Fixture());
  Pane pane(InPane());
  tmux::WaitForTitle(pane);
  pane.SendKeys({"x"});
  const e2e::Dump& registration = headless.Find("registration");
  ExpectShows(pane, registration);
  // The line entry's cursor is the terminal's, where the dump has it.
  const std::string cursor = std::to_string(registration.cursorRow - 1) + "," +
                             std::to_string(2 * (registration.cursorColumn - 1)) + " 1";
  EXPECT_TRUE(tmux::WaitUntil([&] { return pane.Cursor() == cursor; })) << pane.Cursor() << ", not " << cursor;
  pane.SendKeys({"1", "Enter"});
  pane.SendText("Al");
  pane.SendKeys({"Enter"});
  ExpectShows(pane, headless.Find("board"));
  pane.SendKeys({"E"});
  ExpectShows(pane, headless.Find("scores"));
}

// The question with its timer running: the timer's row shows a count that
// goes on, the rest as dumped. The bonus pick is drawn from the clock, so
// the rows of its notice are left out.
TEST(TerminalScreens, AQuestionWithItsTimer) {
  const auto headless = e2e::RunScript("keys x\nline 1\nline Al\nkeys a1\ndump question\n", Fixture());
  const e2e::Dump& question = headless.Find("question");
  int timerRow = 0;
  for (int row = 1; row <= 25; ++row) {
    if (question.Row(row).find(" 0 ") != std::string::npos) timerRow = row;
  }
  ASSERT_NE(timerRow, 0) << "no timer on the dumped question";
  MatchOptions options;
  options.skippedRows = {timerRow};
  for (int row = 1; row <= 25; ++row) {
    if (question.Row(row).find("Bonus") != std::string::npos) options.skippedRows.insert(row);
  }
  Pane pane(InPane());
  tmux::ToTheBoard(pane);
  pane.SendText("a1");
  const Capture first = pane.CaptureWhen([&](const Capture& c) {
    MatchOptions without = options;
    for (int row = 1; row <= 25; ++row) {
      if (c.Text(row - 1).find("B o n u s") != std::string::npos) without.skippedRows.insert(row);
    }
    return tmux::Shows(c, question, without);
  });
  MatchOptions shownOptions = options;
  for (int row = 1; row <= 25; ++row) {
    if (first.Text(row - 1).find("B o n u s") != std::string::npos) shownOptions.skippedRows.insert(row);
  }
  EXPECT_EQ(tmux::Differences(first, question, shownOptions), "") << first.AllText();
  // The timer counts on: a number on its row that changes.
  const std::string timerAtFirst = first.Text(timerRow - 1);
  EXPECT_NE(timerAtFirst.find_first_of("0123456789"), std::string::npos) << timerAtFirst;
  const Capture later = pane.CaptureWhen([&](const Capture& c) { return c.Text(timerRow - 1) != timerAtFirst; });
  EXPECT_NE(later.Text(timerRow - 1), timerAtFirst);
}

// The setup menu is an 80-column screen: one terminal column a cell. Its
// clock shows the time of day, which is the runner's virtual one there.
TEST(TerminalScreens, TheSetupMenuOnEightyColumns) {
  const auto headless = e2e::RunScript("keys x\nline 1\nline Al\nkeys +\nline setup\nwait 1.2\ndump setup\n", Fixture());
  const e2e::Dump& setup = headless.Find("setup");
  ASSERT_EQ(setup.mode, "text80");
  const int clockRow = 3;
  const int clockColumn = static_cast<int>(setup.Row(clockRow).find("12:00:0")) + 1;
  ASSERT_GT(clockColumn, 0) << setup.Row(clockRow);
  MatchOptions options;
  for (int column = clockColumn; column < clockColumn + 8; ++column) options.skippedCells.insert({clockRow, column});
  Pane pane(InPane());
  tmux::ToTheChooser(pane);
  pane.SendText("setup");
  pane.SendKeys({"Enter"});
  const Capture shown = pane.CaptureWhen([&](const Capture& c) {
    return tmux::Shows(c, setup, options) && c.Text(clockRow - 1, clockColumn - 1, 8)[2] == ':';
  });
  EXPECT_EQ(tmux::Differences(shown, setup, options), "") << shown.AllText();
  const std::string time = shown.Text(clockRow - 1, clockColumn - 1, 8);
  EXPECT_TRUE(time.size() == 8 && time[2] == ':' && time[5] == ':') << time;
}

}  // namespace
