// The turn outcome: the near-miss message, the right and the wrong answer
// with their signals and points, the answer screen with the standings and
// where it leads, and the winner announcement.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rating_titles.h"
#include "game/screens.h"
#include "tests/game/play_support.h"

namespace game {
namespace {

using console::RowText;
using test::CountPixels;
using test::ToneFrequencies;

// Runs the screens that end a turn on a host with timed keys, and checks both what they show and
// what they do to the game state. A right or wrong answer sets the points, the winner of the pick
// and the player whose turn it is, and leads to the answer screen. From there a key leads to the
// scores menu, the board, a new board or the winner screen. Signals are checked through the tones
// the host recorded, and passing effects through a callback on each present.
std::string Padded(int column, const std::string& text) {
  std::string row(40, ' ');
  // Columns count from 1. Text running past column 40 makes the row longer, and the cut below
  // brings it back to 40 characters.
  row.replace(static_cast<size_t>(column - 1), text.size(), text);
  return row.substr(0, 40);
}

class OutcomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console.SetGraphicsMode();
    // A question being played: the first pick, question 5.
    state.board.pickCell[0] = "b2";
    state.board.pickCount = 1;
    state.turn.questionNumber = 5;
    state.turn.cellCode = "b2";
  }
  const console::ScreenMemory& Shown() const { return console.Screen(); }

  test::TimedKeyHost host;
  console::Console console{host};
  GameState state = test::DealtState(3);
};

TEST_F(OutcomeTest, NearMissMessageStandsOnRowFourteenAndTheAnswerGoes) {
  // Puts a typed answer on row 15, so that the blank row expected there later shows it was erased.
  console.Locate(15, 17);
  console.PrintText("abe lincoln.");
  state.currentPlayer = 2;
  EXPECT_EQ(ShowNearMiss(console, state), Screen::AnswerEntry);
  // The message does not fit in the rest of row 13, so it starts row 14.
  EXPECT_EQ(RowText(Shown(), 13), std::string(40, ' '));
  // The message is exactly 40 characters long, so it fills the whole row.
  EXPECT_EQ(RowText(Shown(), 14), "You missed it by just alittle try again.");
  EXPECT_EQ(RowText(Shown(), 15), std::string(40, ' '));
  // A near miss costs nothing: the same player stays up and the score does not move.
  EXPECT_EQ(state.currentPlayer, 2);
  EXPECT_EQ(state.players[1].score, 0);
}

TEST_F(OutcomeTest, RightAnswerScoresBySpeedAndKeepsTheTurn) {
  struct Case {
    double elapsedSeconds;
    bool bonus;
    int startScore;
    int score;
  };
  // Scores are added to startScore and held at the 16-bit limit: 32750 + 75 would be 32825, so
  // 32767 is expected.
  const Case cases[] = {
      {5, false, 0, 30},   {10.9, false, 0, 30}, {11, false, 0, 20},   {20.9, false, 0, 20}, {21, false, 0, 10},
      {5, true, 0, 75},    {11, true, 0, 50},    {20, true, 0, 50},    {21, true, 0, 25},
      {21, false, 40, 50},  // 50 earns the first title above "Zero..."
      {105, false, 0, 10},  // slow answers past 100 seconds score as slow
      {5, true, 32750, 32767},
  };
  for (const Case& c : cases) {
    test::TimedKeyHost caseHost;
    console::Console caseConsole{caseHost};
    caseConsole.SetGraphicsMode();
    GameState caseState = test::DealtState(3);
    caseState.board.pickCell[0] = "a1";
    caseState.board.pickCount = 1;
    caseState.board.pickBonus[0] = c.bonus ? "Bonus" : "";
    caseState.currentPlayer = 2;
    // Players are numbered from 1 but stored from 0, so player 2 is players[1].
    caseState.players[1].score = static_cast<std::int16_t>(c.startScore);
    caseState.turn.elapsedSeconds = c.elapsedSeconds;
    EXPECT_EQ(RightAnswerScreen(caseConsole, caseState), Screen::AnswerScreen);
    EXPECT_EQ(caseState.players[1].score, c.score) << c.elapsedSeconds << (c.bonus ? " bonus" : "");
    // The title must follow the new score, not the one the player had before the answer.
    EXPECT_EQ(caseState.players[1].title, TitleForScore(c.score));
    EXPECT_EQ(caseState.board.pickWinner[0], "Bob");
    EXPECT_EQ(caseState.currentPlayer, 2);
  }
}

