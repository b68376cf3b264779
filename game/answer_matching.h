#pragma once
// Judging a typed answer against the stored one, word by word.

#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class Verdict { Right, NearMiss, Wrong };

// Position 1 is element 0; reading past the end means "".
using WordList = std::vector<std::string>;

WordList SplitWords(std::string_view text);
WordList NormaliseWords(const WordList& rawWords, int count);
void StripPlural(WordList& list);
// Reads and may set nearMissUsed.
Verdict MatchAnswer(const WordList& rawStoredWords, std::string_view typedText, bool& nearMissUsed);

}  // namespace game
