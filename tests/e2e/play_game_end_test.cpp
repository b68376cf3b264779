// The end of a board and of a game through the headless runner: a full board
// deals a new one, a sweep by one player brings the winner, the fanfare and
// the winner's entry in score.dat.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/play_support.h"

namespace {

using e2e::RunScript;
using play::Row;

const char* const kCells[] = {"a1", "a2", "a3", "a4", "b1", "b2", "b3", "b4", "c1", "c2", "c3", "c4"};

// One pick answered right or wrong, then the key after the standings.
std::string Turn(const std::string& cell, bool right) {
  return "keys " + cell + "\nkeys " + (right ? play::kRight : play::kWrong) + "\nkeys x\n";
}

void ExpectFreshBoard(const e2e::RunResult& result, const std::string& label) {
  const e2e::Dump& board = result.Find(label);
  EXPECT_EQ(board.mode, "graphics");
  for (int row : {6, 11, 16, 21}) {
    const std::string digit(1, static_cast<char>('1' + (row - 6) / 5));
    EXPECT_EQ(board.Row(row), Row({{8, digit}, {20, digit}, {32, digit}})) << row;
  }
  int red = 0;
  for (const std::string& line : result.FindPixels(label).rows)
    for (char pixel : line) red += pixel == '2';
  EXPECT_EQ(red, 0);
}

TEST(PlayGameEnd, SweepByOnePlayerBringsTheWinner) {
  std::string script = play::Register({"Ann"});
  for (const char* cell : kCells) script += Turn(cell, true);
  // The last "x" above left the standings of the twelfth pick.
  script += "dump winner\nkeys x\ndump menu\nkeys x\n";
  auto result = RunScript(script, play::Basic());
  EXPECT_EQ(result.exitStatus, 0);

  const e2e::Dump& winner = result.Find("winner");
  EXPECT_EQ(winner.mode, "graphics");
  EXPECT_EQ(winner.background, 1);
  for (int row = 1; row <= 25; ++row)
    EXPECT_EQ(winner.Row(row), row == 10 ? Row({{12, "We Have A Winner!!!!"}}) : play::Blank()) << row;

  // Eleven answers at 30 points and the bonus at 75: 405, "Clueless". The
  // winner follows the high scores in score.dat, so a reader that finds
  // fewer than ten high scores shows the winner among them.
  const e2e::Dump& menu = result.Find("menu");
  EXPECT_EQ(menu.mode, "text40");
  const std::string annRow = "Ann            405         Clueless     ";
  EXPECT_EQ(menu.Row(3), annRow);
  const std::string stored = result.ReadFile("score.dat");
  const std::string entry = "3,\"Clueless\",\" 8905\"\r\n3,\"Clueless\",\" 15070\"\r\n3,\"Clueless\",\" 15070\"\r\n";
  EXPECT_EQ(stored.size() % 2, 0u);
  EXPECT_EQ(stored.substr(0, stored.size() / 2), stored.substr(stored.size() / 2)) << stored;
  EXPECT_EQ(stored.substr(0, entry.size()), entry) << stored;
  EXPECT_NE(stored.find("\" 55485\""), std::string::npos) << stored;  // 405 times the factor

  // The fanfare: eleven passes of two tones and five rising ones.
  const auto sounds = play::ParseSoundLog(result.soundLog);
  const size_t fanfare = play::FindRun(sounds, {5000, 9550, 1020, 2080, 3180, 4320, 5500, 5200, 9550, 1120});
  ASSERT_NE(fanfare, std::string::npos);
  ASSERT_GE(sounds.size(), fanfare + 77);
  EXPECT_EQ(play::Hertz(sounds, fanfare + 70, 7), (std::vector<int>{7000, 9550, 2020, 4080, 6180, 8320, 10500}));
  EXPECT_NEAR(sounds[fanfare].seconds, 0.52 / 18.2, 0.0001);
  EXPECT_NEAR(sounds[fanfare + 2].seconds, 0.25 / 18.2, 0.0001);
}

TEST(PlayGameEnd, WrongTwelfthAnswerDealsANewBoard) {
  std::string script = play::Register({"Ann"});
  for (int k = 0; k < 12; ++k) script += Turn(kCells[k], k != 11);
  script += "dump board\npixels board\nkeys e\ndump menu\n";
  auto result = RunScript(script, play::Basic());
  ExpectFreshBoard(result, "board");
  EXPECT_EQ(result.Find("board").Row(1).substr(0, 4), "Ann ");
  // No winner: nothing follows the high score in score.dat.
  EXPECT_EQ(result.Find("menu").Row(4).find("Ann"), std::string::npos);
}

TEST(PlayGameEnd, BoardWonByTwoPlayersDealsANewBoard) {
  std::string script = play::Register({"Ann", "Bob"});
  for (int k = 0; k < 12; ++k) script += Turn(kCells[k], k != 5);  // Ann misses the sixth, Bob does the rest
  script += "dump board\npixels board\n";
  auto result = RunScript(script, play::Basic());
  ExpectFreshBoard(result, "board");
  EXPECT_EQ(result.Find("board").Row(1).substr(0, 4), "Bob ");
}

}  // namespace
