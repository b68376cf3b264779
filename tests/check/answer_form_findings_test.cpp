// Answers right as they read, but not in another form a player is likely to
// type.

#include "tests/check/check_test_support.h"

namespace check_test {
namespace {

// Rivers with its first question and answer as given.
std::vector<FileChange> FirstQuestion(const std::string& question, const std::string& answer) {
  return {Write("Rivers.qst", Lines({"1,\"" + question + "\"", "2,\"Which is the longest river\"", "2,\"of Africa?\"",
                                     "3,\"On which river does Vienna stand?\"", "4,\"Which river flows through London?\""})),
          Write("Rivers.ans", Lines({"1,\"" + answer + "\"", "2,\"The Nile\"", "3,\"Danube\"", "4,\"Thames\""}))};
}
std::vector<FileChange> FirstAnswer(const std::string& answer) {
  // The question asks for a name, so the findings about numbers and counts stay out of the cases
  // built with this helper.
  return FirstQuestion("Which river flows through Paris?", answer);
}

TEST(AnswerFormFindingsTest, FullStopsAndHyphensInside) {
  // A typed full stop ends the entry at once, so "St. Seine" gets no further than "St.", while the
  // one closing "Seine R." does no harm. A hyphen is reported only inside a word, where one stored
  // form cannot accept both ways of typing it; a dash between blanks is not reported. "S.-Seine"
  // has both a full stop and a hyphen inside, yet only its error is expected, without the two
  // warnings.
  ExpectFindings({
      {"a full stop inside", FirstAnswer("St. Seine"),
       {"Rivers.ans:1: warning: the answer \"St. Seine\" has a full stop inside it, and a typed \".\" ends the answer "
        "entry, so a player who types the answer as it reads submits \"St.\" and is judged a near miss; ask for an "
        "answer that is written without a full stop"},
       0},
      {"a full stop at the end", FirstAnswer("Seine R."), {}, 0},
      {"a hyphen inside a word", FirstAnswer("Seine-Marne"),
       {"Rivers.ans:1: warning: the answer \"Seine-Marne\" has a hyphen inside a word, so the game compares "
        "\"seine-marne\" as one word, and a player who types \"Seine Marne.\" is judged wrong (stored with a blank in its "
        "place, it would refuse \"Seine-Marne.\" instead); ask for an answer that is written without a hyphen"},
       0},
      {"a dash between blanks", FirstAnswer("Seine - Paris"), {}, 0},
      // An answer that cannot be typed right at all is told only that.
      {"an error says it all", FirstAnswer("S.-Seine"),
       {"Rivers.ans:1: error: a player who types \"S -Seine.\" for the answer \"S.-Seine\" is judged wrong: the marks "
        "inside it make \"s -seine\" one word with blanks inside, which no typed word can match; leave the marks out"},
       1},
  });
}

TEST(AnswerFormFindingsTest, NumbersInWords) {
  // The warning needs both a question that asks for a number and an answer that spells out one
  // above ten. The words are turned into digits for the message: "One hundred and one" is 100 + 1
  // = 101, and "Twenty-one" is 20 + 1 = 21. That last answer earns two warnings, since the hyphen
  // is a separate trouble. The quiet cases each break one condition: the question about a war
  // wants a name although it contains numbers, "ten" is still matched by typed digits, and "Seven
  // Sisters" is not a number as a whole.
  ExpectFindings({
      {"a number above ten", FirstQuestion("How old is the Seine's oldest bridge?", "Twelve"),
       {"Rivers.ans:1: warning: question 1 (Rivers.qst line 1) asks for a number, and the answer \"Twelve\" writes out "
        "one above ten, so a player who types it in digits (\"12.\") is judged wrong: only the numbers 0 to 10 typed in "
        "digits stand for their words; store it in digits (\"12\"), as most players type numbers above ten"},
       0},
      {"a number of several words", FirstQuestion("What is ten times ten plus one?", "One hundred and one"),
       {"Rivers.ans:1: warning: question 1 (Rivers.qst line 1) asks for a number, and the answer \"One hundred and one\" "
        "writes out one above ten, so a player who types it in digits (\"101.\") is judged wrong: only the numbers 0 to "
        "10 typed in digits stand for their words; store it in digits (\"101\"), as most players type numbers above "
        "ten"},
       0},
      {"a hyphened number", FirstQuestion("Which number is three times seven?", "Twenty-one"),
       {"Rivers.ans:1: warning: the answer \"Twenty-one\" has a hyphen inside a word, so the game compares "
        "\"twenty-one\" as one word, and a player who types \"Twenty one.\" is judged wrong (stored with a blank in its "
        "place, it would refuse \"Twenty-one.\" instead); ask for an answer that is written without a hyphen",
        "Rivers.ans:1: warning: question 1 (Rivers.qst line 1) asks for a number, and the answer \"Twenty-one\" writes "
        "out one above ten, so a player who types it in digits (\"21.\") is judged wrong: only the numbers 0 to 10 "
        "typed in digits stand for their words; store it in digits (\"21\"), as most players type numbers above ten"},
       0},
      // A question that asks for a name holding a number: its players type
      // the word.
      {"a name with a number", FirstQuestion("Which war ran from 1337 to 1453?", "Hundred"), {}, 0},
      {"numbers the game reads", FirstQuestion("What is five plus five?", "ten"), {}, 0},
      {"a title with a number", FirstQuestion("Which cluster's name holds a number?", "Seven Sisters"), {}, 0},
  });
}

TEST(AnswerFormFindingsTest, DigitsForACount) {
  // Digits are turned into a word only when they are the whole entry. For the answer "two", "2."
  // is therefore right and "2 rivers." wrong; for "two rivers", "2." becomes "two" and lacks a
  // word, so it is a near miss. The counted phrase runs from "how many" to the first plural, which
  // gives "main bridges" and leaves out "span it". Nothing is reported when no counted noun
  // follows, as in "how many of them", or when the answer is no number, as with "Seine". The
  // number words used here are not above ten, so the warning about writing them in digits does not
  // join in.
  ExpectFindings({
      {"the number word alone", FirstQuestion("How many rivers flow through Paris?", "two"),
       {"Rivers.ans:1: warning: question 1 (Rivers.qst line 1) asks \"how many rivers\", so a player may type the number "
        "in digits, and \"2 rivers.\" is judged wrong: digits stand for \"two\" only when typed alone (\"2.\" and \"two "
        "rivers.\" are right); ask so that the number alone is the natural reply, or ask for something other than a "
        "count"},
       0},
      {"the number word with the word counted", FirstQuestion("How many rivers flow through Paris?", "two rivers"),
       {"Rivers.ans:1: warning: question 1 (Rivers.qst line 1) asks \"how many rivers\", so a player may type the number "
        "in digits, and \"2.\" is judged a near miss and \"2 rivers.\" is judged a near miss: digits stand for \"two\" "
        "only when typed alone, and the answer \"two rivers\" has more words; store the number word alone (\"two\"), and "
        "ask so that the number alone is the natural reply, or ask for something other than a count"},
       0},
      {"the words counted, up to the first plural",
       FirstQuestion("How many main bridges span it?", "two"),
       {"Rivers.ans:1: warning: question 1 (Rivers.qst line 1) asks \"how many main bridges\", so a player may type the "
        "number in digits, and \"2 main bridges.\" is judged wrong: digits stand for \"two\" only when typed alone "
        "(\"2.\" and \"two main bridges.\" are right); ask so that the number alone is the natural reply, or ask for "
        "something other than a count"},
       0},
      {"nothing counted after \"how many\"", FirstQuestion("Paris has how many of them?", "two"), {}, 0},
      {"no number in the answer", FirstQuestion("How many rivers? Name the one of Paris.", "Seine"), {}, 0},
  });
}

}  // namespace
}  // namespace check_test
