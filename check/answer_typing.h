#pragma once
// Whether a stored answer can be answered right: the player types the answer
// as it reads, and the game's own matching judges it.

#include <string>
#include <string_view>
#include <vector>

#include "check/finding.h"

namespace check {

// The text a player types for a stored answer, the closing "." included:
// the answer with each "." "," and "<" taken as a blank (at the answer entry
// "." ends the answer and the other two erase), characters the entry does
// not take left out, single blanks between the words.
std::string TypedAnswer(std::string_view answer);

struct AnswerProblem {
  Severity severity = Severity::Error;
  std::string message;
  bool operator==(const AnswerProblem&) const = default;
};

// Problems of one stored answer, in plain words: an answer that every typed
// text matches, one that the typed answer does not match (with the reason
// where it is one of the known traps), one too long to type, one of more
// words than are compared. Empty when the answer is sound.
std::vector<AnswerProblem> JudgeAnswer(std::string_view answer);

}  // namespace check
