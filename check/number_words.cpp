/*
 * Reads numbers written in words and finds the digits for a single number word. SpelledNumber
 * splits each word at its hyphens and looks every part up in two tables, one of values that are
 * added and one of scales that multiply. A single part found in neither makes the whole answer no
 * number.
 */
#include "check/number_words.h"

#include <array>
#include <utility>

#include "game/answer_matching.h"

namespace check {

namespace {

// The size must match the entries: a spare slot would hold an empty name with the value 0, and the
// empty part after the hyphen of "twenty-" would then pass as a number.
constexpr std::array<std::pair<std::string_view, int>, 28> kNumberValues = {{
    {"zero", 0},      {"one", 1},        {"two", 2},       {"three", 3},    {"four", 4},      {"five", 5},
    {"six", 6},       {"seven", 7},      {"eight", 8},     {"nine", 9},     {"ten", 10},      {"eleven", 11},
    {"twelve", 12},   {"thirteen", 13},  {"fourteen", 14}, {"fifteen", 15}, {"sixteen", 16},  {"seventeen", 17},
    {"eighteen", 18}, {"nineteen", 19},  {"twenty", 20},   {"thirty", 30},  {"forty", 40},    {"fifty", 50},
    {"sixty", 60},    {"seventy", 70},   {"eighty", 80},   {"ninety", 90},
}};

// Compared forms lose one final "s": "hundreds" and "thousands" read as the
// words themselves.
constexpr std::array<std::pair<std::string_view, long long>, 4> kScales = {{
    {"hundred", 100}, {"thousand", 1000}, {"million", 1000000}, {"billion", 1000000000},
}};

std::optional<int> Value(std::string_view word) {
  for (const auto& [name, value] : kNumberValues)
    if (word == name) return value;
  return std::nullopt;
}

std::optional<long long> Scale(std::string_view word) {
  for (const auto& [name, value] : kScales)
    if (word == name) return value;
  return std::nullopt;
}

// Beyond this no answer writes out a number, and the sums stay far from
// overflowing.
constexpr long long kLargestSpelled = 1000000000000LL;

}  // namespace

std::optional<long long> SpelledNumber(const std::vector<std::string>& comparedWords) {
  if (comparedWords.empty()) return std::nullopt;
  // current gathers the group being read, total the groups already closed by a scale from thousand
  // up. "two hundred five thousand ten" takes current through 2, 200 and 205, moves 205000 to
  // total, then adds 10 for 205010.
  long long total = 0;
  long long current = 0;
  for (const std::string& word : comparedWords) {
    // "twenty-one" is one word of the answer.
    std::size_t start = 0;
    for (;;) {
      const std::size_t dash = word.find('-', start);
      const std::string_view part = std::string_view(word).substr(start, dash == std::string::npos ? dash : dash - start);
      if (const std::optional<int> value = Value(part)) {
        current += *value;
      } else if (const std::optional<long long> scale = Scale(part)) {
        if (*scale == 100) {
          // A scale with nothing before it counts once, so "hundred" alone is 100 and IsNumberWord
          // holds for scale words too.
          current = (current == 0 ? 1 : current) * 100;
        } else {
          total += (current == 0 ? 1 : current) * *scale;
          current = 0;
        }
      } else {
        return std::nullopt;
      }
      if (current > kLargestSpelled || total > kLargestSpelled) return std::nullopt;
      if (dash == std::string::npos) break;
      start = dash + 1;
    }
  }
  return total + current;
}

bool IsNumberWord(const std::string& comparedWord) { return SpelledNumber({comparedWord}).has_value(); }

std::optional<std::string> DigitsForWord(std::string_view comparedWord) {
  // The digits in the game's table carry one more character at their end, which is cut off to
  // leave what a player types.
  for (const auto& [digits, word] : game::kNumberWords)
    if (comparedWord == word) return std::string(digits.substr(0, digits.size() - 1));
  return std::nullopt;
}

}  // namespace check
