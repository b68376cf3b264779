// Points for a right answer, the turn order and where the game goes after the
// standings.

#include "game/scoring.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// Checks the scoring rules on plain values, without a console or a game state. Tables of cases fix
// the points for each speed band, the rounding and upper limit of a score, and the order of turns.
// The last test starts from a fully played board and changes single picks to see which screen
// follows the standings.
TEST(Scoring, PointsBySpeedAndBonus) {
  struct Case {
    double elapsedSeconds;
    int points;
    int bonusPoints;
  };
  // The bands change exactly at 11 and 21 seconds: 10.99 still pays 30, 11 pays 20. A bonus pays
  // two and a half times as much, so 30 becomes 75.
  const Case cases[] = {
      {0, 30, 75},     {10, 30, 75},  {10.99, 30, 75}, {11, 20, 50}, {15, 20, 50},
      {20, 20, 50},    {20.99, 20, 50}, {21, 10, 25},  {59.9, 10, 25}, {115, 10, 25},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuestionPoints(SpeedGrade(c.elapsedSeconds), false), c.points) << c.elapsedSeconds;
    EXPECT_EQ(QuestionPoints(SpeedGrade(c.elapsedSeconds), true), c.bonusPoints) << c.elapsedSeconds;
  }
}

TEST(Scoring, ScoreGrowsByWholePointsAndStopsAtTheTop) {
  struct Case {
    int score;
    double points;
    int expected;
  };
  const Case cases[] = {
      {0, 30, 30},
      {25, 75, 100},
      {100, 2.5, 102},      // ties go to the even number
      {100, 3.5, 104},
      {32700, 30, 32730},
      {32757, 30, 32767},   // held at the largest score instead of wrapping round
      {32767, 75, 32767},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AddPoints(static_cast<std::int16_t>(c.score), c.points), c.expected) << c.score << " + " << c.points;
}

TEST(Scoring, TurnPassesInOrderAndWraps) {
  struct Case {
    int current;
    int count;
    int next;
  };
  // The last case has no players at all, and the turn must still come out as 1.
  const Case cases[] = {{1, 1, 1}, {1, 3, 2}, {2, 3, 3}, {3, 3, 1}, {4, 4, 1}, {1, 0, 1}};
  for (const Case& c : cases) EXPECT_EQ(NextPlayer(c.current, c.count), c.next) << c.current << " of " << c.count;
}

bank::Board FullBoard(const std::string& everyWinner) {
  bank::Board board;
  const char* cells[] = {"a1", "a2", "a3", "a4", "b1", "b2", "b3", "b4", "c1", "c2", "c3", "c4"};
  for (int k = 0; k < 12; ++k) {
    board.pickCell[static_cast<size_t>(k)] = cells[k];
    board.pickWinner[static_cast<size_t>(k)] = everyWinner;
  }
  board.pickCount = 12;
  return board;
}

TEST(Scoring, AfterTheStandings) {
  bank::Board open = FullBoard("Ann");
  // The cell is blanked and the count lowered together, so the board stands as after 11 picks. Ann
  // holds every pick, yet play goes on because a cell is left.
  open.pickCell[11] = "";
  open.pickCount = 11;
  EXPECT_EQ(AfterStandings(open, "Ann"), Screen::Board);

  EXPECT_EQ(AfterStandings(FullBoard("Ann"), "Ann"), Screen::Winner);
  // The sweep is looked for with the player now up.
  EXPECT_EQ(AfterStandings(FullBoard("Ann"), "Bob"), Screen::NewBoard);

  bank::Board oneMissed = FullBoard("Ann");
  // Index 4 is cell b1; one pick without a winner is enough to spoil the sweep.
  oneMissed.pickWinner[4] = "";
  EXPECT_EQ(AfterStandings(oneMissed, "Ann"), Screen::NewBoard);

  bank::Board shared = FullBoard("Ann");
  shared.pickWinner[0] = "Bob";
  EXPECT_EQ(AfterStandings(shared, "Ann"), Screen::NewBoard);
  EXPECT_EQ(AfterStandings(shared, "Bob"), Screen::NewBoard);
}

}  // namespace
}  // namespace game
