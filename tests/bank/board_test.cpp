#include "bank/board.h"

#include <gtest/gtest.h>

namespace bank {
namespace {

TEST(BoardTest, OnlyTheMarkedPickOfTheTwelveIsTheBonus) {
  Board board;
  board.pickBonus[kBoardPicks - 1] = kBonusMark;
  board.pickBonus[0] = "bonus";  // the mark is matched exactly
  for (int pick : {-1, 0, 1, 2, 11, 13, 100}) EXPECT_FALSE(board.IsBonusPick(pick)) << pick;
  EXPECT_TRUE(board.IsBonusPick(kBoardPicks));
}

TEST(BoardTest, ClearingThePicksStartsEachCategoryBeforeItsFirstPlace) {
  Board board;
  board.pickCell[3] = "b2";
  board.pickWinner[3] = "Ann";
  board.pickBonus[3] = kBonusMark;
  board.pickCount = 4;
  board.nextQuestion = {2, 6, 9};
  board.answers[0] = "kept";
  board.ClearPicks();
  EXPECT_EQ(board.pickCount, 0);
  EXPECT_EQ(board.pickCell[3], "");
  EXPECT_EQ(board.pickWinner[3], "");
  EXPECT_FALSE(board.IsBonusPick(4));
  EXPECT_EQ(board.nextQuestion, (std::array<int, kBoardCategories>{0, 4, 8}));
  EXPECT_EQ(board.answers[0], "kept");
}

}  // namespace
}  // namespace bank
