/*
 * Warns about questions whose text gives away an answer, and about questions asked twice.
 * CheckGiveaways turns the stored answers into compared words and each answered question into the
 * set of forms a player can take from it, then looks for answers whose words are all in that set.
 * A question's own answer is also tried as a choice around an "or", by building the reply of a
 * player who types all choices and having it judged. CheckRepeatedQuestions works apart from this,
 * on a key made of each question's words.
 */
#include "check/giveaways.h"

#include <algorithm>
#include <map>

#include "check/checks.h"
#include "check/compared_words.h"
#include "check/number_words.h"
#include "check/answer_typing.h"
#include "console/text_ops.h"
#include "game/answer_matching.h"

namespace check {

namespace {

// Fillers never count towards the words wanted: "or the green" with one word wanted still reaches
// "green".
bool IsFiller(const ReadWord& word) { return ComparedForm(word.text).empty(); }

// Where the words before the "or" at k start: as many compared words as the
// answer has, within the sentence part the "or" stands in. With list, words
// set off by commas before them are earlier choices and are taken too.
std::size_t ChoicesStart(const std::vector<ReadWord>& words, std::size_t k, std::size_t wanted, bool list) {
  std::size_t start = k;
  std::size_t need = wanted;
  // For "red, blue or green" with one word wanted, k is 2: "blue" uses up the need. Without list
  // the comma after "red" ends the walk and the start is 1; with list it resets the need, "red" is
  // taken and the start is 0.
  for (std::size_t i = k; i-- > 0;) {
    // The mark directly before the "or" is ignored, so "red, blue, or green" is read like the same
    // text without its second comma.
    const char mark = i + 1 < k ? words[i].markAfter : 0;
    if (mark == ',' && list) {
      need = wanted;
    } else if (mark != 0) {
      break;
    }
    // This test also guards the decrement below: need is unsigned and would wrap if a compared
    // word were taken at 0.
    if (need == 0 && !IsFiller(words[i])) break;
    start = i;
    if (!IsFiller(words[i])) --need;
  }
  return start;
}

// Where the words after the "or" at k end (one past the last).
std::size_t ChoicesEnd(const std::vector<ReadWord>& words, std::size_t k, std::size_t wanted) {
  std::size_t need = wanted;
  std::size_t end = k + 1;
  while (end < words.size() && need > 0) {
    if (!IsFiller(words[end])) --need;
    // The word that carries the mark still belongs to the choice, so the walk stops only after
    // passing it.
    if (words[end++].markAfter != 0) break;
  }
  return end;
}

// What a player types who types every choice offered around an "or", when
// that is judged right for the answer. answerWords: the answer's compared
// words.
std::optional<std::string> ChoicesReply(std::string_view question, std::string_view answer,
                                        const std::vector<std::string>& answerWords) {
  const std::vector<ReadWord> words = ReadWords(question);
  const std::size_t wanted = answerWords.size();
  // Starts at 1 and stops before the last word, so there is a word on both sides of the "or".
  for (std::size_t k = 1; k + 1 < words.size(); ++k) {
    if (console::LowerCase(words[k].text) != "or") continue;
    const std::size_t end = ChoicesEnd(words, k, wanted);
    // The nearest choices are tried first, so the shorter reply is the one reported when both
    // would be judged right.
    for (bool list : {false, true}) {
      std::string choices;
      for (std::size_t i = ChoicesStart(words, k, wanted, list); i < end; ++i)
        if (!IsFiller(words[i])) choices += (choices.empty() ? "" : " ") + console::LowerCase(words[i].text);
      const std::string typed = TypedAnswer(choices);
      if (JudgeTyped(answer, typed) == game::Verdict::Right) return typed;
    }
  }
  return std::nullopt;
}

// True when at least one word is neither common nor, with numbersToo false, a number word. An
// answer such as "twenty one" is therefore never reported against another question, where numbers
// may stand by chance.
bool GivesAnythingAway(const std::vector<std::string>& answerWords, bool numbersToo) {
  return std::any_of(answerWords.begin(), answerWords.end(), [&](const std::string& word) {
    return !IsCommonWord(word) && (numbersToo || !IsNumberWord(word));
  });
}

std::string Place(const AskedQuestion& question) {
  return "question " + std::to_string(question.position) + " (line " + std::to_string(question.line) + ")";
}

// answerWords: the compared words of the question's answer.
void CheckOwnAnswer(Findings& findings, const CategoryQuestions& category, const AskedQuestion& question,
                    const std::vector<std::string>& answerWords, const std::set<std::string>& forms) {
  // The caller must have made sure that the question has an answer.
  const std::string& answer = *question.answer;
  if (!AllWritten(answerWords, forms)) return;
  const std::string answerPlace = " (" + FileNameShown(category.answerFile) + " line " +
                                  std::to_string(question.answerLine) + ")";
  // The choices come first and without the test for common words: an answer made only of small
  // words is still given away when it is offered as a choice. A question gets at most one of the
  // two warnings.
  if (const std::optional<std::string> reply = ChoicesReply(question.text, answer, answerWords)) {
    findings.Warning(category.questionFile, question.line,
                     "the question offers choices with \"or\", and its answer " + Excerpt(answer) + answerPlace +
                         " is one of them, so a player who types every choice (" + Quoted(*reply) +
                         ") is judged right, since extra typed words do no harm; ask without offering choices");
  } else if (GivesAnythingAway(answerWords, true)) {
    findings.Warning(category.questionFile, question.line,
                     "the question holds every word of its own answer " + Excerpt(answer) + answerPlace +
                         ", so a player can read the answer off the question; reword the question so that it does "
                         "not name the answer");
  }
}

// answerWords: the compared words of each question's answer, in order.
void CheckOtherAnswers(Findings& findings, const CategoryQuestions& category, std::size_t k,
                       const std::vector<std::vector<std::string>>& answerWords, const std::set<std::string>& forms) {
  const AskedQuestion& question = category.questions[k];
  // answerWords runs parallel to category.questions, so j indexes both. Each other question whose
  // answer is named gets its own warning, and one line can carry several.
  for (std::size_t j = 0; j < category.questions.size(); ++j) {
    const AskedQuestion& other = category.questions[j];
    const std::vector<std::string>& otherWords = answerWords[j];
    // The same answer written in the question is its own give-away.
    if (j == k || !other.answer || otherWords == answerWords[k] || !GivesAnythingAway(otherWords, false) ||
        !AllWritten(otherWords, forms))
      continue;
    findings.Warning(category.questionFile, question.line,
                     "the question names " + Excerpt(*other.answer) + ", the answer to " + Place(other) +
                         ", and the two can stand on one board, so a player asked question " +
                         std::to_string(other.position) + " may have read its answer here; reword one of them");
  }
}

// A question as a player reads it, whatever its letter case, marks and
// line breaks.
std::string QuestionKey(std::string_view text) {
  // "What is H2O?" and "what is h2o" both become "what is h2o"; a text without words gives an
  // empty key.
  std::string key;
  for (const ReadWord& word : ReadWords(text)) key += (key.empty() ? "" : " ") + console::LowerCase(word.text);
  return key;
}

}  // namespace

void CheckGiveaways(Findings& findings, const CategoryQuestions& category) {
  std::vector<std::vector<std::string>> answerWords;
  // Filled for the whole category before any check, since each question is compared with the
  // answers of all others. A question without an answer gets an empty entry to keep the indexes in
  // step.
  for (const AskedQuestion& question : category.questions)
    answerWords.push_back(question.answer ? ComparedWords(*question.answer) : std::vector<std::string>());
  for (std::size_t k = 0; k < category.questions.size(); ++k) {
    const AskedQuestion& question = category.questions[k];
    if (!question.answer) continue;
    const std::set<std::string> forms = ComparedFormsOf(question.text);
    CheckOwnAnswer(findings, category, question, answerWords[k], forms);
    CheckOtherAnswers(findings, category, k, answerWords, forms);
  }
}

void CheckRepeatedQuestions(Findings& findings, const std::vector<CategoryQuestions>& categories) {
  struct Seen {
    const CategoryQuestions* category;
    const AskedQuestion* question;
  };
  // Holds pointers into categories, so the loops below must go by reference; copies would leave
  // them dangling.
  std::map<std::string, Seen> first;
  for (const CategoryQuestions& category : categories) {
    for (const AskedQuestion& question : category.questions) {
      const std::string key = QuestionKey(question.text);
      if (key.empty()) continue;
      // emplace keeps the entry already there, so later copies all refer to the first: a question
      // at positions 3, 7 and 9 is reported at 7 and at 9, each time naming 3.
      const auto [earlier, isNew] = first.emplace(key, Seen{&category, &question});
      if (isNew) continue;
      const Seen& seen = earlier->second;
      const bool sameFile = seen.category == &category;
      findings.Warning(category.questionFile, question.line,
                       "this question is asked already as question " + std::to_string(seen.question->position) +
                           (sameFile ? "" : " of " + FileNameShown(seen.category->questionFile)) + " (line " +
                           std::to_string(seen.question->line) + "), and " +
                           (sameFile ? "the game may deal both onto one board"
                                     : "the two categories can share a board") +
                           ", so a player may be asked it twice; remove one or ask something else");
    }
  }
}

}  // namespace check
