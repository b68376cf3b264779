// What the checker finds in the answers: the game's own matching judges
// each answer typed as it reads.

#include "tests/check/check_test_support.h"

namespace check_test {
namespace {

// Rivers.ans with its first answer (for "Which river flows through Paris?")
// written as given.
FileChange FirstAnswer(const std::string& answer) {
  return Write("Rivers.ans", Lines({"1,\"" + answer + "\"", "2,\"The Nile\"", "3,\"Danube\"", "4,\"Thames\""}));
}

TEST(AnswerFindingsTest, AnswersThePlayerCannotGetRight) {
  // Each case gives a name, the file changes, the expected findings, and a number that is 1 where
  // an error is expected and 0 where there are only warnings or nothing. The typed text in a
  // message is the answer as a player could enter it: outer and double blanks go, characters the
  // entry refuses are dropped, and inner full stops become blanks, so "S.E.I.N.E." is tried as "S
  // E I N E.". A byte outside ASCII is shown in the message as an escape, such as \x93.
  ExpectFindings({
      {"a leading blank", {FirstAnswer(" Seine")},
       {"Rivers.ans:1: error: a player who types \"Seine.\" for the answer \" Seine\" is judged wrong: it starts with a "
        "blank, which the game counts as an empty first word that no typed answer matches; remove the blank"},
       1},
      {"two blanks in a row", {FirstAnswer("River  Seine")},
       {"Rivers.ans:1: error: a player who types \"River Seine.\" for the answer \"River  Seine\" is judged a near miss: "
        "it has two blanks in a row, which the game counts as an empty word that a typed answer does not match; use "
        "single blanks"},
       1},
      {"digits that typed digits never match", {FirstAnswer("7")},
       {"Rivers.ans:1: error: a player who types \"7.\" for the answer \"7\" is judged wrong: a typed number from 0 to 10 "
        "stands for its word, so \"7.\" is read as \"seven\"; write the number as a word"},
       1},
      {"marks inside a word", {FirstAnswer("S.E.I.N.E.")},
       {"Rivers.ans:1: error: a player who types \"S E I N E.\" for the answer \"S.E.I.N.E.\" is judged wrong: the marks "
        "inside it make \"s e i n e\" one word with blanks inside, which no typed word can match; leave the marks out"},
       1},
      {"a character the entry does not take", {FirstAnswer("Seine~")},
       {"Rivers.ans:1: error: a player who types \"Seine.\" for the answer \"Seine~\" is judged wrong: it holds \"~\", "
        "which cannot be typed at the answer entry; write the answer with plain letters"},
       1},
      {"a character outside ASCII", {FirstAnswer("Sa\x93ne")},
       {"Rivers.ans:1: error: a player who types \"Sane.\" for the answer \"Sa\\x93ne\" is judged wrong: it holds "
        "\"\\x93\", which cannot be typed at the answer entry; write the answer with plain letters"},
       1},
  });
}

TEST(AnswerFindingsTest, AnswersEveryTypedTextMatches) {
  // With no word left to compare, nothing the player types can disagree with the answer. That is
  // an error although the answer typed back would be judged right, so a check that only types
  // answers back would not notice it. A lone "!" ends up the same as an empty answer because the
  // mark leaves no word behind.
  ExpectFindings({
      {"only small words", {FirstAnswer("The")},
       {"Rivers.ans:1: error: the answer \"The\" has no word the game compares (it is empty or only small words such as "
        "\"the\"), so every typed answer is judged right; write the answer in full"},
       1},
      {"empty", {FirstAnswer("")},
       {"Rivers.ans:1: error: the answer \"\" has no word the game compares (it is empty or only small words such as "
        "\"the\"), so every typed answer is judged right; write the answer in full"},
       1},
      {"only a mark", {FirstAnswer("!")},
       {"Rivers.ans:1: error: the answer \"!\" has no word the game compares (it is empty or only small words such as "
        "\"the\"), so every typed answer is judged right; write the answer in full"},
       1},
  });
}

TEST(AnswerFindingsTest, LongAnswers) {
  // The first two cases sit on either side of the limit, with 39 and 38 characters. An answer over
  // the limit is only a warning if dropping small words makes it fit: the 43 characters of the
  // Paris answer shrink to "seine heart city paris", which is 22. The single long word has nothing
  // to drop, so it is an error. The 16 letters with their 15 blanks take 31 characters, which
  // keeps the length finding out of the case about the number of words.
  ExpectFindings({
      {"too long to type", {FirstAnswer("Seineriverflowingthroughparisfrombelows")},
       {"Rivers.ans:1: error: the answer \"Seineriverflowingthroughparisfrombelows\" takes 39 characters to type, and "
        "the answer entry takes at most 38 before the closing \".\", so no player can type it; shorten the answer"},
       1},
      {"38 characters can be typed", {FirstAnswer("Seineriverflowingthroughparisfrombelow")}, {}, 0},
      {"too long unless the small words are left out", {FirstAnswer("The Seine in the heart of the city of Paris")},
       {"Rivers.ans:1: warning: the answer \"The Seine in the heart of the city of Paris\" takes 43 characters to type, "
        "and the answer entry takes at most 38 before the closing \".\": a player must leave out words to be right "
        "(\"seine heart city paris.\"); shorten the answer"},
       0},
      {"more words than are compared", {FirstAnswer("b c d e f g h j k l m n o p q r")},
       {"Rivers.ans:1: warning: the answer has 16 words, and the game compares only the first 15; shorten the answer"},
       0},
  });
}

}  // namespace
}  // namespace check_test
