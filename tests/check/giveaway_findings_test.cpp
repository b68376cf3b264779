// Questions that give an answer away, and questions asked twice.

#include "tests/check/check_test_support.h"

namespace check_test {
namespace {

// The category Rivers with these questions and answers.
std::vector<FileChange> Rivers(const std::vector<std::string>& questions, const std::vector<std::string>& answers) {
  return {Write("Rivers.qst", Lines(questions)), Write("Rivers.ans", Lines(answers))};
}

const std::vector<std::string> kAnswers = {"1,\"Seine\"", "2,\"The Nile\"", "3,\"Danube\"", "4,\"Thames\""};

TEST(GiveawayFindingsTest, TheQuestionHoldsItsOwnAnswer) {
  ExpectFindings({
      {"the answer as written",
       Rivers({"1,\"Which river, the Seine, flows\"", "1,\"through Paris?\"", "2,\"Which is the longest river\"",
               "2,\"of Africa?\"", "3,\"On which river does Vienna stand?\"", "4,\"Which river flows through London?\""},
              kAnswers),
       {"Rivers.qst:1: warning: the question holds every word of its own answer \"Seine\" (Rivers.ans line 1), so a "
        "player can read the answer off the question; reword the question so that it does not name the answer"},
       0},
      // The game drops "the" and a final "s", and ignores case; a player
      // reads "Nile" in "NILE'S" on another line of the question.
      {"the answer's words as the game compares them",
       Rivers({"1,\"Which river flows through Paris?\"", "2,\"Which is the longest river\"", "2,\"of Africa: the NILE'S?\"",
               "3,\"On which river does Vienna stand?\"", "4,\"Which river flows through London?\""},
              kAnswers),
       {"Rivers.qst:2: warning: the question holds every word of its own answer \"The Nile\" (Rivers.ans line 2), so a "
        "player can read the answer off the question; reword the question so that it does not name the answer"},
       0},
      {"a part of a hyphened word",
       Rivers({"1,\"Which river flows through Paris?\"", "2,\"Which is the longest river\"", "2,\"of Africa?\"",
               "3,\"Which river flows past Danube-side\"", "3,\"Vienna?\"", "4,\"Which river flows through London?\""},
              kAnswers),
       {"Rivers.qst:4: warning: the question holds every word of its own answer \"Danube\" (Rivers.ans line 3), so a "
        "player can read the answer off the question; reword the question so that it does not name the answer"},
       0},
      {"only some of the answer's words, or only inside a longer word",
       Rivers({"1,\"Which river flows through Paris?\"", "2,\"Which is the longest river\"", "2,\"of Africa?\"",
               "3,\"On which river does Vienna stand?\"", "4,\"Which river flows through London?\""},
              {"1,\"River Seine\"", "2,\"The Nile\"", "3,\"Danube\"", "4,\"Lon\""}),
       {}, 0},
  });
}

TEST(GiveawayFindingsTest, TheQuestionOffersItsAnswerAsAChoice) {
  ExpectFindings({
      {"two choices",
       Rivers({"1,\"Which river flows through Paris,\"", "1,\"the Seine or the Rhine?\"", "2,\"Which is the longest river\"",
               "2,\"of Africa?\"", "3,\"On which river does Vienna stand?\"", "4,\"Which river flows through London?\""},
              kAnswers),
       {"Rivers.qst:1: warning: the question offers choices with \"or\", and its answer \"Seine\" (Rivers.ans line 1) is "
        "one of them, so a player who types every choice (\"seine or rhine.\") is judged right, since extra typed words "
        "do no harm; ask without offering choices"},
       0},
      {"a list of choices",
       Rivers({"1,\"Which river flows through Paris?\"", "2,\"Which is the longest river\"", "2,\"of Africa?\"",
               "3,\"Which flows through Vienna:\"", "3,\"Danube, Rhine or Elbe?\"", "4,\"Which river flows through London?\""},
              kAnswers),
       {"Rivers.qst:4: warning: the question offers choices with \"or\", and its answer \"Danube\" (Rivers.ans line 3) is "
        "one of them, so a player who types every choice (\"danube rhine or elbe.\") is judged right, since extra typed "
        "words do no harm; ask without offering choices"},
       0},
      {"choices of two words",
       Rivers({"1,\"Which river flows through Paris?\"", "2,\"Which is the longest, the White\"",
               "2,\"Nile or the Blue Nile?\"", "3,\"On which river does Vienna stand?\"",
               "4,\"Which river flows through London?\""},
              {"1,\"Seine\"", "2,\"White Nile\"", "3,\"Danube\"", "4,\"Thames\""}),
       {"Rivers.qst:2: warning: the question offers choices with \"or\", and its answer \"White Nile\" (Rivers.ans line 2) "
        "is one of them, so a player who types every choice (\"white nile or blue nile.\") is judged right, since extra "
        "typed words do no harm; ask without offering choices"},
       0},
      {"an \"or\" away from the answer",
       Rivers({"1,\"Which river flows through Paris?\"", "2,\"Which is the longest river\"", "2,\"of Africa?\"",
               "3,\"Vienna or Linz: on which river,\"", "3,\"the Danube, do both stand?\"",
               "4,\"Which river flows through London?\""},
              kAnswers),
       {"Rivers.qst:4: warning: the question holds every word of its own answer \"Danube\" (Rivers.ans line 3), so a "
        "player can read the answer off the question; reword the question so that it does not name the answer"},
       0},
  });
}

TEST(GiveawayFindingsTest, LongListsOfChoicesAreJudgedOnTheWordsTheGameReads) {
  // A list of so many choices, the answer last but one: a player who types
  // them all is right only while the answer is among the first 15 typed
  // words, as the game compares no more.
  auto question = [](int count) {
    std::string items;
    for (int k = 1; k <= count; ++k) items += "w" + std::to_string(k) + ", ";
    return "Which: " + items + "Seine, Loire or Rhine?";
  };
  auto typed = [](int count) {
    std::string items;
    for (int k = 1; k <= count; ++k) items += "w" + std::to_string(k) + " ";
    return items + "seine loire or rhine.";
  };
  auto rivers = [](const std::string& first) {
    return Rivers({"1,\"" + first + "\"", "2,\"Which is the longest river\"", "2,\"of Africa?\"",
                   "3,\"On which river does Vienna stand?\"", "4,\"Which river flows through London?\""},
                  kAnswers);
  };
  auto longLine = [](const std::string& line) {
    return "Rivers.qst:1: warning: the line \"" + line.substr(0, 40) + "\"... has " + std::to_string(line.size()) +
           " characters, and the screen has 40 columns, so it runs on to the next row; break it into shorter lines (a "
           "question has up to 3)";
  };
  const std::string holds =
      "Rivers.qst:1: warning: the question holds every word of its own answer \"Seine\" (Rivers.ans line 1), so a "
      "player can read the answer off the question; reword the question so that it does not name the answer";
  auto offers = [](const std::string& reply) {
    return "Rivers.qst:1: warning: the question offers choices with \"or\", and its answer \"Seine\" (Rivers.ans line "
           "1) is one of them, so a player who types every choice (\"" + reply + "\") is judged right, since extra typed "
           "words do no harm; ask without offering choices";
  };
  // Some 140,000 words, a comma after each "or": every "or" looks back over
  // the whole list, and only the last one offers the answer.
  std::string endless = "Which: ";
  for (int k = 0; k < 70000; ++k) endless += "w, or, ";
  endless += "Seine?";
  ExpectFindings({
      {"the answer the 14th typed word", rivers(question(13)), {longLine(question(13)), offers(typed(13))}, 0},
      {"the answer the 16th typed word", rivers(question(15)), {longLine(question(15)), holds}, 0},
      {"an endless list", rivers(endless), {longLine(endless), offers("w or seine.")}, 0},
  });
}

TEST(GiveawayFindingsTest, TheQuestionNamesAnotherAnswerOfItsCategory) {
  ExpectFindings({
      {"another question's answer",
       Rivers({"1,\"Which river flows through Paris?\"", "2,\"Which is the longest river\"", "2,\"of Africa?\"",
               "3,\"On which river does Vienna stand?\"", "4,\"Which river flows through London,\"",
               "4,\"as the Danube flows through Vienna?\""},
              kAnswers),
       {"Rivers.qst:5: warning: the question names \"Danube\", the answer to question 3 (line 4), and the two can stand "
        "on one board, so a player asked question 3 may have read its answer here; reword one of them"},
       0},
      // Single characters, numbers in words and small words stand in many
      // questions without telling anything.
      {"answers that give nothing away",
       Rivers({"1,\"What is one plus one?\"", "2,\"Which letter comes after W?\"",
               "3,\"Which small word is the opposite of off?\"", "4,\"Which two letters stand on either\"",
               "4,\"side of X in the alphabet?\""},
              {"1,\"Two\"", "2,\"X\"", "3,\"On\"", "4,\"W and Y\""}),
       {}, 0},
      {"the same answer is the question's own give-away",
       Rivers({"1,\"Which river flows through Paris?\"", "2,\"Which is the longest river\"", "2,\"of Africa?\"",
               "3,\"Which river flows through Vienna?\"", "4,\"The Danube flows through Vienna;\"",
               "4,\"through which city too?\""},
              {"1,\"Seine\"", "2,\"The Nile\"", "3,\"Danube\"", "4,\"Danube\""}),
       {"Rivers.qst:5: warning: the question holds every word of its own answer \"Danube\" (Rivers.ans line 4), so a "
        "player can read the answer off the question; reword the question so that it does not name the answer"},
       0},
      {"answers of other categories", {CatalogueWith({"Cities"}),
        Write("Cities.qst", Lines({"1,\"Which city stands on the Seine?\"", "2,\"Which city stands on the Thames?\"",
                                   "3,\"Which city stands on the Danube?\"", "4,\"Which city stands on the Nile?\""})),
        Write("Cities.ans", Lines({"1,\"Paris\"", "2,\"London\"", "3,\"Vienna\"", "4,\"Cairo\""}))},
       {}, 0},
  });
}

TEST(GiveawayFindingsTest, TheSameQuestionTwice) {
  ExpectFindings({
      {"in one category",
       Rivers({"1,\"Which river flows through Paris?\"", "2,\"Which is the longest river\"", "2,\"of Africa?\"",
               "3,\"On which river does Vienna stand?\"", "4,\"Which river flows through Paris?\""},
              kAnswers),
       {"Rivers.qst:5: warning: this question is asked already as question 1 (line 1), and the game may deal both onto "
        "one board, so a player may be asked it twice; remove one or ask something else"},
       0},
      {"in two categories, in other letter case and lines",
       Rivers({"1,\"Which river flows through Paris?\"", "2,\"Which is the longest river\"", "2,\"of Africa?\"",
               "3,\"On which river does Vienna stand?\"", "4,\"WHICH planet is nearest\"", "4,\"the Sun ?\""},
              kAnswers),
       {"Planets.qst:1: warning: this question is asked already as question 4 of Rivers.qst (line 5), and the two "
        "categories can share a board, so a player may be asked it twice; remove one or ask something else"},
       0},
  });
}

}  // namespace
}  // namespace check_test
