#pragma once
// The question and answer files of the three drawn categories.

#include <array>
#include <string>
#include <string_view>

#include "bank/board.h"

namespace console { class Console; }

namespace bank {

inline constexpr int kMaxQuestions = 150;

struct QuestionBank {
  // [category 0-2][place 0-149][line 0-2]
  std::array<std::array<std::array<std::string, kMaxQuestionLines>, kMaxQuestions>, kBoardCategories> bankLines;
  std::array<std::array<std::string, kMaxQuestions>, kBoardCategories> bankAnswers;
  std::array<int, kBoardCategories> bankCount{};    // question places the question file filled
  std::array<int, kBoardCategories> answerCount{};  // answer places the answer file filled

  // Questions that can be dealt: those with an answer of their own.
  int UsableCount(int category) const;
};

// The question file and answer file names of a category.
std::string QuestionFileName(std::string_view categoryName);
std::string AnswerFileName(std::string_view categoryName);

// Reads stem.qst and stem.ans of the board's three category names.
void LoadQuestionBank(console::Console& console, const Board& board, QuestionBank& bank);

// Returns when every category has at least 4 usable questions; otherwise
// writes the "is too small!!" lines and ends the run (RunEnd with status 1).
void CheckQuestionCounts(console::Console& console, const Board& board, const QuestionBank& bank);

}  // namespace bank
