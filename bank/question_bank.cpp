#include "bank/question_bank.h"

namespace bank {

// Placeholders until the question files are built.
void LoadQuestionBank(console::Console&, const Board&, QuestionBank& bank) { bank.bankCount = {4, 4, 4}; }
void CheckQuestionCounts(console::Console&, const Board&, const QuestionBank&) {}

}  // namespace bank
