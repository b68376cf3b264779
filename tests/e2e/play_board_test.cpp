// The title, the board and the question screen through the headless runner:
// the picture's fills, the board's keys, the cell fill, played cells after a
// turn and after the tools, the question screen row by row and the keys of
// the answer entry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/play_support.h"

namespace {

using e2e::RunScript;
using play::Row;

// Both corners belong to the rectangle, so columns 109 to 203 and rows 66 to 104 cover 95 * 39
// pixels. Comparing a cell's count with the count over the whole screen shows whether the colour
// appears anywhere else.
int Count(const e2e::PixelDump& pixels, int colour, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if (pixels.At(x, y) == colour) ++count;
  return count;
}

TEST(PlayTitle, PictureIsFilledInsideItsOutlinesAndWaitsForAKey) {
  auto result = RunScript("pixels title\ndump title\n", play::Basic());
  const e2e::PixelDump& title = result.FindPixels("title");
  EXPECT_EQ(title.background, 1);
  EXPECT_EQ(title.palette, 1);
  ASSERT_EQ(title.rows.size(), 200u);
  int cyan = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      const int colour = title.At(x, y);
      // Colour 0 is the ground. Other pixels must lie in the picture's box, which also keeps the
      // neighbour reads below within the 320 by 200 screen.
      if (colour == 0) continue;
      ASSERT_TRUE(x >= 25 && x <= 264 && y >= 30 && y <= 166) << x << "," << y;
      if (colour != 1) continue;
      ++cyan;
      // A fill that leaked through a gap in an outline would put colour 1 directly beside the
      // ground. Diagonal neighbours are not checked, and the assertion stops at the first bad
      // pixel instead of reporting thousands.
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        ASSERT_NE(title.At(x + dx, y + dy), 0) << "cyan at " << x << "," << y << " touches the ground";
    }
  }
  // With no fill at all the loop above would pass, so a minimum amount of colour 1 is required.
  EXPECT_GT(cyan, 1500);
  for (int x : {215, 225, 235, 245}) EXPECT_EQ(title.At(x, 164), 1) << x;
  // The run ended at the title's key wait, before the registration.
  EXPECT_EQ(result.exitStatus, 3);
  EXPECT_EQ(result.Last().mode, "graphics");
}

TEST(PlayTitle, QuickRestartDrawsThePictureWithoutWaiting) {
  // No key is sent for the title after "new". If the picture waited for one, the dump would still
  // be in graphics mode instead of at the players' prompt.
  auto result = RunScript(play::Register({"Bob"}) + "keys +\nline new\ndump next\n", play::Basic());
  const e2e::Dump& next = result.Find("next");
  EXPECT_EQ(next.mode, "text40");
  EXPECT_EQ(next.Row(10).substr(0, 29), "  Number of players (1 - 4)? ");
}

TEST(PlayBoard, KeysPickACellAndTheCellFillsExactly) {
  // b then 7 drops the pick; the 2 that follows is no column letter; b 2 picks.
  auto result = RunScript(play::Register({"Ann"}) + "keys b72b2\nwait 0.2\ndump question\nkeys " + play::kRight +
                              "\nkeys x\ndump board\npixels board\n",
                          play::Basic());
  EXPECT_EQ(result.Find("question").Row(2), Row({{12, "The Question is...."}}));
  const e2e::Dump& board = result.Find("board");
  EXPECT_EQ(board.Row(11), Row({{8, "2"}, {32, "2"}}));  // B2's number is gone
  EXPECT_EQ(board.Row(6), Row({{8, "1"}, {20, "1"}, {32, "1"}}));
  const e2e::PixelDump& pixels = result.FindPixels("board");
  // The cell must be filled to its last pixel, 95 * 39 = 3705. The same count over the whole
  // screen then shows that no pixel of colour 2 lies outside it.
  EXPECT_EQ(Count(pixels, 2, 109, 66, 203, 104), 95 * 39);
  EXPECT_EQ(Count(pixels, 2, 0, 0, 319, 199), 95 * 39);
  EXPECT_EQ(pixels.At(108, 80), 3);  // the grid line beside it is kept
  EXPECT_EQ(pixels.At(150, 65), 3);
}

