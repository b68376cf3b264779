/*
 * Grades the answering time, turns the grade into points, adds them to a 16-bit score and picks
 * the next player and screen, keeping no state of its own.
 */
#include "game/scoring.h"

#include <algorithm>

#include "console/number_text.h"

namespace game {

int SpeedGrade(double elapsedSeconds) {
  if (elapsedSeconds < 11) return 2;
  if (elapsedSeconds < 21) return 1;
  return 0;
}

double QuestionPoints(int speedGrade, bool bonusPick) {
  double points = speedGrade == 2 ? 30 : speedGrade == 1 ? 20 : 10;
  // The bonus gives 75, 50 or 25, still whole numbers.
  return bonusPick ? points * 2.5 : points;
}

std::int16_t AddPoints(std::int16_t score, double points) {
  // Summed as int, so 32760 plus 75 reaches 32835 before being held at 32767.
  int total = score + console::ToWhole(points);
  // Mended: a 16-bit score would wrap round to a large negative number.
  return static_cast<std::int16_t>(std::clamp(total, -32768, 32767));
}

int NextPlayer(int currentPlayer, int playerCount) {
  int next = currentPlayer + 1;
  return next > playerCount ? 1 : next;
}

Screen AfterStandings(const bank::Board& board, const std::string& currentName) {
  // Free cells are checked first, so winners count only on a full board.
  for (const std::string& cell : board.pickCell)
    if (cell.empty()) return Screen::Board;
  for (const std::string& winner : board.pickWinner)
    if (winner != currentName) return Screen::NewBoard;
  return Screen::Winner;
}

}  // namespace game
