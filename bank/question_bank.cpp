#include "bank/question_bank.h"

#include <algorithm>

#include "bank/file_stem.h"
#include "bank/question_records.h"
#include "console/console.h"
#include "console/errors.h"

namespace bank {

namespace {

// The records of a question or answer file as the game reads them: a file
// the reading runs past the end of stops the game.
RecordFile ReadRecordFile(console::Console& console, const std::string& fileName) {
  console.OpenRead(fileName);
  RecordFile file = ReadRecords(console.FileReader());
  console.CloseFile();
  if (file.end != FileEnd::Complete) throw console::FileError(console::FileErrorKind::InputPastEndOfFile);
  return file;
}

void LoadQuestions(console::Console& console, const std::string& fileName, int category, QuestionBank& bank) {
  auto& places = bank.bankLines[category];
  const RecordFile file = ReadRecordFile(console, fileName);
  const std::vector<QuestionRecords> questions = GroupQuestions(file.records);
  for (std::size_t k = 0; k < questions.size(); ++k) {
    const int place = PlaceOf(static_cast<int>(k) + 1);
    auto& lines = places[static_cast<size_t>(place - 1)];
    // Mended: a place taken over keeps none of the lines of the question
    // that held it before, so a shorter question shows no stray lines.
    lines.fill(std::string());
    // A question is shown in at most three lines; later lines of the same
    // question are ignored.
    for (std::size_t line = 0; line < questions[k].count && line < lines.size(); ++line)
      lines[line] = file.records[questions[k].first + line].text.text;
    bank.bankCount[category] = place;
  }
}

void LoadAnswers(console::Console& console, const std::string& fileName, int category, QuestionBank& bank) {
  const RecordFile file = ReadRecordFile(console, fileName);
  // The question number is not used: answers pair by position.
  for (std::size_t k = 0; k < file.records.size(); ++k) {
    const int place = PlaceOf(static_cast<int>(k) + 1);
    bank.bankAnswers[category][static_cast<size_t>(place - 1)] = file.records[k].text.text;
    bank.answerCount[category] = place;
  }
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