TEST(PlayBoard, PlayedCellsAfterATurnAndAfterTheTools) {
  // Each "keys x" leaves the standings, so the "turn" dumps show the board. "+" with a bare Enter
  // goes through the tools and back, then both played cells are tried again before E.
  auto result = RunScript(play::Register({"Ann"}) +
                              "keys a1\nkeys " + play::kRight + "\nkeys x\n"
                              "keys c4\nkeys " + play::kWrong + "\nkeys x\n"
                              "dump turn\npixels turn\n"
                              "keys +\nkeys {Enter}\n"
                              "dump tools\npixels tools\n"
                              "keys a1c4\nkeys e\ndump menu\n",
                          play::Basic());
  // After a turn: played cells red, their numbers gone.
  const e2e::Dump& turn = result.Find("turn");
  EXPECT_EQ(turn.background, 3);
  EXPECT_EQ(turn.palette, 0);
  EXPECT_EQ(turn.Row(6), Row({{20, "1"}, {32, "1"}}));
  EXPECT_EQ(turn.Row(21), Row({{8, "4"}, {20, "4"}}));
  const e2e::PixelDump& turnPixels = result.FindPixels("turn");
  // Column A's cells are 94 pixels wide (14 to 107), one less than those of B and C, so the two
  // played cells add up to 3666 + 3705 = 7371 pixels.
  EXPECT_EQ(Count(turnPixels, 2, 14, 26, 107, 64), 94 * 39);
  EXPECT_EQ(Count(turnPixels, 2, 205, 146, 299, 184), 95 * 39);
  EXPECT_EQ(Count(turnPixels, 2, 0, 0, 319, 199), 94 * 39 + 95 * 39);

  // Back from the tools: numbers shown again, nothing painted...
  const e2e::Dump& tools = result.Find("tools");
  EXPECT_EQ(tools.Row(6), Row({{8, "1"}, {20, "1"}, {32, "1"}}));
  EXPECT_EQ(tools.Row(21), Row({{8, "4"}, {20, "4"}, {32, "4"}}));
  EXPECT_EQ(Count(result.FindPixels("tools"), 2, 0, 0, 319, 199), 0);
  // ...but the cells are still refused: no tone, no question, and E still
  // reaches the scores.
  const auto sounds = play::ParseSoundLog(result.soundLog);
  size_t picks = 0;
  // An accepted pick sounds 225 and then 1000 Hz. Stepping from past each hit keeps the search
  // from finding the same pair again. The two turns give 2; accepting a1 and c4 once more would
  // give 4.
  for (size_t from = 0; (from = play::FindRun(sounds, {225, 1000}, from)) != std::string::npos; ++from) ++picks;
  EXPECT_EQ(picks, 2u);
  EXPECT_EQ(result.Find("menu").mode, "text40");
}

TEST(PlayQuestion, ScreenRowsOfAQuestion) {
  for (bool bonus : {false, true}) {
    const std::string probe = play::Register({"Ann"}) + "keys b3\nwait 0.2\ndump probe\n";
    // Whether b3 is the bonus depends on the deal, so the search tries start times from 12:00:00,
    // second by second, until the probe shows the wanted kind. It returns only the clock, hence
    // the second run of the same script below.
    const std::string clock =
        play::FindClock(probe, play::Pairs(), [&](const e2e::Dump& dump) { return play::ShowsBonus(dump) == bonus; });
    ASSERT_FALSE(clock.empty());
    auto result = RunScript(probe, play::Pairs(clock));
    const e2e::Dump& question = result.Find("probe");
    EXPECT_EQ(question.mode, "graphics");
    EXPECT_EQ(question.background, 4);
    EXPECT_EQ(question.palette, 1);
    EXPECT_EQ(question.Row(2), Row({{1, "           The Question is...."}}));
    // Three lines, each centred on column 20.
    for (int row = 6; row <= 8; ++row) {
      const std::string text = question.Row(row);
      const size_t first = text.find_first_not_of(' ');
      ASSERT_NE(first, std::string::npos) << row;
      const std::string line = text.substr(first, text.find_last_not_of(' ') - first + 1);
      // The start column is 20 minus half the length, rounded down: a line of 9 characters starts
      // at column 16, one of 10 at column 15.
      EXPECT_EQ(static_cast<int>(first) + 1, 20 - static_cast<int>(line.size()) / 2) << row << ": " << line;
    }
    EXPECT_EQ(question.Row(15), Row({{14, "►"}}));
    EXPECT_EQ(question.Row(20), bonus ? Row({{14, "Bonus Question"}}) : play::Blank());
    // The timer counts up from the start of the entry and shows the probe's wait of 0.2 seconds
    // without a leading zero.
    EXPECT_EQ(question.Row(23), Row({{35, " .2"}}));
    EXPECT_EQ(question.Row(25), "\"<\"to backspace and \".\" to enter answer.");
    // With the rows checked above, this accounts for all 25 rows, so stray text anywhere fails the
    // test.
    for (int row : {1, 3, 4, 5, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 21, 22, 24})
      EXPECT_EQ(question.Row(row), play::Blank()) << row;
  }
}

