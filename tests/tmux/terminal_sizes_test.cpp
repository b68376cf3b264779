// The game at the sizes terminals open at: 80 x 24 plays with a blank row
// folded away, too small says how to leave, and the graphics screens at any
// size hold nothing but the picture and the text.

#include <gtest/gtest.h>

#include <algorithm>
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

tmux::PaneOptions InPane(int columns, int rows) {
  tmux::PaneOptions options;
  options.fixture = kFixture;
  options.columns = columns;
  options.rows = rows;
  return options;
}

// The question's rows that change by themselves: its timer, and the bonus
// notice (drawn from the clock).
MatchOptions QuestionOptions(const e2e::Dump& question, const Capture& shown) {
  MatchOptions options;
  for (int row = 1; row <= 25; ++row) {
    if (question.Row(row).find(" 0 ") != std::string::npos) options.skippedRows.insert(row);
    if (question.Row(row).find("Bonus") != std::string::npos) options.skippedRows.insert(row);
  }
  for (int row = 0; row < shown.Rows(); ++row) {
    if (shown.Text(row).find("B o n u s") != std::string::npos) {
      options.skippedRows.insert(row + 1);
      options.skippedRows.insert(row + 2);
    }
  }
  return options;
}

TEST(TerminalSizes, EightyByTwentyFourPlaysTheBoardAndAQuestionWithEveryText) {
  e2e::RunOptions fixture;
  fixture.fixture = kFixture;
  const auto headless = e2e::RunScript("keys x\nline 1\nline Al\ndump board\nkeys a1\ndump question\n", fixture);
  const e2e::Dump& board = headless.Find("board");
  const e2e::Dump& question = headless.Find("question");
  // The row folded away is a blank one beside another: on the board 24
  // (under 22 and 23), on the question 22 (21 and 22 are blank, 24 lies
  // between the timer and the last line).
  const auto blank = [](const e2e::Dump& dump, int row) { return dump.Row(row).find_first_not_of(' ') == std::string::npos; };
  ASSERT_TRUE(blank(board, 23) && blank(board, 24));
  ASSERT_TRUE(blank(question, 21) && blank(question, 22) && !blank(question, 23));
  MatchOptions folded;
  folded.foldedRow = 24;

  Pane pane(InPane(80, 24));
  tmux::ToTheBoard(pane);
  const Capture shownBoard = pane.CaptureWhen([&](const Capture& c) { return tmux::Shows(c, board, folded); });
  EXPECT_EQ(tmux::Differences(shownBoard, board, folded), "") << shownBoard.AllText();
  // The column letters on the last row.
  EXPECT_EQ(shownBoard.At(23, 14).character, "A") << shownBoard.AllText();

  pane.SendText("a1");
  const Capture shownQuestion = pane.CaptureWhen([&](const Capture& c) {
    MatchOptions options = QuestionOptions(question, c);
    options.foldedRow = 22;
    return tmux::Shows(c, question, options);
  });
  MatchOptions options = QuestionOptions(question, shownQuestion);
  options.foldedRow = 22;
  EXPECT_EQ(tmux::Differences(shownQuestion, question, options), "") << shownQuestion.AllText();
  EXPECT_TRUE(shownQuestion.Contains("\" < \" t o   b a c k s p a c e   a n d   \" . \"   t o   e n t e r   a n s w e r ."))
      << shownQuestion.AllText();
  // The answer shows as it is typed, and is judged.
  pane.SendText("blu");
  EXPECT_TRUE(pane.CaptureWhen([](const Capture& c) { return c.Contains("\u25BA         b l u"); }).Contains("b l u"));
  pane.SendText("e.");
  const Capture judged = pane.CaptureWhen([](const Capture& c) { return c.Contains("Y o u   g o t   i t"); });
  EXPECT_TRUE(judged.Contains("Y o u   g o t   i t")) << judged.AllText();
}

TEST(TerminalSizes, TooSmallTheMessageSaysHowToLeaveAndFTenLeaves) {
  Pane pane(InPane(80, 23));
  const Capture small = pane.CaptureWhen([](const Capture& c) { return c.Contains("or leave with F10 or Ctrl+C."); });
  EXPECT_TRUE(small.Contains("of at least 80 x 24;")) << small.AllText();
  EXPECT_TRUE(small.Contains("this one is 80 x 23.")) << small.AllText();
  pane.SendKeys({"F10"});
  ASSERT_TRUE(pane.WaitForExit());
  EXPECT_EQ(pane.ExitStatus(), 0);
  EXPECT_EQ(pane.ModesAfter(), pane.ModesBefore());
}

// The blocks of a capture, leaving out the rows by the bonus notice, if the
// question has one: its star is a picture, drawn in blocks, and it flashes,
// so a capture holds it or not as it happens.
int BlocksBesideAnyBonusStar(Capture capture) {
  for (int row = 0; row < capture.Rows(); ++row) {
    if (capture.Text(row).find("B o n u s") == std::string::npos) continue;
    for (int near = std::max(0, row - 3); near <= std::min(capture.Rows() - 1, row + 3); ++near) {
      capture.rows[near].clear();
    }
    break;
  }
  return tmux::BlockCount(capture);
}

// The question screen is text alone: no size may add pieces of blocks.
TEST(TerminalSizes, TheQuestionHoldsNoMoreBlocksAtAnySizeThanAtEightyByTwentyFive) {
  Pane pane(InPane(80, 25));
  tmux::ToTheBoard(pane);
  pane.SendText("a1");
  // The frame reaches the pane in pieces, top to bottom, and the star's
  // rows come before its label's: the question counts once its last row,
  // the hint, is in the pane too.
  const auto onQuestion = [](const Capture& c) {
    return c.Contains("W h a t   c o l o u r   i s   a   c l e a r") &&
           c.Contains("e n t e r   a n s w e r .");
  };
  const Capture first = pane.CaptureWhen(onQuestion);
  ASSERT_TRUE(onQuestion(first)) << first.AllText();
  const int atEighty = BlocksBesideAnyBonusStar(first);
  const bool bonus = first.Contains("B o n u s");
  const int background = first.At(0, 0).background;
  const struct {
    int columns;
    int rows;
  } sizes[] = {{100, 30}, {120, 40}, {132, 43}};
  for (const auto& size : sizes) {
    pane.Resize(size.columns, size.rows);
    // Drawn anew at the size: the far corner, beyond the old frame, in the
    // screen's background.
    const Capture shown = pane.CaptureWhen([&](const Capture& c) {
      return c.Rows() == size.rows && c.At(size.rows - 1, size.columns - 1).background == background && onQuestion(c) &&
             (!bonus || c.Contains("B o n u s"));
    });
    EXPECT_TRUE(onQuestion(shown)) << size.columns << " x " << size.rows << "\n" << shown.AllText();
    EXPECT_LE(BlocksBesideAnyBonusStar(shown), atEighty) << size.columns << " x " << size.rows << "\n" << shown.AllText();
  }
}

}  // namespace
