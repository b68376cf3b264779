#pragma once
// The lines of a question written before its answer. Answers pair with
// questions by position, so a question left without one would move every
// later answer of its category onto the wrong question. Until its first
// answer line is on disk, a journal keeps the question file as it was, so
// leaving the question, or a kill, takes its lines back out.

#include <optional>
#include <string>

#include "console/file_journal.h"

namespace editor {

class UnansweredQuestion {
 public:
  // Notes the two files as they stand before the question's first line.
  UnansweredQuestion(const std::string& questionFile, const std::string& answerFile);
  ~UnansweredQuestion();
  UnansweredQuestion(const UnansweredQuestion&) = delete;
  UnansweredQuestion& operator=(const UnansweredQuestion&) = delete;

  // Puts the journal on disk before the question's first line is written.
  void BeforeQuestionLine();
  // True from the question's first line on until its first answer line:
  // its lines may be in the file without an answer.
  bool AwaitsAnswer() const { return journalName_.has_value(); }
  // The first answer line is on disk: the question stays.
  void Answered();
  // Puts the question file back as it was (through a temporary file).
  void TakeBack();

 private:
  console::Journal journal_;
  std::optional<std::string> journalName_;
};

}  // namespace editor
