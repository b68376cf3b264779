#pragma once
// The question and answer files of the three drawn categories.

#include <array>
#include <string>

#include "bank/board.h"

namespace console { class Console; }

namespace bank {

inline constexpr int kMaxQuestions = 150;

struct QuestionBank {
  // [category 0-2][place 0-149][line 0-2]
  std::array<std::array<std::array<std::string, 3>, kMaxQuestions>, 3> bankLines;
  std::array<std::array<std::string, kMaxQuestions>, 3> bankAnswers;
  std::array<int, 3> bankCount{};
};

// Reads stem.qst and stem.ans of the board's three category names.
void LoadQuestionBank(console::Console& console, const Board& board, QuestionBank& bank);

// Returns when every category has at least 4 questions; otherwise writes the
// "is too small!!" lines and ends the run (RunEnd with status 1).
void CheckQuestionCounts(console::Console& console, const Board& board, const QuestionBank& bank);

}  // namespace bank
