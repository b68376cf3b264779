#pragma once
// Stored answers that the game's matching accepts typed as they read, but
// not in another form a player is likely to type: a full stop or a hyphen
// inside the answer, a number in words where a player types digits.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/answer_typing.h"

namespace check {

// Warnings about one stored answer alone.
std::vector<AnswerProblem> JudgeAnswerForm(std::string_view answer);

// A warning when the question asks "how many" and the answer holds a number
// word from zero to ten that a player typing digits misses. questionPlace
// names the question in the message ("question 3 (Animals.qst line 5)").
std::optional<std::string> JudgeCountReply(std::string_view question, std::string_view answer,
                                           const std::string& questionPlace);

}  // namespace check