TEST_F(OutcomeTest, RightAnswerScreenAndRisingSignal) {
  state.turn.elapsedSeconds = 3;
  RightAnswerScreen(console, state);
  EXPECT_EQ(Shown().graphicsBackground, 1);
  EXPECT_EQ(Shown().paletteSet, 1);
  EXPECT_EQ(RowText(Shown(), 10), Padded(15, "You got it!!"));
  // Two rising runs: five tones from 2500 in steps of 500, then eight from 1275 in steps of 240,
  // ending at 1275 + 7 * 240 = 2955.
  EXPECT_EQ(ToneFrequencies(host),
            (std::vector<int>{2500, 3000, 3500, 4000, 4500, 1275, 1515, 1755, 1995, 2235, 2475, 2715, 2955}));
  for (const auto& queued : host.sounds) EXPECT_NEAR(queued.sound.durationSeconds, 1 / 18.2, 1e-9);
  EXPECT_EQ(state.players[0].title, "Zero...");  // 30 points
}

TEST_F(OutcomeTest, WrongAnswerPassesTheTurnOn) {
  struct Case {
    int players;
    int current;
    int next;
  };
  // A single player keeps the turn even after a wrong answer, and the last player passes it back
  // to 1.
  const Case cases[] = {{1, 1, 1}, {3, 1, 2}, {3, 2, 3}, {3, 3, 1}, {4, 4, 1}};
  for (const Case& c : cases) {
    test::TimedKeyHost caseHost;
    console::Console caseConsole{caseHost};
    caseConsole.SetGraphicsMode();
    GameState caseState = test::DealtState(c.players);
    caseState.board.pickCount = 1;
    caseState.currentPlayer = c.current;
    EXPECT_EQ(WrongAnswerScreen(caseConsole, caseState), Screen::AnswerScreen);
    EXPECT_EQ(caseState.currentPlayer, c.next) << c.current << " of " << c.players;
    EXPECT_EQ(caseState.board.pickWinner[0], "");
    // Looks at the player who answered, through c.current, because currentPlayer has already moved
    // on.
    EXPECT_EQ(caseState.players[static_cast<size_t>(c.current - 1)].score, 0);
  }
}

