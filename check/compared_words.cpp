/*
 * Turns text into the word forms the game compares, so that other checks can ask whether an
 * answer's words already appear somewhere. An answer goes through ComparedWords and a running text
 * through ComparedFormsOf; both use the game's own matching code, which is what lets AllWritten
 * compare them as plain strings. Words passed to AllWritten or IsCommonWord must already be in
 * compared form.
 */
#include "check/compared_words.h"

#include <algorithm>
#include <array>

#include "game/answer_matching.h"

namespace check {

namespace {

bool InWord(char c) {
  // Without the cast, codes from 128 up would be negative where char is signed and would split
  // words at accented letters.
  const unsigned char code = static_cast<unsigned char>(c);
  return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9') ||
         c == '\'' || c == '-' || code >= 128;
}

bool IsEdgeMark(char c) { return c == '\'' || c == '-'; }

constexpr std::array<std::string_view, 62> kCommonWords = {
    "what",  "which", "who",   "whom",  "whose", "when",  "where", "why",   "how",   "many",  "much",
    "on",    "at",    "by",    "for",   "from",  "with",  "as",    "or",    "it",    "its",   "this",
    "that",  "these", "those", "be",    "are",   "was",   "were",  "been",  "do",    "does",  "did",
    "has",   "have",  "had",   "he",    "she",   "his",   "her",   "him",   "they",  "their", "them",
    "we",    "you",   "your",  "our",   "us",    "not",   "no",    "if",    "so",    "up",    "out",
    "into",  "over",  "than",  "then",  "can",   "there", "all",
};

}  // namespace

// The result is empty when the game's rules leave nothing of the word, so callers have to allow
// for that.
std::string ComparedForm(std::string_view word) {
  game::WordList list = game::NormaliseWords({std::string(word)}, 1);
  game::StripPlural(list);
  return list.empty() ? std::string() : list.front();
}

std::vector<std::string> ComparedWords(std::string_view answer) {
  // Only the stored side of the comparison is used, so the typed text can stay empty.
  const game::AnswerComparison comparison = game::CompareAnswer(game::SplitWords(answer), "");
  const std::size_t count = std::min(comparison.storedWords.size(), static_cast<std::size_t>(comparison.storedCount));
  return std::vector<std::string>(comparison.storedWords.begin(),
                                  comparison.storedWords.begin() + static_cast<std::ptrdiff_t>(count));
}

std::vector<ReadWord> ReadWords(std::string_view text) {
  std::vector<ReadWord> words;
  std::size_t p = 0;
  while (p < text.size()) {
    if (!InWord(text[p])) {
      // Keeps the first mark after a word: in "Paris, (France)" the comma stays with Paris, and
      // the "(" is passed over.
      if (!words.empty() && words.back().markAfter == 0 && text[p] != ' ') words.back().markAfter = text[p];
      ++p;
      continue;
    }
    std::size_t end = p;
    while (end < text.size() && InWord(text[end])) ++end;
    std::string_view word = text.substr(p, end - p);
    // Quotes and dashes around a word are marks, not part of it.
    while (!word.empty() && IsEdgeMark(word.front())) word.remove_prefix(1);
    while (!word.empty() && IsEdgeMark(word.back())) word.remove_suffix(1);
    // A dash standing alone is stripped to nothing and adds no word.
    if (!word.empty()) words.push_back(ReadWord{std::string(word), 0});
    p = end;
  }
  return words;
}

std::set<std::string> ComparedFormsOf(std::string_view text) {
  std::set<std::string> forms;
  auto add = [&](std::string_view word) {
    std::string form = ComparedForm(word);
    if (!form.empty()) forms.insert(std::move(form));
  };
  for (const ReadWord& read : ReadWords(text)) {
    const std::string& word = read.text;
    add(word);
    // The length test makes sure something is left in front of the ending.
    if (word.size() > 2 && (word.ends_with("'s") || word.ends_with("'S"))) add(word.substr(0, word.size() - 2));
    if (word.find('-') != std::string::npos) {
      std::size_t start = 0;
      // "mother-in-law" adds "mother", "in" and "law" beside the whole word; the last part is
      // added before the loop breaks.
      for (std::size_t dash = word.find('-'); ; dash = word.find('-', start)) {
        add(word.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
        if (dash == std::string::npos) break;
        start = dash + 1;
      }
    }
  }
  return forms;
}

bool AllWritten(const std::vector<std::string>& answerWords, const std::set<std::string>& forms) {
  // all_of is true for an empty list, so an answer without compared words needs the extra test to
  // give false.
  return !answerWords.empty() && std::all_of(answerWords.begin(), answerWords.end(),
                                             [&](const std::string& word) { return forms.contains(word); });
}

bool IsCommonWord(const std::string& comparedWord) {
  if (comparedWord.size() <= 1) return true;
  static const std::set<std::string> common = [] {
    std::set<std::string> forms;
    // The list goes through ComparedForm too, as the words looked up have been through it.
    for (std::string_view word : kCommonWords) forms.insert(ComparedForm(word));
    return forms;
  }();
  return common.contains(comparedWord);
}

}  // namespace check
