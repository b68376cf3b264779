// Any bytes as the catalogue and as the question and answer files of its
// categories, dealt into a board twice (new categories, then the same ones
// kept): every run ends with a dealt board, with the console's "Input past
// end of file" or "Bad file name", or with the too-small stop. A dealt board
// holds only questions of its categories that have an answer of their own,
// none more often than the category holds it, and exactly one bonus pick.
//
// Parts (cut at kPartSeparator): the catalogue, then three pairs of question
// and answer file; catalogue entry k gets pair k mod 3.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "bank/board_assembly.h"
#include "bank/catalogue.h"
#include "bank/question_bank.h"
#include "bank/settings.h"
#include "console/console.h"
#include "console/errors.h"
#include "console/item_file.h"
#include "fuzz/scratch_folder.h"
#include "fuzz/ticking_host.h"

namespace {

using Question = std::pair<std::array<std::string, bank::kMaxQuestionLines>, std::string>;

void CheckDealtBoard(const bank::Catalogue& catalogue, const bank::QuestionBank& bank, const bank::Board& board) {
  if (std::count(board.pickBonus.begin(), board.pickBonus.end(), "Bonus") != 1) std::abort();
  if (board.pickCount != 0 || board.nextQuestion != std::array<int, 3>{0, 4, 8}) std::abort();
  for (int category = 0; category < bank::kBoardCategories; ++category) {
    const std::string& name = board.categoryName[category];
    if (std::find(catalogue.entries.begin(), catalogue.entries.end(), name) == catalogue.entries.end()) std::abort();
    if (board.categoryColumn[category] != bank::CategoryColumn(static_cast<int>(name.size()), category)) std::abort();
    const int usable = bank.UsableCount(category);
    if (usable < bank::kQuestionsPerCategory || usable > bank::kMaxQuestions) std::abort();
    for (int k = 0; k < bank::kQuestionsPerCategory; ++k) {
      const size_t place = static_cast<size_t>(bank::kQuestionsPerCategory * category + k);
      const Question dealt{board.questionLines[place], board.answers[place]};
      int onBoard = 0;
      for (int other = 0; other < bank::kQuestionsPerCategory; ++other) {
        const size_t otherPlace = static_cast<size_t>(bank::kQuestionsPerCategory * category + other);
        if (Question{board.questionLines[otherPlace], board.answers[otherPlace]} == dealt) ++onBoard;
      }
      int inBank = 0;
      for (int q = 0; q < usable; ++q)
        if (Question{bank.bankLines[category][static_cast<size_t>(q)], bank.bankAnswers[category][static_cast<size_t>(q)]} ==
            dealt)
          ++inBank;
      if (onBoard > inBank) std::abort();
    }
  }
}

}  // namespace

QUIZZARDLY_FUZZ_IN_SCRATCH_FOLDER

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = fuzz::NewInput(data, size, 7);
  fuzz::WriteFile("cat.dat", parts[0]);
  console::TickingHost host;
  console::Console console(host);

  bank::Settings settings;
  settings.timerSeconds = 60;
  settings.newBoardNewCategories = "Y";
  settings.catalogueFile = "cat.dat";
  bank::Catalogue catalogue;
  try {
    bank::LoadCatalogue(console, settings, catalogue);
  } catch (const console::FileError& error) {
    if (error.Kind() != console::FileErrorKind::InputPastEndOfFile) std::abort();
    return 0;
  }
  if (catalogue.entryCount() < 1 || catalogue.entryCount() > bank::kMaxCatalogueEntries) std::abort();
  for (int k = 0; k < catalogue.entryCount(); ++k) {
    const std::string& name = catalogue.entries[static_cast<size_t>(k)];
    const size_t pair = static_cast<size_t>(k % 3);
    // Names the console refuses are left unwritten: opening them must fail.
    if (console::IsPlainFileName(bank::QuestionFileName(name)))
      fuzz::WriteFile(bank::QuestionFileName(name), parts[1 + 2 * pair]);
    if (console::IsPlainFileName(bank::AnswerFileName(name)))
      fuzz::WriteFile(bank::AnswerFileName(name), parts[2 + 2 * pair]);
  }

  auto bank = std::make_unique<bank::QuestionBank>();
  bank::Board board;
  bool firstBoard = true;
  for (const char* newCategories : {"Y", "N"}) {
    settings.newBoardNewCategories = newCategories;
    try {
      bank::AssembleBoard(console, settings, catalogue, *bank, board, firstBoard);
    } catch (const console::FileError& error) {
      if (error.Kind() != console::FileErrorKind::InputPastEndOfFile &&
          error.Kind() != console::FileErrorKind::BadFileName)
        std::abort();
      return 0;
    } catch (const console::RunEnd& end) {
      if (end.exitStatus != 1) std::abort();
      return 0;
    }
    if (console.FileOpen() || firstBoard) std::abort();
    for (int category = 0; category < bank::kBoardCategories; ++category)
      if (bank->bankCount[category] > bank::kMaxQuestions || bank->answerCount[category] > bank::kMaxQuestions)
        std::abort();
    CheckDealtBoard(catalogue, *bank, board);
  }
  return 0;
}
