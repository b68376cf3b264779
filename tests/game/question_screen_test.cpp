// The question screen and the timed answer entry: the pick recorded, the
// question of the column, the fixed lines, the keys of the entry, the
// too-long answer, the time-out, the bonus star and the ring.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "console/errors.h"
#include "console/text_ops.h"
#include "game/screens.h"
#include "tests/game/play_support.h"

namespace game {
namespace {

using console::RowText;
using test::CountPixels;

const std::string kHint = "\"<\"to backspace and \".\" to enter answer.";

std::string Padded(int column, const std::string& text) {
  std::string row(40, ' ');
  row.replace(static_cast<size_t>(column - 1), text.size(), text);
  return row.substr(0, 40);
}

class QuestionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console.SetGraphicsMode();
    state.turn.cellCode = "b3";
    state.turn.columnLetter = 'b';
  }

  // Asks the question and runs the entry; Screen::End when the keys ran out
  // while the entry (or the too-long prompt) waited.
  Screen AskAndAnswer() {
    EXPECT_EQ(AskQuestion(console, state), Screen::AnswerEntry);
    return Answer();
  }
  Screen Answer() {
    host.emptyPollLimit = idlePolls;
    try {
      return AnswerEntry(console, state);
    } catch (const console::RunEnd&) {
      return Screen::End;
    }
  }
  const console::ScreenMemory& Shown() const { return console.Screen(); }

  test::TimedKeyHost host;
  console::Console console{host};
  GameState state = test::DealtState();
  int idlePolls = 100000;  // empty polls allowed before the run ends
};

TEST_F(QuestionTest, ScreenRowsAtTheStartOfTheEntry) {
  idlePolls = 0;
  EXPECT_EQ(AskAndAnswer(), Screen::End);
  EXPECT_EQ(state.board.pickCount, 1);
  EXPECT_EQ(state.board.pickCell[0], "b3");
  EXPECT_EQ(state.turn.questionNumber, 5);
  EXPECT_EQ(Shown().graphicsBackground, 4);
  EXPECT_EQ(Shown().paletteSet, 1);
  EXPECT_EQ(kHint.size(), 40u);
  const std::string expected[26] = {
      "",
      Padded(1, ""),
      Padded(1, "           The Question is...."),
      Padded(1, ""), Padded(1, ""), Padded(1, ""),
      Padded(15, "Question 5"),
      Padded(14, "line two of 5"),
      Padded(9, "and the last line of 5"),
      Padded(1, ""), Padded(1, ""), Padded(1, ""), Padded(1, ""), Padded(1, ""), Padded(1, ""),
      Padded(14, "\x10"),
      Padded(1, ""), Padded(1, ""), Padded(1, ""), Padded(1, ""),
      Padded(1, ""),  // no bonus line on an ordinary pick
      Padded(1, ""), Padded(1, ""),
      Padded(35, " 0"),
      Padded(1, ""),
      kHint,
  };
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(RowText(Shown(), row), expected[row]) << "row " << row;
  EXPECT_EQ(CountPixels(Shown(), 1, 0, 0, 319, 199), 0);
}

TEST_F(QuestionTest, QuestionFollowsTheColumnNotTheRow) {
  struct Pick {
    const char* cell;
    int question;
  };
  const Pick picks[] = {{"b3", 5}, {"b1", 6}, {"a4", 1}, {"c2", 9}, {"B2", 7}, {"a1", 2}, {"c4", 10}};
  int count = 0;
  for (const Pick& pick : picks) {
    state.turn.cellCode = pick.cell;
    state.turn.columnLetter = pick.cell[0];
    ASSERT_EQ(AskQuestion(console, state), Screen::AnswerEntry);
    ++count;
    EXPECT_EQ(state.turn.questionNumber, pick.question) << pick.cell;
    EXPECT_EQ(state.board.pickCount, count);
    EXPECT_EQ(state.board.pickCell[static_cast<size_t>(count - 1)], pick.cell);
    EXPECT_EQ(console::TrimRight(console::TrimLeft(RowText(Shown(), 6))), "Question " + std::to_string(pick.question));
    ASSERT_FALSE(state.turn.storedWords.empty());
    EXPECT_EQ(state.turn.storedWords[0], "answer" + std::to_string(pick.question));
  }
}

