// Judging answers: the word splitter, the normaliser, the plural rule and the
// verdicts, with the odd behaviours the game keeps.

#include "game/answer_matching.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace game {
namespace {

TEST(SplitWords, KeepsEachBlankWithTheWordBeforeIt) {
  struct Case {
    std::string text;
    WordList words;
  };
  const Case cases[] = {
      {"", {""}},
      {"Paris", {"Paris"}},
      {"New York", {"New ", "York"}},
      {"New  York", {"New ", " ", "York"}},           // two blanks: a word of one blank
      {" Paris", {" ", "Paris"}},                      // leading blank: a first word of one blank
      {"Paris ", {"Paris ", "Paris "}},                // trailing blank: the last word again
      {"the city of paris.", {"the ", "city ", "of ", "paris."}},
      {"a b ", {"a ", "b ", "b "}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitWords(c.text), c.words) << '"' << c.text << '"';
}

TEST(NormaliseWords, DropsFillersAndBlanksOutPunctuationPassByPass) {
  struct Case {
    WordList raw;
    int count;
    WordList normalised;
  };
  const Case cases[] = {
      {{"the ", "city ", "of ", "paris."}, 4, {"city", "paris"}},
      {{"THE ", "Beatles"}, 2, {"beatles"}},
      {{"the,"}, 1, {""}},              // "the " after the comma, dropped on the last pass
      {{"a."}, 1, {""}},                // dropped on pass 3; the empty next word ends the list
      {{"?!x"}, 1, {"!x"}},             // "!" moved left past the counter
      {{"..a"}, 1, {".a"}},
      {{"u.s.a."}, 1, {"u s a"}},       // inner punctuation stays a blank
      {{" ", "paris"}, 2, {"", "paris"}},  // a lone blank stays as an empty entry
      {{"new ", " ", "york"}, 3, {"new", "", "york"}},
      {{"wiz!", "bang"}, 1, {"wiz"}},   // the count ends the list
      // After a filler the next raw word is always taken, even past the count.
      {{"of ", "mice"}, 1, {"mice"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NormaliseWords(c.raw, c.count), c.normalised) << ::testing::PrintToString(c.raw);
  }
}

TEST(StripPlural, TakesOneFinalSOffTheFirstFifteenEntries) {
  WordList list = {"glasses", "bus", "s", "S", "u s", "paris", "", "kiss"};
  StripPlural(list);
  EXPECT_EQ(list, (WordList{"glasse", "bu", "", "", "u", "pari", "", "kis"}));

  WordList sixteen(16, "cats");
  StripPlural(sixteen);
  EXPECT_EQ(sixteen[14], "cat");
  EXPECT_EQ(sixteen[15], "cats");
}

struct MatchCase {
  const char* label;
  std::string stored;
  std::string typed;
  Verdict verdict;
  std::optional<WordList> storedWords = std::nullopt;  // normalised, after the plural rule
  std::optional<WordList> typedWords = std::nullopt;
  std::optional<int> storedCount = std::nullopt;
  std::optional<int> typedCount = std::nullopt;
};

TEST(MatchAnswer, VerdictsForAFreshQuestion) {
  const MatchCase cases[] = {
      {"filler and plural on both sides", "The Beatles", "beatles.", Verdict::Right, WordList{"beatle"},
       WordList{"beatle"}},
      {"worked example", "Paris", "the city of paris.", Verdict::Right, WordList{"pari"}, WordList{"city", "pari"},
       1, 2},
      {"order is free", "New York", "york new.", Verdict::Right},
      {"case is free", "New York", "NEW YORK.", Verdict::Right},
      {"one word of two missing", "Abraham Lincoln", "lincoln.", Verdict::NearMiss, std::nullopt, std::nullopt, 2,
       1},
      {"one-word answers never near-miss", "Lincoln", "abraham.", Verdict::Wrong},
      {"typed digit stands for its word", "five", "5.", Verdict::Right, std::nullopt, WordList{"five"}},
      {"stored digits are not numbers", "10", "10.", Verdict::Wrong, WordList{"10"}, WordList{"ten"}},
      {"only the whole typed text is a number", "five", "5 .", Verdict::Wrong},
      {"a number among words stays", "five", "5 apples.", Verdict::Wrong},
      {"one final s only", "glass", "glasses.", Verdict::Wrong, WordList{"glas"}, WordList{"glasse"}},
      {"inner points are blanks", "U.S.A.", "usa.", Verdict::Wrong, WordList{"u s a"}, WordList{"usa"}},
      {"same punctuation, same words", "U.S.A.", "u.s.a.", Verdict::Right},
      {"one typed word serves both", "Bora Bora", "bora.", Verdict::Right},
      {"a lone stop matches nothing", "Paris", ".", Verdict::Wrong, std::nullopt, WordList{""}, 1, 0},
      {"a lone stop is no near miss", "Abraham Lincoln", ".", Verdict::Wrong},
      {"only filler stored: a lone stop", "The", ".", Verdict::Right, WordList{""}, std::nullopt, 0, 0},
      {"only filler stored: any words", "The", "anything at all.", Verdict::Right},
      {"only filler stored: an empty typed entry", "The", "s.", Verdict::Wrong, WordList{""}, WordList{""}, 0, 1},
      {"leading blank in the stored answer", " Paris", "paris.", Verdict::Wrong, WordList{"", "pari"},
       std::nullopt, 1},
      {"trailing blank in the stored answer", "Paris ", "paris.", Verdict::Right, WordList{"pari", "pari"},
       std::nullopt, 2},
      {"two blanks in the stored answer", "New  York", "new york.", Verdict::NearMiss, WordList{"new", "", "york"},
       std::nullopt, 2},
      {"extra typed words do no harm", "Mars", "i think it is mars.", Verdict::Right},
      {"fillers make room past word 15", "zebra", "a a a a a a a a a a a a a a a zebra.", Verdict::Right},
      {"no room past word 15", "zebra", "b b b b b b b b b b b b b b b zebra.", Verdict::Wrong},
      // A stored answer of more than 15 words keeps its first 15.
      {"stored words past 15 are ignored", "b c d e f g h i j k l m n o p q", "b c d e f g h i j k l m n o p.",
       Verdict::Right},
  };
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(c.label);
    bool nearMissUsed = false;
    EXPECT_EQ(MatchAnswer(SplitWords(c.stored), c.typed, nearMissUsed), c.verdict);
    EXPECT_EQ(nearMissUsed, c.verdict == Verdict::NearMiss);
    const AnswerComparison comparison = CompareAnswer(SplitWords(c.stored), c.typed);
    if (c.storedWords) {
      EXPECT_EQ(comparison.storedWords, *c.storedWords);
    }
    if (c.typedWords) {
      EXPECT_EQ(comparison.typedWords, *c.typedWords);
    }
    if (c.storedCount) {
      EXPECT_EQ(comparison.storedCount, *c.storedCount);
    }
    if (c.typedCount) {
      EXPECT_EQ(comparison.typedCount, *c.typedCount);
    }
  }
}

TEST(MatchAnswer, ASecondNearMissOnTheSameQuestionIsWrong) {
  const WordList stored = SplitWords("Abraham Lincoln");
  bool nearMissUsed = false;
  EXPECT_EQ(MatchAnswer(stored, "lincoln.", nearMissUsed), Verdict::NearMiss);
  EXPECT_TRUE(nearMissUsed);
  EXPECT_EQ(MatchAnswer(stored, "abraham.", nearMissUsed), Verdict::Wrong);
  // The retry may still be right.
  EXPECT_EQ(MatchAnswer(stored, "abraham lincoln.", nearMissUsed), Verdict::Right);
  EXPECT_TRUE(nearMissUsed);
}

TEST(MatchAnswer, WordsOfHundredsOfKilobytesKeepTheRulesOfShortOnes) {
  const std::string q(400000, 'q');
  // The passes over a word keep their quirks however long it is.
  const struct {
    std::string raw;
    std::string normalised;
  } words[] = {
      {"?!" + q, "!" + q},               // "!" moved left past the counter
      {".." + q, "." + q},
      {q + "." + q + ".", q + " " + q},  // inner punctuation stays a blank
      {"  " + q + "!  ", q},
  };
  for (const auto& c : words) EXPECT_EQ(NormaliseWords({c.raw}, 1), WordList{c.normalised}) << c.raw.substr(0, 4);

  const WordList stored = SplitWords(q + " alpha");
  const struct {
    std::string typed;
    Verdict verdict;
  } typed[] = {
      {q + " alpha.", Verdict::Right},
      {"ALPHA " + q + "s.", Verdict::Right},  // any order, one final "s" off
      {"alpha.", Verdict::NearMiss},
      {q + ".", Verdict::NearMiss},
      {q + "x.", Verdict::Wrong},           // a long word that differs at its end
      {"wrong.", Verdict::Wrong},
  };
  for (const auto& c : typed) {
    bool nearMissUsed = false;
    EXPECT_EQ(MatchAnswer(stored, c.typed, nearMissUsed), c.verdict) << c.typed.substr(c.typed.size() - 8);
  }
}

}  // namespace
}  // namespace game