TEST(PlayQuestion, ColumnChoosesTheQuestionWhateverTheRow) {
  // The same clock deals the same board: the first pick of B asks the same
  // question from row 3 as from row 1, and the second pick of B another one.
  auto rowThree = RunScript(play::Register({"Ann"}) + "keys b3\ndump first\nkeys " + play::kPairsRight +
                                "\nkeys x\nkeys b4\ndump second\n",
                            play::Pairs());
  auto rowOne = RunScript(play::Register({"Ann"}) + "keys b1\ndump first\n", play::Pairs());
  // The question's three lines are joined, so two questions count as equal only when the whole
  // text matches.
  auto lines = [](const e2e::Dump& dump) { return dump.Row(6) + dump.Row(7) + dump.Row(8); };
  EXPECT_EQ(lines(rowThree.Find("first")), lines(rowOne.Find("first")));
  EXPECT_NE(lines(rowThree.Find("first")), lines(rowThree.Find("second")));
}

TEST(PlayQuestion, AnswerEntryKeys) {
  struct Case {
    std::string keys;
    std::string row15;
  };
  // "<" and "," erase the last character, but on an empty entry they are typed as text, so "<<"
  // types one and erases it. The named keys and "~" leave no trace. The entry is centred like the
  // question: one character at column 20, two at 19, twenty at 10, where the text covers the arrow
  // at 14.
  const Case cases[] = {
      {"abc<", Row({{14, "►"}, {19, "ab"}})},
      {"<", Row({{14, "►"}, {20, "<"}})},
      {"<<", Row({{14, "►"}})},
      {"ab,", Row({{14, "►"}, {20, "a"}})},
      {",", Row({{14, "►"}, {20, ","}})},
      {"a{Enter}{Esc}{Tab}{Backspace}{Up}~b", Row({{14, "►"}, {19, "ab"}})},
      {"twenty characters ok", Row({{10, "twenty characters ok"}})},
  };
  for (const Case& c : cases) {
    // Each case gets its own run, so no entry carries over to the next. None of the keys contains
    // ".", which would submit the answer before the dump.
    auto result = RunScript(play::Register({"Ann"}) + "keys a1\nkeys " + c.keys + "\ndump entry\n", play::Basic());
    EXPECT_EQ(result.Find("entry").Row(15), c.row15) << c.keys;
  }
}

TEST(PlayQuestion, LongestAnswerAndTheTooLongPrompt) {
  const std::string thirtyEight(38, 'q');
  // 38 characters are the longest answer taken: the "." leads straight to the answer screen. One
  // more "q" in the run below brings the prompt instead.
  auto submitted = RunScript(play::Register({"Ann"}) + "keys a1\nkeys " + thirtyEight + ".\ndump answer\n", play::Basic());
  EXPECT_EQ(submitted.Find("answer").Row(3), Row({{3, "The Answer:"}}));

  auto tooLong = RunScript(play::Register({"Ann"}) + "keys a1\nkeys " + thirtyEight + "q.\ndump prompt\nline Y\n" +
                               "dump fresh\nkeys " + play::kRight + "\ndump answer\n",
                           play::Basic());
  const e2e::Dump& prompt = tooLong.Find("prompt");
  EXPECT_EQ(prompt.Row(15), " Answer is too long.                    ");
  EXPECT_EQ(prompt.Row(16), " Please hang up and try again.(Y, n)?   ");
  const e2e::Dump& fresh = tooLong.Find("fresh");
  EXPECT_EQ(fresh.Row(15), Row({{14, "►"}}));
  EXPECT_EQ(fresh.Row(16), play::Blank());
  EXPECT_EQ(fresh.Row(23), Row({{35, " 0"}}));
  // The right answer after the prompt still earns the full 30 points, so an overlong entry costs
  // neither the turn nor the score.
  EXPECT_EQ(tooLong.Find("answer").Row(16), Row({{3, "Ann"}, {13, " 30 "}, {25, "Zero..."}}));
}

}  // namespace
