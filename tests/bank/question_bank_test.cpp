#include "bank/question_bank.h"

#include <gtest/gtest.h>

#include <memory>

#include "console/errors.h"
#include "tests/bank/bank_test_support.h"

namespace {

using bank_test::BankTest;
using bank_test::Records;
using bank_test::RecordsText;
using bank_test::WriteCategory;
using bank_test::WriteFile;

using Lines = std::array<std::string, 3>;

class QuestionBankTest : public BankTest {
 protected:
  bank::Board board;
  std::unique_ptr<bank::QuestionBank> bank = std::make_unique<bank::QuestionBank>();

  QuestionBankTest() { board.categoryName = {"Alpha", "Beta", "Gamma"}; }

  // Categories 2 and 3 with plenty of questions, category 1 as given.
  void WriteFirstCategory(const Records& questions, const Records& answers) {
    WriteFile("Alpha.qst", RecordsText(questions));
    WriteFile("Alpha.ans", RecordsText(answers));
    WriteCategory("Beta", 10, "Beta");
    WriteCategory("Gamma", 10, "Gamma");
  }
  void Load() { bank::LoadQuestionBank(console, board, *bank); }
  const Lines& Question(int category, int place) const { return bank->bankLines[category][place - 1]; }
  const std::string& Answer(int category, int place) const { return bank->bankAnswers[category][place - 1]; }
};

TEST_F(QuestionBankTest, EqualConsecutiveNumbersAreTheLinesOfOneQuestion) {
  const struct {
    const char* label;
    Records questions;
    std::vector<Lines> expected;
  } cases[] = {
      {"numbered 1,1,2,3,3,3,4",
       {{1, "a1"}, {1, "a2"}, {2, "b1"}, {3, "c1"}, {3, "c2"}, {3, "c3"}, {4, "d1"}},
       {{"a1", "a2", ""}, {"b1", "", ""}, {"c1", "c2", "c3"}, {"d1", "", ""}}},
      {"numbered 5,5,9,2", {{5, "a1"}, {5, "a2"}, {9, "b1"}, {2, "c1"}}, {{"a1", "a2", ""}, {"b1", "", ""}, {"c1", "", ""}}},
      {"a repeat further down starts a question", {{1, "a"}, {2, "b"}, {1, "c"}}, {{"a", "", ""}, {"b", "", ""}, {"c", "", ""}}},
      {"a file starting with 0", {{0, "a"}, {0, "a2"}, {1, "b"}}, {{"a", "a2", ""}, {"b", "", ""}}},
      {"lines past the third are ignored",
       {{1, "a1"}, {1, "a2"}, {1, "a3"}, {1, "a4"}, {1, "a5"}, {2, "b1"}},
       {{"a1", "a2", "a3"}, {"b1", "", ""}}},
  };
  for (const auto& c : cases) {
    Records answers;
    for (size_t k = 1; k <= c.expected.size(); ++k) answers.push_back({static_cast<int>(k), "ans"});
    WriteFirstCategory(c.questions, answers);
    Load();
    ASSERT_EQ(bank->bankCount[0], static_cast<int>(c.expected.size())) << c.label;
    for (size_t k = 0; k < c.expected.size(); ++k)
      EXPECT_EQ(Question(0, static_cast<int>(k) + 1), c.expected[k]) << c.label << ", question " << k + 1;
  }
}

TEST_F(QuestionBankTest, EachFileStartsItsOwnFirstQuestion) {
  WriteFile("Alpha.qst", RecordsText({{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}}));
  WriteFile("Beta.qst", RecordsText({{4, "e"}, {5, "f"}, {6, "g"}, {7, "h"}}));
  WriteFile("Alpha.ans", RecordsText({{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}}));
  WriteFile("Beta.ans", RecordsText({{4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}}));
  WriteCategory("Gamma", 4);
  Load();
  EXPECT_EQ(bank->bankCount[0], 4);
  EXPECT_EQ(bank->bankCount[1], 4);
  EXPECT_EQ(Question(1, 1), (Lines{"e", "", ""}));
  EXPECT_EQ(Question(0, 4), (Lines{"d", "", ""}));
}

TEST_F(QuestionBankTest, AnswersPairWithQuestionsByPosition) {
  const Records questions{{1, "q1"}, {1, "q1 more"}, {2, "q2"}, {3, "q3"}, {4, "q4"}};
  const struct {
    const char* label;
    Records answers;
    std::vector<std::string> expected;
  } cases[] = {
      {"in order", {{1, "one"}, {2, "two"}, {3, "three"}, {4, "four"}}, {"one", "two", "three", "four"}},
      {"numbered 3,1,2,4", {{3, "three"}, {1, "one"}, {2, "two"}, {4, "four"}}, {"three", "one", "two", "four"}},
      {"two records for the first question",
       {{1, "one"}, {1, "one again"}, {2, "two"}, {3, "three"}, {4, "four"}},
       {"one", "one again", "two", "three"}},
  };
  for (const auto& c : cases) {
    WriteFirstCategory(questions, c.answers);
    Load();
    for (size_t k = 0; k < c.expected.size(); ++k)
      EXPECT_EQ(Answer(0, static_cast<int>(k) + 1), c.expected[k]) << c.label << ", question " << k + 1;
  }
}

TEST_F(QuestionBankTest, Place150TakesEveryQuestionPastThe150th) {
  Records questions, answers;
  for (int n = 1; n <= 160; ++n) {
    questions.push_back({n, "Question " + std::to_string(n)});
    if (n == 159) {  // a three-line question whose place the 160th takes over
      questions.push_back({n, "second line"});
      questions.push_back({n, "third line"});
    }
    answers.push_back({n, "Answer " + std::to_string(n)});
  }
  WriteFirstCategory(questions, answers);
  Load();
  EXPECT_EQ(bank->bankCount[0], 150);
  EXPECT_EQ(bank->answerCount[0], 150);
  EXPECT_EQ(Question(0, 149), (Lines{"Question 149", "", ""}));
  EXPECT_EQ(Answer(0, 149), "Answer 149");
  // The 160th question holds place 150 alone: no line of the 159th stays behind.
  EXPECT_EQ(Question(0, 150), (Lines{"Question 160", "", ""}));
  EXPECT_EQ(Answer(0, 150), "Answer 160");
}

TEST_F(QuestionBankTest, AQuestionTakesNoLinesOfTheQuestionItsPlaceHeldBefore) {
  WriteFirstCategory({{1, "a1"}, {1, "a2"}, {1, "a3"}, {2, "b"}, {3, "c"}, {4, "d"}}, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}});
  Load();
  WriteFirstCategory({{1, "new"}, {2, "b"}, {3, "c"}, {4, "d"}}, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}});
  Load();
  EXPECT_EQ(Question(0, 1), (Lines{"new", "", ""}));
}

