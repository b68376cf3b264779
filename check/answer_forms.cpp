/*
 * Looks for stored answers that a player would miss by typing them in a natural variant. Each
 * judge builds the reply such a player would submit, has it judged through JudgeTyped, and gives
 * no warning when the verdict is Right. JudgeAnswerForm runs the full stop and hyphen judges on
 * the answer alone. JudgeNumberReply first splits the question into words and goes on to the two
 * number judges only if the question asks for a number. No state is kept between calls.
 */
#include "check/answer_forms.h"

#include <algorithm>
#include <array>
#include <optional>

#include "check/compared_words.h"
#include "check/number_words.h"
#include "console/text_ops.h"
#include "game/answer_matching.h"

namespace check {

namespace {

// The first "." with more than blanks after it.
std::size_t InnerFullStop(std::string_view answer) {
  const std::size_t stop = answer.find('.');
  if (stop == std::string_view::npos) return stop;
  // The search starts at the first stop and skips blanks and further stops, so closing marks do
  // not count: "Etc.." gives npos, while "St. Paul" gives 2.
  return answer.find_first_not_of(" .", stop) == std::string_view::npos ? std::string_view::npos : stop;
}

bool IsInnerHyphen(std::string_view answer, std::size_t p) {
  auto part = [&](std::size_t q) { return answer[q] != ' ' && answer[q] != '-'; };
  // The bounds are tested before the neighbours are read. Both neighbours must be neither blank
  // nor hyphen, so "-5" and "a--b" have no inner hyphen, and "Spider-Man" has one at 6.
  return answer[p] == '-' && p > 0 && p + 1 < answer.size() && part(p - 1) && part(p + 1);
}

std::optional<AnswerProblem> FullStopInside(std::string_view answer) {
  const std::size_t stop = InnerFullStop(answer);
  if (stop == std::string_view::npos) return std::nullopt;
  // The entry ends at the typed ".": what stands before it is submitted.
  const std::string submitted = TypedAnswer(answer.substr(0, stop));
  const game::Verdict verdict = JudgeTyped(answer, submitted);
  // Right means the part before the stop is enough, so ending the entry early costs the player
  // nothing.
  if (verdict == game::Verdict::Right) return std::nullopt;
  return AnswerProblem{Severity::Warning,
                       "the answer " + Excerpt(answer) +
                           " has a full stop inside it, and a typed \".\" ends the answer entry, so a player who "
                           "types the answer as it reads submits " + Quoted(submitted) + " and is judged " +
                           VerdictText(verdict) + "; ask for an answer that is written without a full stop"};
}

std::optional<AnswerProblem> HyphenInside(std::string_view answer) {
  // Only inner hyphens become blanks, so "Spider-Man" is tried as "Spider Man."; an unchanged copy
  // means there is nothing to judge.
  std::string blanked(answer);
  for (std::size_t p = 0; p < answer.size(); ++p)
    if (IsInnerHyphen(answer, p)) blanked[p] = ' ';
  if (blanked == answer) return std::nullopt;
  const std::string typed = TypedAnswer(blanked);
  const game::Verdict verdict = JudgeTyped(answer, typed);
  if (verdict == game::Verdict::Right) return std::nullopt;
  std::string joined;
  for (const std::string& word : ComparedWords(answer))
    if (joined.empty() && word.find('-') != std::string::npos) joined = word;
  return AnswerProblem{Severity::Warning,
                       "the answer " + Excerpt(answer) + " has a hyphen inside a word, so the game compares " +
                           Quoted(joined) + " as one word, and a player who types " + Quoted(typed) +
                           " is judged " + VerdictText(verdict) + " (stored with a blank in its place, it would refuse " +
                           Quoted(TypedAnswer(answer)) + " instead); ask for an answer that is written without a "
                           "hyphen"};
}

constexpr std::array<std::string_view, 12> kHowMuchWords = {"many", "much", "old",   "long", "far", "high",
                                                          "tall", "deep", "heavy", "big",  "wide", "fast"};
constexpr std::array<std::string_view, 12> kNumberCues = {"number", "plus",  "minus", "times", "divided", "multiplied",
                                                        "squared", "cubed", "half",  "double", "twice",  "total"};

bool OneOf(std::string_view word, const auto& list) { return std::find(list.begin(), list.end(), word) != list.end(); }

// "how many", "how old", "number", "times"...: the question asks for a
// number, rather than for a name that holds one ("the Hundred Years War").
bool AsksForANumber(const std::vector<ReadWord>& words) {
  for (std::size_t k = 0; k < words.size(); ++k) {
    const std::string word = console::LowerCase(words[k].text);
    if (OneOf(word, kNumberCues)) return true;
    // A cue word counts anywhere in the question, but "how" counts only with a listed word right
    // after it; the length test keeps a closing "how" from reading past the end.
    if (word == "how" && k + 1 < words.size() && OneOf(console::LowerCase(words[k + 1].text), kHowMuchWords))
      return true;
  }
  return false;
}

std::optional<std::string> NumberAboveTen(std::string_view answer, const std::string& questionPlace) {
  const std::optional<long long> value = SpelledNumber(ComparedWords(answer));
  // Numbers up to ten are left to CountReply, since the game reads their digits as words.
  if (!value || *value <= 10) return std::nullopt;
  const std::string digits = std::to_string(*value);
  // The closing "." is part of the reply, as at the entry: for a value of 20 the reply judged is
  // "20.".
  const game::Verdict verdict = JudgeTyped(answer, digits + ".");
  if (verdict == game::Verdict::Right) return std::nullopt;
  return questionPlace + " asks for a number, and the answer " + Excerpt(answer) +
         " writes out one above ten, so a player who types it in digits (" + Quoted(digits + ".") + ") is judged " +
         VerdictText(verdict) + ": only the numbers 0 to 10 typed in digits stand for their words; store it in digits (" +
         Quoted(digits) + "), as most players type numbers above ten";
}

// The words after "how many" that name what is counted: up to the first
// plural among the next three before a small word ("how many main tones
// does", "how many bits make"), else the first of them ("how many people");
// "" when none follows, nullopt when the question has no "how many".
std::optional<std::string> CountedWords(const std::vector<ReadWord>& words) {
  // Adding 1 to k, rather than taking 1 from the size, keeps the test right for an empty list,
  // where the unsigned size would wrap.
  for (std::size_t k = 0; k + 1 < words.size(); ++k) {
    if (console::LowerCase(words[k].text) != "how" || console::LowerCase(words[k + 1].text) != "many") continue;
    std::vector<std::string> following;
    // Takes at most three words after "many" and stops once the word before carries a mark, so a
    // mark right after "many" leaves none.
    for (std::size_t j = k + 2; j < words.size() && j < k + 5 && words[j - 1].markAfter == 0; ++j) {
      const std::string form = ComparedForm(words[j].text);
      if (form.empty() || IsCommonWord(form)) break;
      following.push_back(console::LowerCase(words[j].text));
    }
    std::string counted;
    for (const std::string& word : following) {
      counted += (counted.empty() ? "" : " ") + word;
      // A plural is judged by its last letter alone. With "main" and "tones" the first is added
      // and the second ends the loop, giving "main tones"; "people" has no closing s, so the loop
      // runs out and the first word is returned below.
      if (word.ends_with('s')) return counted;
    }
    // Returns at the first "how many", so a later one in the same question is not looked at.
    return following.empty() ? std::string() : following.front();
  }
  return std::nullopt;
}

std::optional<std::string> CountReply(const std::vector<ReadWord>& words, std::string_view answer,
                                      const std::string& questionPlace) {
  const std::optional<std::string> counted = CountedWords(words);
  if (!counted) return std::nullopt;
  const std::string& unit = *counted;
  const std::vector<std::string> answerWords = ComparedWords(answer);
  std::string numberWord;
  std::optional<std::string> digits;
  for (const std::string& word : answerWords) {
    digits = DigitsForWord(word);
    if (digits) {
      numberWord = word;
      break;
    }
  }
  if (!digits) return std::nullopt;

  // Two replies are tried: for "eight" and the counted word "legs" they are "8." and "8 legs.".
  // With no counted word only the first remains, so replies.back() is the reply with the unit only
  // when unit is not empty.
  std::vector<std::string> replies = {*digits + "."};
  if (!unit.empty()) replies.push_back(TypedAnswer(*digits + " " + unit));
  std::string failed;
  for (const std::string& reply : replies) {
    const game::Verdict verdict = JudgeTyped(answer, reply);
    if (verdict == game::Verdict::Right) continue;
    failed += (failed.empty() ? "" : " and ") + Quoted(reply) + " is judged " + VerdictText(verdict);
  }
  if (failed.empty()) return std::nullopt;

  const std::string start = questionPlace + " asks " + Quoted(console::Trim("how many " + unit)) +
                            ", so a player may type the number in digits, and " + failed + ": digits stand for " +
                            Quoted(numberWord) + " only when typed alone";
  const std::string askAnew = "ask so that the number alone is the natural reply, or ask for something other than a count";
  // A one-word answer already is the number word, so advice to store it alone would be of no use;
  // the question has to change.
  if (answerWords.size() == 1) {
    return start + " (" + Quoted(*digits + ".") + " and " + Quoted(numberWord + (unit.empty() ? "" : " " + unit) + ".") +
           " are right); " + askAnew;
  }
  // With the number word alone stored, the reply with the word counted
  // would still be wrong.
  const bool unitStillWrong = !unit.empty() && JudgeTyped(numberWord, replies.back()) != game::Verdict::Right;
  return start + ", and the answer " + Excerpt(answer) + " has more words; store the number word alone (" +
         Quoted(numberWord) + ")" + (unitStillWrong ? ", and " + askAnew : std::string());
}

}  // namespace

std::vector<AnswerProblem> JudgeAnswerForm(std::string_view answer) {
  std::vector<AnswerProblem> problems;
  // Both judges run whatever the other finds, so one answer can give two warnings, the full stop
  // first.
  for (auto judge : {FullStopInside, HyphenInside})
    if (std::optional<AnswerProblem> problem = judge(answer)) problems.push_back(std::move(*problem));
  return problems;
}

std::vector<std::string> JudgeNumberReply(std::string_view question, std::string_view answer,
                                          const std::string& questionPlace) {
  std::vector<std::string> problems;
  const std::vector<ReadWord> words = ReadWords(question);
  if (!AsksForANumber(words)) return problems;
  for (const std::optional<std::string>& problem : {NumberAboveTen(answer, questionPlace),
                                                     CountReply(words, answer, questionPlace)})
    if (problem) problems.push_back(*problem);
  return problems;
}

}  // namespace check
