/*
 * Plays a stored answer back through the game's own entry and matching rules and reports where a
 * player who types it would fail. TypedAnswer turns the answer into the text a player would
 * submit, JudgeTyped asks the matcher for a verdict, and JudgeAnswer turns failures into problems,
 * with Reason supplying the cause. JudgeTyped, TypedAnswer and VerdictText also serve the checks
 * in check/answer_forms.cpp.
 */
#include "check/answer_typing.h"

#include <optional>

#include "bank/answer_characters.h"
#include "console/text_ops.h"
#include "game/answer_entry.h"
#include "game/answer_matching.h"

namespace check {

namespace {

// The answer entry takes codes 32-125 as typed; "." ends the answer, and
// "<" and "," erase the last character.
bool EntryTakes(char c) { return bank::AnswerEntryTakes(static_cast<unsigned char>(c)); }
// These three lie inside 32-125, so EntryTakes accepts them too; TypedAnswer must test for them
// first.
bool EndsOrErases(char c) { return c == '.' || c == ',' || c == '<'; }

// The longest answer the entry submits, without its closing ".": the entry
// says the answer is too long once its centring column leaves the screen.
std::size_t LongestTypedAnswer() {
  int length = 0;  // typed characters, the "." included
  for (;;) {
    // Tries one more character until its column falls outside 1-40. If 30 characters fit with the
    // "." included, the result is 29.
    const int column = game::AnswerColumn(length + 1);
    if (column < 1 || column > 40) break;
    ++length;
  }
  return static_cast<std::size_t>(length - 1);
}

// Single blanks between words, none at either end.
std::string ClosedUp(std::string_view text) {
  std::string result;
  for (char c : text) {
    // Drops a blank at the start or after another blank, so at most one is left at the end for
    // TrimRight.
    if (c == ' ' && (result.empty() || result.back() == ' ')) continue;
    result += c;
  }
  return console::TrimRight(result);
}

// What makes a typed-back answer fail, in the order a reader would look.
std::string Reason(std::string_view answer, std::string_view typed, const game::WordList& rawStored) {
  // Called only after a failed verdict. The first cause that fits is returned, so an answer with
  // both a leading blank and a double blank is told of the leading one only.
  if (answer.starts_with(' '))
    return "it starts with a blank, which the game counts as an empty first word that no typed answer "
           "matches; remove the blank";
  if (answer.find("  ") != std::string_view::npos)
    return "it has two blanks in a row, which the game counts as an empty word that a typed answer does "
           "not match; use single blanks";
  for (const auto& [digits, word] : game::kNumberWords) {
    // The typed text still has its closing ".", so only table entries written with it can match.
    if (typed == digits)
      return "a typed number from 0 to 10 stands for its word, so " + Quoted(typed) + " is read as " +
             Quoted(word) + "; write the number as a word";
  }
  if (const std::optional<char> c = bank::FirstUntypable(answer)) {
    return "it holds " + Quoted(std::string(1, *c)) +
           ", which cannot be typed at the answer entry; write the answer with plain letters";
  }
  // Only the stored side of the comparison is used, so the typed text can be empty.
  const game::AnswerComparison stored = game::CompareAnswer(rawStored, "");
  for (const std::string& word : stored.storedWords) {
    if (word.find(' ') != std::string::npos) {
      return "the marks inside it make " + Quoted(word) +
             " one word with blanks inside, which no typed word can match; leave the marks out";
    }
  }
  return "the game's matching does not accept the answer typed as it reads";
}

}  // namespace

game::Verdict JudgeTyped(std::string_view answer, std::string_view typed) {
  // Starts false on each call, so no verdict depends on an answer judged before.
  bool nearMissUsed = false;
  return game::MatchAnswer(game::SplitWords(answer), typed, nearMissUsed);
}

std::string VerdictText(game::Verdict verdict) {
  return verdict == game::Verdict::NearMiss ? "a near miss" : verdict == game::Verdict::Right ? "right" : "wrong";
}

std::string TypedAnswer(std::string_view answer) {
  std::string typed;
  for (char c : answer) {
    // A mark that ends or erases becomes a blank, while a character the entry refuses vanishes
    // without one: "St. Paul" gives "St Paul." and "A~B" gives "AB.".
    if (EndsOrErases(c)) {
      typed += ' ';
    } else if (EntryTakes(c)) {
      typed += c;
    }
  }
  return ClosedUp(typed) + ".";
}

std::vector<AnswerProblem> JudgeAnswer(std::string_view answer) {
  std::vector<AnswerProblem> problems;
  const game::WordList rawStored = game::SplitWords(answer);
  const game::AnswerComparison alone = game::CompareAnswer(rawStored, ".");

  // With nothing to compare, the typing checks are skipped, but the word count at the end still
  // runs.
  if (alone.storedCount == 0) {
    problems.push_back({Severity::Error,
                        "the answer " + Excerpt(answer) +
                            " has no word the game compares (it is empty or only small words such as "
                            "\"the\"), so every typed answer is judged right; write the answer in full"});
  } else {
    const std::string typed = TypedAnswer(answer);
    const game::Verdict verdict = JudgeTyped(answer, typed);
    if (verdict != game::Verdict::Right) {
      problems.push_back({Severity::Error, "a player who types " + Quoted(typed) + " for the answer " +
                                               Excerpt(answer) + " is judged " + VerdictText(verdict) + ": " +
                                               Reason(answer, typed, rawStored)});
    }
    const std::size_t longest = LongestTypedAnswer();
    // Both lengths leave out the closing ".", which TypedAnswer always adds, so the subtraction
    // cannot go below zero.
    if (typed.size() - 1 > longest) {
      // A player may leave out the small words the game drops.
      const game::WordList typedWords = game::SplitWords(typed);
      std::string shortest;
      for (const std::string& word : game::NormaliseWords(typedWords, game::CountWords(typedWords)))
        if (!word.empty()) shortest += (shortest.empty() ? "" : " ") + word;
      shortest += ".";
      const std::string start = "the answer " + Excerpt(answer) + " takes " + std::to_string(typed.size() - 1) +
                                " characters to type, and the answer entry takes at most " +
                                std::to_string(longest) + " before the closing \".\"";
      // The short form must both fit and be judged Right to leave only a warning; if either fails,
      // the problem is an error.
      if (shortest.size() - 1 <= longest && JudgeTyped(answer, shortest) == game::Verdict::Right) {
        problems.push_back({Severity::Warning, start + ": a player must leave out words to be right (" +
                                                   Quoted(shortest) + "); shorten the answer"});
      } else {
        problems.push_back({Severity::Error, start + ", so no player can type it; shorten the answer"});
      }
    }
  }

  // Counts the words as split, before small words are dropped.
  const int words = static_cast<int>(rawStored.size());
  if (words > game::kStoredWordPositions) {
    problems.push_back({Severity::Warning, "the answer has " + std::to_string(words) +
                                               " words, and the game compares only the first " +
                                               std::to_string(game::kStoredWordPositions) +
                                               "; shorten the answer"});
  }
  return problems;
}

}  // namespace check
