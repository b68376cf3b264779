#include "bank/board_assembly.h"

#include "console/console.h"

namespace bank {

// Placeholders until board assembly is built.
std::vector<int> DrawDistinct(console::Console&, int count, int) {
  std::vector<int> numbers;
  for (int i = 1; i <= count; ++i) numbers.push_back(i);
  return numbers;
}

void AssembleBoard(console::Console& console, const Settings&, const Catalogue& catalogue, QuestionBank&,
                   Board& board, bool& firstBoard) {
  console.ArmQuitKey();
  firstBoard = false;
  for (int c = 0; c < 3; ++c) {
    board.categoryName[c] = catalogue.entries[c];
    board.categoryColumn[c] = 7 + 12 * c;
  }
  board.nextQuestion = {0, 4, 8};
  console.SetGraphicsMode();
  console.ArmQuitKey();
}

}  // namespace bank
