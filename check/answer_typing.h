#pragma once
// Whether a stored answer can be answered right: the player types the answer
// as it reads, and the game's own matching judges it.

#include <string>
#include <string_view>
#include <vector>

#include "check/finding.h"
#include "game/answer_matching.h"

namespace check {

// The text a player types for a stored answer, the closing "." included:
// the answer with each "." "," and "<" taken as a blank (at the answer entry
// "." ends the answer and the other two erase), characters the entry does
// not take left out, single blanks between the words.
std::string TypedAnswer(std::string_view answer);

// The game's verdict on a player who types typed for the stored answer, as
// the first try of a question (no near miss used yet).
game::Verdict JudgeTyped(std::string_view answer, std::string_view typed);

// The verdict in plain words: "right", "a near miss" or "wrong".
std::string VerdictText(game::Verdict verdict);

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
