#pragma once
// Numbers written out in words, as stored answers hold them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace check {

// The value of compared words that together write out one number ("twelve",
// "twenty-one", "one hundred"); nullopt when any word is not a number word.
std::optional<long long> SpelledNumber(const std::vector<std::string>& comparedWords);

bool IsNumberWord(const std::string& comparedWord);

// The digits that the game reads as this word when they are typed alone
// ("8" for "eight"); nullopt for any other word.
std::optional<std::string> DigitsForWord(std::string_view comparedWord);

}  // namespace check
