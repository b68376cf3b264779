#pragma once
// The board a game is played on: three categories, twelve questions, the picks.

#include <array>
#include <string>

namespace bank {

struct Board {
  std::array<std::string, 3> categoryName;
  std::array<int, 3> categoryColumn{};  // 0: no board dealt yet
  std::array<std::array<std::string, 3>, 12> questionLines;  // places 1-4 A, 5-8 B, 9-12 C
  std::array<std::string, 12> answers;
  std::array<int, 3> nextQuestion{};    // last place handed out: 0, 4, 8 on a new board
  std::array<std::string, 12> pickCell;   // "a1" ... "" when not made
  std::array<std::string, 12> pickWinner;
  std::array<std::string, 12> pickBonus;  // "Bonus" at one pick number
  int pickCount = 0;
};

}  // namespace bank