TEST_F(QuestionBankTest, QuestionsWithoutAnAnswerOfTheirOwnAreNotUsable) {
  Records questions, answers;
  for (int n = 1; n <= 8; ++n) questions.push_back({n, "q"});
  for (int n = 1; n <= 5; ++n) answers.push_back({n, "a"});
  WriteFirstCategory(questions, answers);
  Load();
  EXPECT_EQ(bank->bankCount[0], 8);
  EXPECT_EQ(bank->answerCount[0], 5);
  EXPECT_EQ(bank->UsableCount(0), 5);
  EXPECT_EQ(bank->UsableCount(1), 10);
}

TEST_F(QuestionBankTest, FilesAreReadEvenWithoutALastLineEnd) {
  WriteFile("Alpha.qst", "1,\"a\"\r\n2,\"b\"\r\n3,\"c\"\r\n4,\"d\"");
  WriteFile("Alpha.ans", "1,\"w\"\r\n2,\"x\"\r\n3,\"y\"\r\n4,\"z\"");
  WriteCategory("Beta", 4);
  WriteCategory("Gamma", 4);
  Load();
  EXPECT_EQ(bank->bankCount[0], 4);
  EXPECT_EQ(Question(0, 4), (Lines{"d", "", ""}));
  EXPECT_EQ(Answer(0, 4), "z");
}

TEST_F(QuestionBankTest, TheFilesOfTheStemAreRead) {
  board.categoryName = {"Science Fiction", "World's Best", "US Gov"};
  WriteCategory("Science_", 5, "SF");
  WriteCategory("World-s_", 6, "WB");
  WriteCategory("US_S_Gov", 7, "US");
  Load();
  EXPECT_EQ(bank->bankCount, (std::array<int, 3>{5, 6, 7}));
  EXPECT_EQ(Question(2, 7)[0], "US 7");
  EXPECT_EQ(Answer(1, 6), "WB answer 6");
}

TEST_F(QuestionBankTest, TheQuitKeyIsHeldAndNoFileIsLeftOpen) {
  WriteCategory("Alpha", 4);
  WriteCategory("Beta", 4);
  WriteCategory("Gamma", 4);
  console.ArmQuitKey();
  Load();
  EXPECT_EQ(console.QuitKey(), console::QuitKeyState::Held);
  EXPECT_FALSE(console.FileOpen());
}

