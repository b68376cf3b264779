#include "bank/board_assembly.h"

#include <cmath>
#include <stdexcept>

#include "console/console.h"

namespace bank {

namespace {

// A whole number in 1..n: the whole part of NextRandom() times n, plus 1.
int DrawNumber(console::Console& console, int n) {
  const double scaled = static_cast<double>(console.NextRandom()) * n;
  return static_cast<int>(std::floor(scaled)) + 1;
}

void Reseed(console::Console& console) { console.SeedRandom(console.ClockSeconds()); }

bool AllDifferent(const std::vector<int>& numbers) {
  for (size_t i = 0; i < numbers.size(); ++i)
    for (size_t j = i + 1; j < numbers.size(); ++j)
      if (numbers[i] == numbers[j]) return false;
  return true;
}

void DealQuestions(console::Console& console, const QuestionBank& bank, Board& board) {
  for (int category = 0; category < kBoardCategories; ++category) {
    const std::vector<int> drawn = DrawDistinct(console, kQuestionsPerCategory, bank.UsableCount(category));
    for (int k = 0; k < kQuestionsPerCategory; ++k) {
      const int place = kQuestionsPerCategory * category + k;
      const int question = drawn[static_cast<size_t>(k)] - 1;
      board.questionLines[static_cast<size_t>(place)] = bank.bankLines[category][static_cast<size_t>(question)];
      board.answers[static_cast<size_t>(place)] = bank.bankAnswers[category][static_cast<size_t>(question)];
    }
  }
}

}  // namespace

int CategoryColumn(int nameLength, int category) {
  int column = 7;
  if (nameLength > 4) column = 6;
  if (nameLength > 6) column = 5;
  if (nameLength > 8) column = 4;
  if (nameLength > 10) column = 3;
  // Each category's name starts 12 text columns right of the one before.
  constexpr int kTextColumnsPerCategory = 12;
  return column + kTextColumnsPerCategory * category;
}

std::vector<int> DrawDistinct(console::Console& console, int count, int n) {
  if (count < 0 || count > n) throw std::invalid_argument("DrawDistinct: more numbers asked than 1..n holds");
  for (;;) {
    Reseed(console);
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) numbers.push_back(DrawNumber(console, n));
    if (AllDifferent(numbers)) return numbers;
    // The reseed of the next try would give the same numbers on the same
    // clock tick: wait for the clock to move on.
    console.WaitNextTick();
  }
}

void AssembleBoard(console::Console& console, const Settings& settings, const Catalogue& catalogue,
                   QuestionBank& bank, Board& board, bool& firstBoard) {
  for (;;) {
    console.ArmQuitKey();
    board.ClearPicks();
    Reseed(console);
    board.pickBonus[static_cast<size_t>(DrawNumber(console, kBoardPicks) - 1)] = kBonusMark;

    if (settings.newBoardNewCategories == "N" && !firstBoard) break;  // keep the categories and the bank

    CheckCatalogueSize(console, settings, catalogue);
    Reseed(console);
    const int x = DrawNumber(console, catalogue.entryCount());
    const int y = DrawNumber(console, catalogue.entryCount());
    const int z = DrawNumber(console, catalogue.entryCount());
    if (x == y || x == z || y == z) {
      // The whole assembly is repeated, bonus pick included, once the clock
      // has moved on (the same tick would give the same draw again).
      console.WaitNextTick();
      continue;
    }

    firstBoard = false;
    const int drawn[kBoardCategories] = {x, y, z};
    for (int category = 0; category < kBoardCategories; ++category) {
      board.categoryName[category] = catalogue.entries[static_cast<size_t>(drawn[category] - 1)];
      board.categoryColumn[category] = CategoryColumn(static_cast<int>(board.categoryName[category].size()), category);
    }
    LoadQuestionBank(console, board, bank);
    break;
  }

  CheckQuestionCounts(console, board, bank);
  DealQuestions(console, bank, board);

  console.SetGraphicsMode();
  console.ArmQuitKey();
}

}  // namespace bank
