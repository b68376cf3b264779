#include "editor/unanswered_question.h"

#include "console/errors.h"
#include "console/whole_file.h"

namespace editor {

UnansweredQuestion::UnansweredQuestion(const std::string& questionFile, const std::string& answerFile) {
  console::WholeFile questions = console::ReadWholeFile(questionFile);
  journal_.files.push_back({questionFile, std::move(questions.bytes)});
  journal_.whileSize = std::pair{answerFile, console::FileSize(answerFile)};
}

UnansweredQuestion::~UnansweredQuestion() {
  // Left by an ending run (a closed window): the question goes as it would
  // have at the next start.
  try {
    TakeBack();
  } catch (const console::FileError&) {
    // The journal stays, and the next start takes the lines back.
  }
}

void UnansweredQuestion::BeforeQuestionLine() {
  if (!journalName_) journalName_ = console::WriteJournal(journal_);
}

void UnansweredQuestion::Answered() {
  if (journalName_) console::DropJournal(*journalName_);
  journalName_.reset();
}

void UnansweredQuestion::TakeBack() {
  if (journalName_) console::CarryOutJournal(journal_, *journalName_);
  journalName_.reset();
}

}  // namespace editor
