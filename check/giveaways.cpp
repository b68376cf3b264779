#include "check/giveaways.h"

#include <algorithm>
#include <map>
#include <set>

#include "check/checks.h"
#include "check/compared_words.h"
#include "check/number_words.h"
#include "check/answer_typing.h"
#include "console/text_ops.h"
#include "game/answer_matching.h"

namespace check {

namespace {

// The words of a question, with what the choices around an "or" need of
// each, found once.
struct QuestionWords {
  std::vector<ReadWord> words;
  std::vector<bool> filler;  // a small word the game drops
  // The first word at or after each position that is no small word and
  // gives the typed reply a character; words.size() when none does.
  std::vector<std::size_t> nextTyped;
  // In lists: where the choices start when the scan back from an "or" comes
  // to this word, which a comma follows (see ChoicesStart).
  std::vector<std::size_t> listStart;

  QuestionWords(std::string_view question, std::size_t wanted);
};

// The typed reply takes at most this many words of the choices: the game
// compares only the first 40 typed words, and a 41st fixes where the 40th
// ends.
constexpr std::size_t kRepliedWords = game::kTypedWordPositions + 1;

// The scan back from the "or" at k (see ChoicesStart), from word i on with
// need words still wanted and start where it stands; the mark of word i is
// taken already. Stops at a word a comma follows when list is set.
std::size_t ScanBack(const QuestionWords& q, std::size_t i, std::size_t k, std::size_t need, std::size_t start,
                     bool list, bool markTaken) {
  for (std::size_t next = i + 1; next-- > 0;) {
    if (!markTaken || next != i) {
      const char mark = next + 1 < k ? q.words[next].markAfter : 0;
      if (mark == ',' && list) return q.listStart[next];
      if (mark != 0) break;
    }
    if (need == 0 && !q.filler[next]) break;
    start = next;
    if (!q.filler[next]) --need;
  }
  return start;
}

QuestionWords::QuestionWords(std::string_view question, std::size_t wanted) : words(ReadWords(question)) {
  filler.resize(words.size());
  for (std::size_t i = 0; i < words.size(); ++i) filler[i] = ComparedForm(words[i].text).empty();
  nextTyped.assign(words.size() + 1, words.size());
  for (std::size_t i = words.size(); i-- > 0;)
    nextTyped[i] = !filler[i] && TypedAnswer(words[i].text) != "." ? i : nextTyped[i + 1];
  // A word a comma follows starts a choice of its own: the scan goes on from
  // it with every word wanted again, the same for every later "or", so
  // each is found once, from the first on.
  listStart.assign(words.size(), 0);
  for (std::size_t j = 0; j < words.size(); ++j) {
    if (words[j].markAfter != ',') continue;
    listStart[j] = ScanBack(*this, j, words.size(), wanted, j + 1, true, true);
  }
}

// Where the words before the "or" at k start: as many compared words as the
// answer has, within the sentence part the "or" stands in. With list, words
// set off by commas before them are earlier choices and are taken too.
std::size_t ChoicesStart(const QuestionWords& q, std::size_t k, std::size_t wanted, bool list) {
  if (k == 0) return k;
  return ScanBack(q, k - 1, k, wanted, k, list, false);
}

// Where the words after the "or" at k end (one past the last).
std::size_t ChoicesEnd(const QuestionWords& q, std::size_t k, std::size_t wanted) {
  std::size_t need = wanted;
  std::size_t end = k + 1;
  while (end < q.words.size() && need > 0) {
    if (!q.filler[end]) --need;
    if (q.words[end++].markAfter != 0) break;
  }
  return end;
}

// The words of the choices from start to end that give the typed reply a
// character, at most limit of them: small words are not typed, and words
// that give no character add nothing to the reply.
std::vector<std::size_t> ChoiceWords(const QuestionWords& q, std::size_t start, std::size_t end, std::size_t limit) {
  std::vector<std::size_t> picked;
  for (std::size_t i = q.nextTyped[start]; i < end && picked.size() < limit; i = q.nextTyped[i + 1]) picked.push_back(i);
  return picked;
}

// The reply typed for those words, in lower case.
std::string Reply(const QuestionWords& q, const std::vector<std::size_t>& picked) {
  std::string choices;
  for (std::size_t i : picked) choices += (choices.empty() ? "" : " ") + console::LowerCase(q.words[i].text);
  return TypedAnswer(choices);
}

// What a player types who types every choice offered around an "or", when
// that is judged right for the answer. answerWords: the answer's compared
// words. The choices are judged on their first words only, as many as the
// game's matching reads, and choices judged once are not judged again, so a
// long question takes time linear in its length.
std::optional<std::string> ChoicesReply(std::string_view question, std::string_view answer,
                                        const std::vector<std::string>& answerWords) {
  const std::size_t wanted = answerWords.size();
  const QuestionWords q(question, wanted);
  std::set<std::vector<std::size_t>> judged;
  for (std::size_t k = 1; k + 1 < q.words.size(); ++k) {
    if (console::LowerCase(q.words[k].text) != "or") continue;
    const std::size_t end = ChoicesEnd(q, k, wanted);
    for (bool list : {false, true}) {
      const std::size_t start = ChoicesStart(q, k, wanted, list);
      std::vector<std::size_t> picked = ChoiceWords(q, start, end, kRepliedWords);
      if (!judged.insert(picked).second) continue;
      if (JudgeTyped(answer, Reply(q, picked)) == game::Verdict::Right)
        return Reply(q, ChoiceWords(q, start, end, q.words.size()));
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
