#pragma once
// How the records of a question file and an answer file fill the places of
// one category. Pure, so the loader and the bank checker agree.

namespace bank {

// Question records in file order. A record whose number equals the number of
// the record just before it is the next line of the same question; any other
// record, and always the first, starts a new question in the next place, or
// in place 150 again once every place is in use.
class QuestionPlacer {
 public:
  struct Slot {
    int place = 0;  // 1-150
    int line = 0;   // 1-based line of the question; lines past 3 are not kept
    bool startsQuestion = false;
  };

  Slot Take(float number);

  // Places in use, 0-150.
  int PlaceCount() const { return place_; }
  // Questions started, those folded into place 150 included.
  int QuestionCount() const { return questions_; }

 private:
  int place_ = 0;
  int line_ = 0;
  int questions_ = 0;
  float previousNumber_ = 0;
};

// The answer place of the k-th answer record (k from 1): answers pair with
// questions by position, and past 150 each further record takes place 150.
int AnswerPlace(int recordPosition);

// How many questions of a category can be dealt: those with an answer record
// of their own.
int UsableQuestionCount(int questionPlaces, int answerPlaces);

}  // namespace bank
