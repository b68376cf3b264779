#pragma once
// Points for a right answer and the order of turns: pure rules, no screen.

#include <cstdint>
#include <string>

#include "bank/board.h"
#include "game/screen.h"

namespace game {

// 2 under 11 seconds, 1 under 21, else 0.
int SpeedGrade(double elapsedSeconds);

// 30, 20 or 10 by grade; two and a half times that on the bonus pick.
double QuestionPoints(int speedGrade, bool bonusPick);

// The score after a right answer: points rounded to a whole number, ties to
// even, and held at 32767 instead of wrapping round to a negative score.
std::int16_t AddPoints(std::int16_t score, double points);

// The player after currentPlayer, back to 1 after the last one.
int NextPlayer(int currentPlayer, int playerCount);

// Where the game goes after the standings (for any key but E): the board
// while cells are free, the winner when every pick of the full board was won
// by the player now up, a new board otherwise.
Screen AfterStandings(const bank::Board& board, const std::string& currentName);

}  // namespace game
