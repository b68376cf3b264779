#include "bank/question_file.h"

#include <algorithm>

#include "bank/question_bank.h"

namespace bank {

QuestionPlacer::Slot QuestionPlacer::Take(float number) {
  Slot slot;
  if (questions_ > 0 && number == previousNumber_) {
    ++line_;
  } else {
    // Past 150 questions each further one takes place 150 again.
    place_ = std::min(place_ + 1, kMaxQuestions);
    line_ = 1;
    ++questions_;
    slot.startsQuestion = true;
  }
  previousNumber_ = number;
  slot.place = place_;
  slot.line = line_;
  return slot;
}

int AnswerPlace(int recordPosition) { return std::clamp(recordPosition, 1, kMaxQuestions); }

int UsableQuestionCount(int questionPlaces, int answerPlaces) {
  // Mended: a question without an answer record of its own would be dealt
  // with whatever answer its place last held; it is not dealt at all.
  return std::min(questionPlaces, answerPlaces);
}

}  // namespace bank