TEST_F(OutcomeTest, WrongAnswerPictureBuzzAndWord) {
  int blueRedPresents = 0;
  // The callback must be in place before the screen runs: blue with palette 0 shows only in
  // passing, and the background has changed to 3 by the time the call returns.
  host.onPresent = [&](const console::ScreenMemory& screen) {
    if (screen.graphicsBackground == 1 && screen.paletteSet == 0) ++blueRedPresents;
  };
  EXPECT_EQ(WrongAnswerScreen(console, state), Screen::AnswerScreen);
  EXPECT_GT(blueRedPresents, 0);  // shown red on blue while it buzzes
  EXPECT_EQ(Shown().graphicsBackground, 3);
  EXPECT_EQ(Shown().paletteSet, 0);
  EXPECT_EQ(RowText(Shown(), 20), Padded(17, "Wrong..."));

  // The three fills paint inside the drawing and stay there.
  for (auto [x, y] : {std::pair{163, 70}, {150, 80}, {180, 90}}) EXPECT_EQ(Shown().Pixel(x, y), 2) << x << "," << y;
  const int red = CountPixels(Shown(), 2, 0, 0, 319, 199);
  // The red inside the box must equal the red on the whole screen, so a fill that leaked through a
  // gap in the drawing would raise the full count and fail here.
  EXPECT_EQ(CountPixels(Shown(), 2, 124, 60, 207, 101), red);
  EXPECT_GT(red, 600);
  EXPECT_EQ(CountPixels(Shown(), 1, 0, 0, 319, 199), 0);

  const std::vector<int> buzz = ToneFrequencies(host);
  // Stops the test on a wrong count, since the lines below index up to tone 31.
  ASSERT_EQ(buzz.size(), 32u);
  // The values fit 500 + i over a divisor counting down to 1, rounded: 500 / 9 gives 56, 501 / 8
  // gives 63, 508 / 1 gives 508. The divisor then restarts at 10, so 509 / 10 gives 51 and 510 / 9
  // gives 57.
  EXPECT_EQ(std::vector<int>(buzz.begin(), buzz.begin() + 11),
            (std::vector<int>{56, 63, 72, 84, 101, 126, 169, 254, 508, 51, 57}));
  EXPECT_EQ(buzz[30], 59);  // 530 / 9
  EXPECT_EQ(buzz[31], 40);
  for (size_t i = 0; i < 31; ++i) EXPECT_NEAR(host.sounds[i].sound.durationSeconds, 0.21 / 18.2, 1e-9) << i;
  EXPECT_NEAR(host.sounds[31].sound.durationSeconds, 1.5 / 18.2, 1e-9);
}

TEST_F(OutcomeTest, AnswerScreenShowsTheAnswerAndTheStandings) {
  state.players[0].score = 75;
  state.players[0].title = "Ameboe";
  state.players[2].score = 120;
  state.players[2].title = "Worm";
  state.currentPlayer = 2;
  state.nearMissUsed = true;
  // Answers are stored from 0, so question 5 from SetUp has its answer at index 4.
  state.board.answers[4] = "The Beatles";
  host.EndWhenIdle();
  // The screen ends in a key wait and no key is set, so the run ends there by exception and leaves
  // the finished picture to be read.
  EXPECT_THROW(AnswerScreen(console, state), console::RunEnd);
  EXPECT_FALSE(state.nearMissUsed);
  // There are 26 entries so that the row number can be the index; entry 0 is not used.
  std::vector<std::string> expected(26, std::string(40, ' '));
  auto put = [&](int row, int column, const std::string& text) {
    expected[static_cast<size_t>(row)].replace(static_cast<size_t>(column - 1), text.size(), text);
  };
  put(3, 3, "The Answer:");
  put(5, 3, "The Beatles");
  put(9, 5, "Next Player Up     Bob");
  put(12, 3, "Name      Score      Standing");
  put(16, 3, "Ann");
  put(16, 13, " 75 ");
  put(16, 25, "Ameboe");
  put(18, 3, "Bob");
  // Bob's score and title were not set above, so this row shows what a dealt player starts with.
  put(18, 13, " 0 ");
  put(18, 25, "Zero...");
  put(20, 3, "Cy");
  put(20, 13, " 120 ");
  put(20, 25, "Worm");
  // Whole rows are compared, so stray text fails too. Rows 8, 10 and 25 must read as blank
  // although the frame lines at 60, 75 and 199 cross them.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(RowText(Shown(), row), expected[row]) << "row " << row;
  // The frame in colour 2.
  for (int x = 1; x <= 300; ++x) {
    EXPECT_EQ(Shown().Pixel(x, 60), 2) << x;
    EXPECT_EQ(Shown().Pixel(x, 75), 2) << x;
    EXPECT_EQ(Shown().Pixel(x, 199), 2) << x;
  }
  for (int y = 60; y <= 199; ++y) {
    EXPECT_EQ(Shown().Pixel(1, y), 2) << y;
    EXPECT_EQ(Shown().Pixel(300, y), 2) << y;
  }
}

