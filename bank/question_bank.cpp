#include "bank/question_bank.h"

#include <algorithm>

#include "bank/file_stem.h"
#include "bank/question_file.h"
#include "console/console.h"
#include "console/errors.h"

namespace bank {

namespace {

void LoadQuestions(console::Console& console, const std::string& fileName, int category, QuestionBank& bank) {
  auto& places = bank.bankLines[category];
  console.OpenRead(fileName);
  QuestionPlacer placer;
  for (;;) {
    const float number = console.ReadNumber();
    std::string text = console.ReadText();
    const QuestionPlacer::Slot slot = placer.Take(number);
    auto& lines = places[static_cast<size_t>(slot.place - 1)];
    // Mended: a place taken over keeps none of the lines of the question
    // that held it before, so a shorter question shows no stray lines.
    if (slot.startsQuestion) lines.fill(std::string());
    // A question is shown in at most three lines; later lines of the same
    // question are ignored.
    if (slot.line <= kMaxQuestionLines) lines[static_cast<size_t>(slot.line - 1)] = std::move(text);
    bank.bankCount[category] = placer.PlaceCount();
    if (console.AtEnd()) break;
  }
  console.CloseFile();
}

void LoadAnswers(console::Console& console, const std::string& fileName, int category, QuestionBank& bank) {
  console.OpenRead(fileName);
  for (int record = 1;; ++record) {
    const int place = AnswerPlace(record);
    console.ReadNumber();  // the question number is not used: answers pair by position
    bank.bankAnswers[category][static_cast<size_t>(place - 1)] = console.ReadText();
    bank.answerCount[category] = place;
    if (console.AtEnd()) break;
  }
  console.CloseFile();
}

}  // namespace

int QuestionBank::UsableCount(int category) const {
  return UsableQuestionCount(bankCount[category], answerCount[category]);
}

std::string QuestionFileName(std::string_view categoryName) { return FileStem(categoryName) + ".qst"; }
std::string AnswerFileName(std::string_view categoryName) { return FileStem(categoryName) + ".ans"; }

void LoadQuestionBank(console::Console& console, const Board& board, QuestionBank& bank) {
  for (int category = 0; category < kBoardCategories; ++category) {
    const std::string& name = board.categoryName[category];
    console.HoldQuitKey();
    bank.bankCount[category] = 0;
    bank.answerCount[category] = 0;
    LoadQuestions(console, QuestionFileName(name), category, bank);
    LoadAnswers(console, AnswerFileName(name), category, bank);
  }
}

void CheckQuestionCounts(console::Console& console, const Board& board, const QuestionBank& bank) {
  bool failed = false;
  for (int category = 0; category < kBoardCategories; ++category) {
    if (bank.UsableCount(category) >= kQuestionsPerCategory) continue;
    console.PrintText("Question file ");
    console.PrintText(board.categoryName[category]);
    console.PrintText(" is too small!!", console::End::Newline);
    failed = true;
  }
  if (!failed) return;
  console.PrintText("Check the file(s) listed!!!", console::End::Newline);
  console.Present();
  throw console::RunEnd{1};
}

}  // namespace bank
