#pragma once
// Questions that give an answer away: their own, by writing its words or by
// offering it as one of the choices, or another's of the same category,
// which can stand on the same board.

#include <vector>

#include "check/asked_question.h"
#include "check/finding.h"

namespace check {

void CheckGiveaways(Findings& findings, const CategoryQuestions& category);

// The same question twice in the bank, in one category or in two.
void CheckRepeatedQuestions(Findings& findings, const std::vector<CategoryQuestions>& categories);

}  // namespace check
