#pragma once
// The words of answers and questions in the form the game's matching
// compares them, so that "a question holds an answer" means what the game
// means when it judges a typed answer.

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace check {

// One word as the game compares it: lower case, "." "!" "?" "," blanked
// and trimmed, one final "s" off. "" for the small words the game drops.
std::string ComparedForm(std::string_view word);

// The words of a stored answer that the game compares, in order.
std::vector<std::string> ComparedWords(std::string_view answer);

// A word of a text as a player reads it: a run of letters, digits,
// apostrophes and hyphens, without the marks around it.
struct ReadWord {
  std::string text;
  char markAfter = 0;  // the first mark other than a blank after it ("," "?"), 0 when none
};
std::vector<ReadWord> ReadWords(std::string_view text);

// The compared forms a player may take from a text: each word as written,
// the word without a possessive "'s", and each part of a hyphened
// word.
std::set<std::string> ComparedFormsOf(std::string_view text);

// Every answer word is among the forms (and there is at least one).
bool AllWritten(const std::vector<std::string>& answerWords, const std::set<std::string>& forms);

// A word that questions use everywhere, so that an answer made only of such
// words gives nothing away by standing in a question: single characters
// and small words such as "what", "on", "his".
bool IsCommonWord(const std::string& comparedWord);

}  // namespace check