TEST_F(QuestionTest, LongQuestionLinesStartAtColumnOne) {
  state.board.questionLines[4] = {std::string(38, 'x'), std::string(41, 'y') + "Z", ""};
  idlePolls = 0;
  EXPECT_EQ(AskAndAnswer(), Screen::End);
  EXPECT_EQ(RowText(Shown(), 6), std::string(38, 'x') + "  ");
  EXPECT_EQ(RowText(Shown(), 7), std::string(40, 'y'));
  // The rest of a line longer than a row goes on to the next row.
  EXPECT_EQ(RowText(Shown(), 8).substr(0, 2), "yZ");
}

TEST_F(QuestionTest, EntryKeys) {
  const std::string up("\0\x48", 2);
  struct Case {
    std::vector<std::string> keys;
    std::string row15;      // as shown when the keys have run out
    std::string submitted;  // "" when nothing is submitted
  };
  const std::string marker = "\x10";
  const Case cases[] = {
      {{"a", "b", "c", "<"}, Padded(14, marker + "    ab"), ""},
      {{"a", "b", "c"}, Padded(14, marker + "    abc"), ""},
      {{"<"}, Padded(14, marker + "     <"), ""},
      {{"<", "<"}, Padded(14, marker), ""},
      {{","}, Padded(14, marker + "     ,"), ""},
      {{",", "x", "."}, "", ",x."},
      {{"a", "b", ",", "c", "."}, "", "ac."},
      {{"a", "b", ",", ",", ","}, Padded(14, marker + "     ,"), ""},
      {{"a", "\r", "\t", "\x1b", "\b", "~", "\x7f", "\xe9", up, "b", "."}, "", "ab."},
      {{"n", "e", "w", " ", "y", "o", "r", "k", "."}, "", "new york."},
      {{"p", "a", "r", "i", "s", "."}, "", "paris."},
  };
  for (const Case& c : cases) {
    test::TimedKeyHost keyHost;
    console::Console keyConsole{keyHost};
    keyConsole.SetGraphicsMode();
    GameState keyState = test::DealtState();
    keyState.turn.cellCode = "a1";
    keyState.turn.columnLetter = 'a';
    for (const std::string& key : c.keys) keyHost.PressKeyAt(0, key);
    keyHost.EndWhenIdle();
    AskQuestion(keyConsole, keyState);
    Screen next = Screen::End;
    try {
      next = AnswerEntry(keyConsole, keyState);
    } catch (const console::RunEnd&) {
    }
    if (c.submitted.empty()) {
      EXPECT_EQ(next, Screen::End) << c.keys.size() << " keys";
      EXPECT_EQ(RowText(keyConsole.Screen(), 15), c.row15) << c.keys.size() << " keys, first " << c.keys[0];
    } else {
      EXPECT_NE(next, Screen::End) << c.submitted;
      EXPECT_EQ(keyState.turn.typedText, c.submitted);
      EXPECT_FALSE(keyState.turn.timedOut);
    }
  }
}

TEST_F(QuestionTest, ThirtyEightCharactersAndThePointAreSubmitted) {
  host.PressAt(0, std::string(38, 'q') + ".");
  EXPECT_NE(AskAndAnswer(), Screen::End);
  EXPECT_EQ(state.turn.typedText, std::string(38, 'q') + ".");
  EXPECT_EQ(RowText(Shown(), 15).substr(0, 39), std::string(38, 'q') + ".");
}

