#include "game/answer_matching.h"

#include <algorithm>
#include <array>

#include "console/text_ops.h"

namespace game {

namespace {

constexpr std::array<std::string_view, 8> kFillerWords = {"the", "and", "to", "of", "a", "is", "an", "in"};

bool IsFiller(std::string_view word) {
  return std::find(kFillerWords.begin(), kFillerWords.end(), word) != kFillerWords.end();
}

bool IsPunctuation(char c) { return c == '.' || c == '!' || c == '?' || c == ','; }

// Position 1-based; past the end gives "".
const std::string& At(const WordList& list, int position) {
  static const std::string kEmpty;
  if (position < 1 || static_cast<size_t>(position) > list.size()) return kEmpty;
  return list[static_cast<size_t>(position - 1)];
}

WordList FirstPositions(const WordList& list, int positions) {
  size_t kept = std::min(list.size(), static_cast<size_t>(positions));
  return WordList(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(kept));
}

}  // namespace

WordList SplitWords(std::string_view text) {
  WordList words;
  const int length = static_cast<int>(text.size());
  int last = 0;
  int currentLength = 0;
  for (int p = 1; p <= std::max(length, 1); ++p) {
    currentLength = p - last;
    if (p <= length && text[static_cast<size_t>(p - 1)] == ' ') {
      words.push_back(console::Mid(text, last + 1, currentLength));
      last = p;
    }
  }
  // Kept: the last word is taken by the final pass's
  // length, so a text that ends in a blank repeats the word before it.
  words.push_back(console::Right(text, currentLength));
  return words;
}

WordList NormaliseWords(const WordList& rawWords, int rawCount) {
  // Only positions 1-15 are counted, so no more than 15 entries are written.
  rawCount = std::clamp(rawCount, 0, kNormalisedPositions);
  WordList list;
  int i = 0;
  for (;;) {
    ++i;
    std::string word = console::LowerCase(At(rawWords, i));
    // Kept: the pass count is fixed before the entry
    // changes, the filler test comes before each trim, and characters that a
    // trim moves left past the counter are never looked at. The entry is the
    // part first..last of word, so a trim moves its ends and copies nothing:
    // the passes take time linear in the word.
    const std::size_t limit = word.size() + 1;
    std::size_t first = 0, last = word.size();
    bool dropped = false;
    for (std::size_t p = 1; p <= limit; ++p) {
      if (p <= last - first && IsPunctuation(word[first + p - 1])) word[first + p - 1] = ' ';
      if (IsFiller(std::string_view(word).substr(first, last - first))) {
        dropped = true;
        break;
      }
      while (first < last && word[first] == ' ') ++first;
      while (last > first && word[last - 1] == ' ') --last;
    }
    // Kept: a dropped word skips the end test, so the
    // next raw word is always taken, even past rawCount.
    if (dropped) continue;
    list.push_back(word.substr(first, last - first));
    if (!(rawCount > i)) break;
  }
  return list;
}

void StripPlural(WordList& list) {
  const size_t positions = std::min(list.size(), static_cast<size_t>(kNormalisedPositions));
  for (size_t k = 0; k < positions; ++k) {
    std::string& entry = list[k];
    if (!entry.empty() && (entry.back() == 's' || entry.back() == 'S')) entry.back() = ' ';
    entry = console::TrimRight(entry);
  }
}

int CountWords(const WordList& list) {
  const size_t positions = std::min(list.size(), static_cast<size_t>(kNormalisedPositions));
  return static_cast<int>(std::count_if(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(positions),
                                        [](const std::string& word) { return !word.empty(); }));
}

AnswerComparison CompareAnswer(const WordList& rawStoredWords, std::string_view typedText) {
  std::string typed(typedText);
  for (const auto& [digits, word] : kNumberWords) {
    if (typed == digits) {
      typed = word;
      break;
    }
  }
  // A stored answer of more than 15 words keeps its first 15; the typed
  // list holds 40, more than a 39-character entry can make.
  const WordList rawStored = FirstPositions(rawStoredWords, kStoredWordPositions);
  const WordList rawTyped = FirstPositions(SplitWords(typed), kTypedWordPositions);

  AnswerComparison result;
  result.storedWords = NormaliseWords(rawStored, CountWords(rawStored));
  result.typedWords = NormaliseWords(rawTyped, CountWords(rawTyped));
  result.storedCount = CountWords(result.storedWords);
  result.typedCount = CountWords(result.typedWords);
  StripPlural(result.storedWords);
  StripPlural(result.typedWords);

  // Kept: position 1 is tried even when storedCount
  // is 0, and positions are tried by number, empty entries included.
  int i = 0;
  do {
    ++i;
    const std::string& wanted = At(result.storedWords, i);
    for (int j = 1; j <= result.typedCount; ++j) {
      if (At(result.typedWords, j) == wanted) {
        ++result.matchCount;
        break;
      }
    }
  } while (i + 1 <= result.storedCount);
  return result;
}

Verdict MatchAnswer(const WordList& rawStoredWords, std::string_view typedText, bool& nearMissUsed) {
  const AnswerComparison comparison = CompareAnswer(rawStoredWords, typedText);
  if (comparison.matchCount == comparison.storedCount) return Verdict::Right;
  if (nearMissUsed) return Verdict::Wrong;
  if (comparison.storedCount > 1 && comparison.matchCount + 1 == comparison.storedCount) {
    nearMissUsed = true;
    return Verdict::NearMiss;
  }
  return Verdict::Wrong;
}

}  // namespace game
