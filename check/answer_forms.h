#pragma once
// Stored answers that the game's matching accepts typed as they read, but
// not in another form a player is likely to type: a full stop or a hyphen
// inside the answer, a number in words where a player types digits.

#include <string>
#include <string_view>
#include <vector>

#include "check/answer_typing.h"

namespace check {

// Warnings about one stored answer alone: a full stop or a hyphen inside.
std::vector<AnswerProblem> JudgeAnswerForm(std::string_view answer);

// Warnings, when the question asks for a number ("how many", "how old",
// "number", "times"...), about a number in words that a player who types
// digits misses: one above ten, or one from zero to ten after "how many"
// (with the words counted, or in an answer of more words). questionPlace
// names the question in the messages ("question 3 (Animals.qst line 5)").
std::vector<std::string> JudgeNumberReply(std::string_view question, std::string_view answer,
                                          const std::string& questionPlace);

}  // namespace check