TEST_F(QuestionTest, FortiethCharacterBringsTheTooLongPromptAndAFreshEntry) {
  for (const std::string& typed : {std::string(39, 'q') + ".", std::string(40, 'q')}) {
    test::TimedKeyHost longHost;
    console::Console longConsole{longHost};
    longConsole.SetGraphicsMode();
    GameState longState = test::DealtState();
    longState.turn.cellCode = "a1";
    longState.turn.columnLetter = 'a';
    longHost.PressAt(5, typed);
    longHost.emptyPollLimit = 200;  // a little over 10 s of waiting
    AskQuestion(longConsole, longState);
    EXPECT_THROW(AnswerEntry(longConsole, longState), console::RunEnd);
    EXPECT_EQ(RowText(longConsole.Screen(), 15), " Answer is too long." + std::string(20, ' '));
    EXPECT_EQ(RowText(longConsole.Screen(), 16), " Please hang up and try again.(Y, n)? " + std::string(2, ' '));
  }

  // Whatever the reply, the entry starts again with an empty answer and the
  // timer from 0.
  host.PressAt(5, std::string(39, 'q') + ".");
  host.PressAt(6, "Y\r");
  host.PressAt(8, "alpha.");
  state.board.answers[4] = "alpha";
  EXPECT_EQ(AskAndAnswer(), Screen::RightAnswer);
  EXPECT_EQ(state.turn.typedText, "alpha.");
  EXPECT_NEAR(state.turn.elapsedSeconds, 2, 0.1);
  EXPECT_EQ(RowText(Shown(), 15), Padded(14, "\x10  alpha."));
  EXPECT_EQ(RowText(Shown(), 16), std::string(40, ' '));
  EXPECT_EQ(RowText(Shown(), 17).substr(0, 10), std::string(10, ' '));
}

TEST_F(QuestionTest, TimesOutWhenTheElapsedTimeReachesTheLimit) {
  const double tick = 1.0 / 18.2;
  for (float limit : {30.0f, 7.5f, 110.0f, 0.0f}) {
    test::TimedKeyHost timedHost;
    console::Console timedConsole{timedHost};
    timedConsole.SetGraphicsMode();
    GameState timedState = test::DealtState();
    timedState.turn.cellCode = "a1";
    timedState.turn.columnLetter = 'a';
    timedState.settings.timerSeconds = limit;
    timedHost.PressAt(0, "par");  // typed, then nothing more
    AskQuestion(timedConsole, timedState);
    ASSERT_EQ(AnswerEntry(timedConsole, timedState), Screen::WrongAnswer) << limit;
    EXPECT_TRUE(timedState.turn.timedOut);
    EXPECT_GE(timedState.turn.elapsedSeconds, limit);
    EXPECT_LT(timedState.turn.elapsedSeconds, limit + tick);
    // The screen is cleared: no text, no pixels.
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(RowText(timedConsole.Screen(), row), std::string(40, ' ')) << row;
    EXPECT_EQ(CountPixels(timedConsole.Screen(), 0, 0, 0, 319, 199), 320 * 200);
  }
}

TEST_F(QuestionTest, PointTypedAsTheLimitIsReachedStaysWaiting) {
  state.settings.timerSeconds = 30;
  host.PressAt(0, "alpha");
  host.PressAt(30.01, ".");
  EXPECT_EQ(AskAndAnswer(), Screen::WrongAnswer);
  EXPECT_TRUE(state.turn.timedOut);
  ASSERT_EQ(host.presses.size(), 1u);
  EXPECT_EQ(host.presses.front().key, ".");
}

TEST_F(QuestionTest, PointJustBeforeTheLimitSubmits) {
  state.settings.timerSeconds = 30;
  state.board.answers[4] = "alpha";
  host.PressAt(0, "alpha");
  host.PressAt(29.9, ".");
  EXPECT_EQ(AskAndAnswer(), Screen::RightAnswer);
  EXPECT_FLOAT_EQ(state.turn.shownSeconds, 29);
}

TEST_F(QuestionTest, EntryAcrossMidnightStillTimesOut) {
  host.timeOfDaySeconds = 24 * 3600.0 - 10;
  state.settings.timerSeconds = 30;
  EXPECT_EQ(AskAndAnswer(), Screen::WrongAnswer);
  EXPECT_NEAR(state.turn.elapsedSeconds, 30, 0.1);
  EXPECT_NEAR(host.elapsedSeconds, 30, 0.2);
}

