#pragma once
// Judging a typed answer against the stored one, word by word.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

enum class Verdict { Right, NearMiss, Wrong };

// Position 1 is element 0; reading past the end means "".
using WordList = std::vector<std::string>;

// Positions kept of each list: the raw stored words, the raw typed words and
// the normalised lists.
inline constexpr int kStoredWordPositions = 15;
inline constexpr int kTypedWordPositions = 40;
inline constexpr int kNormalisedPositions = 15;

// A typed text that is exactly one of these stands for the word beside it.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kNumberWords = {{
    {"0.", "zero"}, {"1.", "one"}, {"2.", "two"}, {"3.", "three"}, {"4.", "four"}, {"5.", "five"},
    {"6.", "six"}, {"7.", "seven"}, {"8.", "eight"}, {"9.", "nine"}, {"10.", "ten"},
}};

// Cuts after every blank; each blank stays with the word before it.
WordList SplitWords(std::string_view text);
// Lower-cases, blanks out . ! ? , trims, and drops the filler words, closing
// up the gaps. rawCount is the number of raw words that end the list.
WordList NormaliseWords(const WordList& rawWords, int rawCount);
// One final "s" or "S" off every entry.
void StripPlural(WordList& list);
// Non-empty entries among positions 1-15.
int CountWords(const WordList& list);

// The working values of one comparison.
struct AnswerComparison {
  WordList storedWords;  // normalised, after StripPlural
  WordList typedWords;   // normalised, after StripPlural
  int storedCount = 0;   // counted before StripPlural
  int typedCount = 0;    // counted before StripPlural
  int matchCount = 0;
};

AnswerComparison CompareAnswer(const WordList& rawStoredWords, std::string_view typedText);

// Reads and may set nearMissUsed.
Verdict MatchAnswer(const WordList& rawStoredWords, std::string_view typedText, bool& nearMissUsed);

}  // namespace game