TEST_F(OutcomeTest, KeyAfterTheStandings) {
  struct Case {
    std::string key;
    int picks;           // cells played
    bool sweptByCurrent; // every pick won by the player now up
    Screen next;
  };
  // The e key, in either case, goes to the scores menu even after a sweep. Any other key here
  // leaves the choice to the board: cells left, all played, or all won by the player now up.
  const Case cases[] = {
      {"e", 5, false, Screen::ScoresMenu},   {"E", 12, true, Screen::ScoresMenu},
      {"x", 5, false, Screen::Board},        {"\r", 11, true, Screen::Board},
      {" ", 12, false, Screen::NewBoard},    {"c", 12, true, Screen::Winner},
  };
  const char* cells[] = {"a1", "a2", "a3", "a4", "b1", "b2", "b3", "b4", "c1", "c2", "c3", "c4"};
  for (const Case& c : cases) {
    test::TimedKeyHost caseHost;
    console::Console caseConsole{caseHost};
    caseConsole.SetGraphicsMode();
    GameState caseState = test::DealtState(2);
    caseState.currentPlayer = 2;
    for (int k = 0; k < c.picks; ++k) {
      caseState.board.pickCell[static_cast<size_t>(k)] = cells[k];
      // Without a sweep the fourth pick has no winner, which is enough to turn a full board into a
      // new one.
      caseState.board.pickWinner[static_cast<size_t>(k)] = c.sweptByCurrent ? "Bob" : (k == 3 ? "" : "Bob");
    }
    caseState.board.pickCount = c.picks;
    caseState.turn.questionNumber = 1;
    caseHost.PressKeyAt(0, c.key);
    EXPECT_EQ(AnswerScreen(caseConsole, caseState), c.next) << c.key << " after " << c.picks;
    const bool toBoard = c.next != Screen::ScoresMenu;
    // The redraw is flagged for each way out except the scores menu, the winner screen included.
    EXPECT_EQ(caseState.boardRedrawPending, toBoard) << c.key;
    if (toBoard) {
      EXPECT_EQ(caseConsole.Screen().graphicsBackground, 3);
      EXPECT_EQ(caseConsole.Screen().paletteSet, 0);
    }
  }
}

TEST_F(OutcomeTest, WinnerFanfareFlashUntilAKey) {
  std::vector<int> palettes;
  host.onPresent = [&](const console::ScreenMemory& screen) { palettes.push_back(screen.paletteSet); };
  // Starts from background 3, so the background 1 found at the end must have been set by the
  // winner screen.
  console.SetColor(3, 2);
  host.PressKeyAt(40, "x");
  EXPECT_EQ(WinnerScreen(console, state), Screen::ScoresMenu);
  EXPECT_TRUE(state.gameHasWinner);
  EXPECT_EQ(Shown().graphicsBackground, 1);
  EXPECT_EQ(RowText(Shown(), 10), Padded(12, "We Have A Winner!!!!"));

  const std::vector<int> fanfare = ToneFrequencies(host);
  // Eleven rounds of seven tones. The first tone of a round rises by 200, from 5000 through 5200
  // to 7000, while the second stays at 9550.
  ASSERT_EQ(fanfare.size(), 77u);
  EXPECT_EQ(std::vector<int>(fanfare.begin(), fanfare.begin() + 9),
            (std::vector<int>{5000, 9550, 1020, 2080, 3180, 4320, 5500, 5200, 9550}));
  EXPECT_EQ(std::vector<int>(fanfare.end() - 7, fanfare.end()),
            (std::vector<int>{7000, 9550, 2020, 4080, 6180, 8320, 10500}));
  // The palette keeps alternating while the winner waits.
  int changes = 0;
  // Only a change from one present to the next counts, so repeated presents with the same palette
  // add nothing.
  for (size_t i = 1; i < palettes.size(); ++i) changes += palettes[i] != palettes[i - 1];
  EXPECT_GT(changes, 20);
}

}  // namespace
}  // namespace game