TEST_F(QuestionTest, SubmittedAnswerIsJudged) {
  struct Case {
    const char* typed;
    bool nearMissUsed;
    Screen next;
  };
  const Case cases[] = {
      {"red fox.", false, Screen::RightAnswer},  {"fox red.", false, Screen::RightAnswer},
      {"fox.", false, Screen::NearMiss},         {"fox.", true, Screen::WrongAnswer},
      {"cat.", false, Screen::WrongAnswer},      {".", false, Screen::WrongAnswer},
  };
  for (const Case& c : cases) {
    test::TimedKeyHost judgeHost;
    console::Console judgeConsole{judgeHost};
    judgeConsole.SetGraphicsMode();
    GameState judgeState = test::DealtState();
    judgeState.turn.cellCode = "c1";
    judgeState.turn.columnLetter = 'c';
    judgeState.board.answers[8] = "Red Fox";
    judgeState.nearMissUsed = c.nearMissUsed;
    judgeHost.PressAt(12.5, c.typed);
    AskQuestion(judgeConsole, judgeState);
    EXPECT_EQ(AnswerEntry(judgeConsole, judgeState), c.next) << c.typed;
    EXPECT_EQ(judgeState.nearMissUsed, c.nearMissUsed || c.next == Screen::NearMiss) << c.typed;
    EXPECT_FLOAT_EQ(judgeState.turn.shownSeconds, 12) << c.typed;
    EXPECT_NEAR(judgeState.turn.elapsedSeconds, 12.5, 0.06) << c.typed;
  }
}

TEST_F(QuestionTest, RingGrowsAndIsWipedAfterTheAnswer) {
  int mostWhite = 0;
  host.onPresent = [&](const console::ScreenMemory& screen) {
    mostWhite = std::max(mostWhite, CountPixels(screen, 3, 130, 64, 182, 100));
  };
  host.PressAt(0, "alpha.");
  const double before = host.elapsedSeconds;
  AskAndAnswer();
  EXPECT_GT(mostWhite, 60);  // the full ring of radius 15 shows
  EXPECT_EQ(CountPixels(Shown(), 3, 130, 64, 182, 100), 0);
  EXPECT_GT(host.elapsedSeconds - before, 0.3);  // seen, not flashed
}

using PixelSet = std::set<std::pair<int, int>>;

PixelSet PixelsOf(const console::ScreenMemory& screen, int colour) {
  PixelSet set;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      if (screen.Pixel(x, y) == colour) set.insert({x, y});
  return set;
}

TEST_F(QuestionTest, BonusPickShowsTheLineAndAFlashingStar) {
  console::FakeHost starHost;
  console::Console star{starHost};
  star.SetGraphicsMode();
  star.DrawLine(223, 152, 235, 152, 1);
  star.DrawLine(235, 152, 225, 162, 1);
  star.DrawLine(225, 162, 229, 147, 1);
  star.DrawLine(229, 147, 233, 162, 1);
  star.DrawLine(233, 162, 223, 152, 1);
  const PixelSet starPixels = PixelsOf(star.Screen(), 1);

  state.board.pickBonus[0] = "Bonus";
  std::vector<bool> shown;
  host.onPresent = [&](const console::ScreenMemory& screen) {
    if (screen.graphicsBackground != 4) return;
    PixelSet cyan = PixelsOf(screen, 1);
    if (cyan.empty()) {
      shown.push_back(false);
    } else {
      EXPECT_EQ(cyan, starPixels);
      shown.push_back(true);
    }
  };
  idlePolls = 6;
  EXPECT_EQ(AskAndAnswer(), Screen::End);
  EXPECT_EQ(RowText(Shown(), 20), Padded(14, "Bonus Question"));
  // Drawn in colour 1 and wiped in colour 0 on alternate passes.
  ASSERT_GE(shown.size(), 5u);
  for (size_t i = 2; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << i;
  EXPECT_TRUE(shown.back() || shown[shown.size() - 2]);
}

TEST_F(QuestionTest, BonusLineOnlyOnTheBonusPick) {
  state.board.pickBonus[1] = "Bonus";  // the next pick, not this one
  idlePolls = 4;
  EXPECT_EQ(AskAndAnswer(), Screen::End);
  EXPECT_EQ(RowText(Shown(), 20), std::string(40, ' '));
  EXPECT_EQ(CountPixels(Shown(), 1, 0, 0, 319, 199), 0);
}

}  // namespace
}  // namespace game