TEST_F(QuestionBankTest, FileFailuresEndWithTheConsoleErrorTexts) {
  const struct {
    const char* label;
    std::string questions;
    std::string answers;  // "-" for a missing file
    const char* error;
  } cases[] = {
      {"missing answer file", RecordsText({{1, "a"}}), "-", "File not found"},
      {"empty question file", "", RecordsText({{1, "a"}}), "Input past end of file"},
      {"a last record without its text", "1,\"a\"\r\n2\r\n", RecordsText({{1, "a"}}), "Input past end of file"},
      {"empty answer file", RecordsText({{1, "a"}}), "", "Input past end of file"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("Alpha.ans");
    WriteCategory("Beta", 4);
    WriteCategory("Gamma", 4);
    WriteFile("Alpha.qst", c.questions);
    if (std::string(c.answers) != "-") WriteFile("Alpha.ans", c.answers);
    try {
      Load();
      ADD_FAILURE() << c.label << " must fail";
    } catch (const console::FileError& error) {
      EXPECT_STREQ(error.what(), c.error) << c.label;
    }
    console.AbandonFile();
  }
  std::filesystem::remove("Gamma.qst");
  EXPECT_THROW(Load(), console::FileError) << "a missing question file of the third category";
}

TEST_F(QuestionBankTest, ANameWhoseFilesWouldLieOutsideTheFolderIsRefused) {
  std::filesystem::create_directory("play");
  std::filesystem::current_path("play");
  WriteCategory("../outs", 4);  // files the first name below would reach in the folder above
  WriteCategory("Beta", 4);
  WriteCategory("Gamma", 4);
  for (const char* name : {"../outs", "/tmp/x", "a/b"}) {
    board.categoryName = {name, "Beta", "Gamma"};
    try {
      Load();
      ADD_FAILURE() << "\"" << name << "\" must be refused";
    } catch (const console::FileError& error) {
      EXPECT_STREQ(error.what(), "Bad file name") << name;
    }
    console.AbandonFile();
  }
  std::filesystem::current_path("..");
}

class QuestionCountTest : public QuestionBankTest {
 protected:
  // Ends the run when a count is short; returns the lines on the screen.
  std::vector<std::string> Check(std::array<int, 3> counts, bool expectEnd) {
    bank->bankCount = counts;
    bank->answerCount = counts;
    try {
      bank::CheckQuestionCounts(console, board, *bank);
      EXPECT_FALSE(expectEnd) << "a short count must end the run";
    } catch (const console::RunEnd& end) {
      EXPECT_TRUE(expectEnd) << "no count is short";
      EXPECT_EQ(end.exitStatus, 1);
    }
    return bank_test::ScreenLines(console.Screen());
  }
};

TEST_F(QuestionCountTest, OneShortFileIsListedAndTheRunEnds) {
  board.categoryName = {"History", "Quiz A", "Movies"};
  EXPECT_EQ(Check({30, 3, 4}, true),
            (std::vector<std::string>{"Question file Quiz A is too small!!", "Check the file(s) listed!!!"}));
}

TEST_F(QuestionCountTest, EveryShortFileIsListedInCategoryOrder) {
  board.categoryName = {"Zebras", "History", "Apes"};
  EXPECT_EQ(Check({0, 30, 1}, true),
            (std::vector<std::string>{"Question file Zebras is too small!!", "Question file Apes is too small!!",
                                      "Check the file(s) listed!!!"}));
}

TEST_F(QuestionCountTest, FourQuestionsEachAreEnough) {
  EXPECT_TRUE(Check({4, 4, 150}, false).empty());
}

TEST_F(QuestionCountTest, QuestionsWithoutAnswersAreCountedOut) {
  board.categoryName = {"History", "Quiz A", "Movies"};
  bank->bankCount = {10, 10, 10};
  bank->answerCount = {10, 3, 10};
  EXPECT_THROW(bank::CheckQuestionCounts(console, board, *bank), console::RunEnd);
  EXPECT_EQ(bank_test::ScreenLines(console.Screen()),
            (std::vector<std::string>{"Question file Quiz A is too small!!", "Check the file(s) listed!!!"}));
}

TEST_F(QuestionCountTest, TheMessagesFollowWhatIsOnTheScreen) {
  console.PrintText("Loading Questions Please stand by...", console::End::Newline);
  board.categoryName = {"History", "Quiz A", "Movies"};
  EXPECT_EQ(Check({30, 3, 30}, true),
            (std::vector<std::string>{"Loading Questions Please stand by...", "Question file Quiz A is too small!!",
                                      "Check the file(s) listed!!!"}));
}

}  // namespace
