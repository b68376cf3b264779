#include "bank/board_assembly.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "console/errors.h"
#include "bank/file_stem.h"
#include "tests/bank/bank_test_support.h"

namespace {

using bank_test::BankTest;
using bank_test::WriteCategory;

const std::string kF10("\0\x44", 2);

// Every run of the game: a catalogue, the question bank and board it fills.
class BoardAssemblyTest : public BankTest {
 protected:
  bank::Settings settings{60, "Y", "", "", "", "", "N", "cat.dat"};
  bank::Catalogue catalogue;
  std::unique_ptr<bank::QuestionBank> bank = std::make_unique<bank::QuestionBank>();
  bank::Board board;
  bool firstBoard = true;

  // Catalogue names, each with a file of `questions` questions whose texts
  // start with the name.
  void UseCategories(const std::vector<std::string>& names, int questions = 12) {
    catalogue.entries = names;
    for (const auto& name : names) WriteCategory(bank::FileStem(name), questions, name);
  }
  void Assemble() { bank::AssembleBoard(console, settings, catalogue, *bank, board, firstBoard); }
  void StartAt(double timeOfDaySeconds) {
    host.timeOfDaySeconds = timeOfDaySeconds;
    host.elapsedSeconds = 0;
  }
  std::vector<std::string> SortedNames() const {
    std::vector<std::string> names(board.categoryName.begin(), board.categoryName.end());
    std::sort(names.begin(), names.end());
    return names;
  }
  int BonusPick() const {
    int bonus = 0;
    for (int pick = 1; pick <= 12; ++pick)
      if (board.IsBonusPick(pick)) bonus = pick;
    return bonus;
  }
};

// Start times for runs that must hold whatever the clock says.
std::vector<double> Clocks(int count) {
  std::vector<double> clocks;
  for (int k = 0; k < count; ++k) clocks.push_back(8 * 3600.0 + k * 61.37);
  return clocks;
}

TEST(CategoryColumnTest, TheNameLengthSetsTheColumnOfEachCategory) {
  const struct {
    int length;
    int columnOfA;
  } cases[] = {{0, 7}, {3, 7}, {4, 7}, {5, 6}, {6, 6}, {7, 5}, {8, 5}, {9, 4}, {10, 4}, {11, 3}, {14, 3}, {40, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(bank::CategoryColumn(c.length, 0), c.columnOfA) << "length " << c.length;
    EXPECT_EQ(bank::CategoryColumn(c.length, 1), c.columnOfA + 12) << "length " << c.length;
    EXPECT_EQ(bank::CategoryColumn(c.length, 2), c.columnOfA + 24) << "length " << c.length;
  }
}

class DrawDistinctTest : public BankTest {};

TEST_F(DrawDistinctTest, DrawsDifferentNumbersInRange) {
  const struct {
    int count;
    int n;
  } cases[] = {{4, 4}, {4, 5}, {4, 150}, {3, 3}, {1, 1}, {0, 7}};
  for (const auto& c : cases) {
    for (double clock : Clocks(10)) {
      host.timeOfDaySeconds = clock;
      const auto numbers = bank::DrawDistinct(console, c.count, c.n);
      ASSERT_EQ(numbers.size(), static_cast<size_t>(c.count));
      EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size()) << c.count << " of " << c.n;
      for (int number : numbers) {
        EXPECT_GE(number, 1);
        EXPECT_LE(number, c.n);
      }
    }
  }
}

TEST_F(DrawDistinctTest, ARepeatWaitsForTheNextClockTick) {
  // Four of 1..4 come out different only about once in ten tries, so the
  // draw repeats; each repeat needs a new clock tick to give a new seed.
  bool repeated = false;
  for (double clock : Clocks(10)) {
    host.timeOfDaySeconds = clock;
    host.elapsedSeconds = 0;
    bank::DrawDistinct(console, 4, 4);
    if (host.elapsedSeconds > 0) repeated = true;
    EXPECT_LT(host.elapsedSeconds, 30.0) << "the draw should finish within a few hundred ticks";
  }
  EXPECT_TRUE(repeated);
}

TEST_F(DrawDistinctTest, TheSameClockGivesTheSameNumbers) {
  host.timeOfDaySeconds = 9 * 3600.0;
  const auto first = bank::DrawDistinct(console, 4, 30);
  console::FakeHost otherHost;
  console::Console other(otherHost);
  otherHost.timeOfDaySeconds = 9 * 3600.0;
  EXPECT_EQ(bank::DrawDistinct(other, 4, 30), first);
}

TEST_F(DrawDistinctTest, MoreNumbersThanTheRangeHoldsIsRefused) {
  EXPECT_THROW(bank::DrawDistinct(console, 4, 3), std::invalid_argument);
  EXPECT_THROW(bank::DrawDistinct(console, 1, 0), std::invalid_argument);
}

TEST_F(BoardAssemblyTest, ANewBoardIsDealtFromThreeDifferentCategories) {
  UseCategories({"History", "Movies", "Science", "Sports", "Music", "Art"}, 20);
  board.pickCell = {"a1", "b2", "c3"};
  board.pickWinner = {"Ann"};
  board.pickBonus = {"", "", "Bonus"};
  board.pickCount = 3;
  board.nextQuestion = {3, 5, 9};
  Assemble();
  EXPECT_FALSE(firstBoard);
  EXPECT_EQ(std::set<std::string>(board.categoryName.begin(), board.categoryName.end()).size(), 3u);
  EXPECT_EQ(board.nextQuestion, (std::array<int, 3>{0, 4, 8}));
  EXPECT_EQ(board.pickCount, 0);
  for (int pick = 0; pick < 12; ++pick) {
    EXPECT_EQ(board.pickCell[pick], "");
    EXPECT_EQ(board.pickWinner[pick], "");
  }
  EXPECT_EQ(std::count(board.pickBonus.begin(), board.pickBonus.end(), "Bonus"), 1);
  EXPECT_EQ(console.Screen().mode, console::ScreenMode::Graphics);
  EXPECT_EQ(console.QuitKey(), console::QuitKeyState::Armed);
  EXPECT_FALSE(console.FileOpen());
}

TEST_F(BoardAssemblyTest, EachCategoryGetsFourDifferentQuestionsWithTheirOwnAnswers) {
  UseCategories({"History", "Movies", "Science", "Sports"}, 30);
  for (double clock : Clocks(8)) {
    StartAt(clock);
    Assemble();
    for (int category = 0; category < 3; ++category) {
      std::set<std::string> questions;
      for (int k = 0; k < 4; ++k) {
        const int place = 4 * category + k;
        const std::string& line = board.questionLines[place][0];
        // "History 17" asks, "History answer 17" answers.
        const std::string& name = board.categoryName[category];
        ASSERT_EQ(line.rfind(name + " ", 0), 0u) << "place " << place + 1 << ": " << line;
        EXPECT_EQ(board.answers[place], name + " answer " + line.substr(name.size() + 1));
        EXPECT_EQ(board.questionLines[place][1], "");
        questions.insert(line);
      }
      EXPECT_EQ(questions.size(), 4u) << board.categoryName[category];
    }
  }
}

TEST_F(BoardAssemblyTest, ACatalogueOfThreeNamesAlwaysGivesThoseThree) {
  UseCategories({"History", "Movies", "Science"});
  std::set<std::vector<std::string>> orders;
  for (double clock : Clocks(20)) {
    StartAt(clock);
    firstBoard = true;
    Assemble();
    EXPECT_EQ(SortedNames(), (std::vector<std::string>{"History", "Movies", "Science"}));
    orders.insert({board.categoryName.begin(), board.categoryName.end()});
  }
  EXPECT_GT(orders.size(), 1u) << "the three names come in a random order";
}

TEST_F(BoardAssemblyTest, ACategoryOfExactlyFourQuestionsPutsAllFourOnTheBoard) {
  UseCategories({"History", "Movies", "Science"}, 4);
  std::set<std::vector<std::string>> orders;
  for (double clock : Clocks(12)) {
    StartAt(clock);
    Assemble();
    for (int category = 0; category < 3; ++category) {
      std::vector<std::string> lines;
      for (int k = 0; k < 4; ++k) lines.push_back(board.questionLines[4 * category + k][0]);
      if (category == 0) orders.insert(lines);
      std::sort(lines.begin(), lines.end());
      const std::string& name = board.categoryName[category];
      EXPECT_EQ(lines, (std::vector<std::string>{name + " 1", name + " 2", name + " 3", name + " 4"}));
    }
  }
  EXPECT_GT(orders.size(), 1u) << "the four questions come in a random order";
}

TEST_F(BoardAssemblyTest, EachNameStartsAtTheColumnThatCentresIt) {
  const std::map<std::string, int> columnOfA{
      {"Arts", 7}, {"Music", 6}, {"Literature", 4}, {"Mathematics", 3}, {"Natural World!", 3}};
  std::vector<std::string> names;
  for (const auto& [name, column] : columnOfA) names.push_back(name);
  UseCategories(names);
  std::set<std::pair<std::string, int>> seen;
  for (double clock : Clocks(30)) {
    StartAt(clock);
    Assemble();
    for (int category = 0; category < 3; ++category) {
      const std::string& name = board.categoryName[category];
      EXPECT_EQ(board.categoryColumn[category], columnOfA.at(name) + 12 * category) << name;
      seen.insert({name, category});
    }
  }
  EXPECT_GE(seen.size(), 10u) << "names should have been seen in several columns";
}

TEST_F(BoardAssemblyTest, TheBonusPickIsDrawnFirstAndEveryDrawReseedsFromTheClock) {
  // On one clock tick every reseed gives the same seed, so the first number
  // of each draw is the same: with twelve names of twelve questions each the
  // bonus pick, the entry of category A and the first question of every
  // category all come out as the same number.
  std::vector<std::string> names;
  for (int n = 1; n <= 12; ++n) names.push_back("Name " + std::to_string(n));
  UseCategories(names, 12);
  int runsWithoutRepeat = 0;
  for (double clock : Clocks(60)) {
    StartAt(clock);
    firstBoard = true;
    Assemble();
    const int b = BonusPick();
    // A repeated category draw repeats the bonus pick too.
    EXPECT_EQ(board.categoryName[0], "Name " + std::to_string(b));
    if (host.elapsedSeconds > 0) continue;  // some draw was repeated on a later tick
    ++runsWithoutRepeat;
    for (int category = 0; category < 3; ++category)
      EXPECT_EQ(board.questionLines[4 * category][0], board.categoryName[category] + " " + std::to_string(b));
  }
  EXPECT_GT(runsWithoutRepeat, 0);
}

TEST_F(BoardAssemblyTest, TheSameClockAndFilesGiveTheSameBoard) {
  UseCategories({"History", "Movies", "Science", "Sports", "Music"}, 25);
  StartAt(10 * 3600.0);
  Assemble();
  const bank::Board first = board;

  console::FakeHost otherHost;
  console::Console other(otherHost);
  otherHost.timeOfDaySeconds = 10 * 3600.0;
  auto otherBank = std::make_unique<bank::QuestionBank>();
  bank::Board otherBoard;
  bool otherFirst = true;
  bank::AssembleBoard(other, settings, catalogue, *otherBank, otherBoard, otherFirst);
  EXPECT_EQ(otherBoard.categoryName, first.categoryName);
  EXPECT_EQ(otherBoard.questionLines, first.questionLines);
  EXPECT_EQ(otherBoard.answers, first.answers);
  EXPECT_EQ(otherBoard.pickBonus, first.pickBonus);
  EXPECT_EQ(otherHost.elapsedSeconds, host.elapsedSeconds);
}

TEST_F(BoardAssemblyTest, WithNTheNextBoardKeepsTheCategoriesAndLoadsNoFiles) {
  settings.newBoardNewCategories = "N";
  UseCategories({"History", "Movies", "Science", "Sports", "Music"}, 30);
  StartAt(10 * 3600.0);
  Assemble();  // the first board after a start always draws
  const bank::Board first = board;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(entry.path());

  bool questionsChanged = false;
  for (double clock : Clocks(5)) {
    StartAt(clock);
    Assemble();
    EXPECT_EQ(board.categoryName, first.categoryName);
    EXPECT_EQ(board.categoryColumn, first.categoryColumn);
    EXPECT_EQ(std::count(board.pickBonus.begin(), board.pickBonus.end(), "Bonus"), 1);
    if (board.questionLines != first.questionLines) questionsChanged = true;
    for (int place = 0; place < 12; ++place)
      EXPECT_EQ(board.questionLines[place][0].rfind(board.categoryName[place / 4], 0), 0u);
  }
  EXPECT_TRUE(questionsChanged) << "the questions are dealt afresh from the bank in memory";

  // After a start or restart the first board draws and loads again.
  firstBoard = true;
  EXPECT_THROW(Assemble(), console::FileError);
}

TEST_F(BoardAssemblyTest, AnyOtherSettingDrawsAndLoadsNewCategories) {
  for (const char* setting : {"n", "Y", "", "No", " N"}) {
    settings.newBoardNewCategories = setting;
    UseCategories({"History", "Movies", "Science"});
    firstBoard = true;
    Assemble();
    EXPECT_FALSE(firstBoard);
    std::filesystem::remove("History.qst");
    try {
      Assemble();
      ADD_FAILURE() << "setting \"" << setting << "\" must load the files again";
    } catch (const console::FileError& error) {
      EXPECT_STREQ(error.what(), "File not found");
    }
    console.AbandonFile();
  }
}

TEST_F(BoardAssemblyTest, TheKeptBankIsCheckedAgain) {
  settings.newBoardNewCategories = "N";
  UseCategories({"History", "Movies", "Science"});
  Assemble();
  bank->answerCount[1] = 3;  // as if the bank had lost answers
  EXPECT_THROW(Assemble(), console::RunEnd);
}

TEST_F(BoardAssemblyTest, ACatalogueOfFewerThanThreeNamesEndsTheRun) {
  UseCategories({"History", "Movies"});
  try {
    Assemble();
    FAIL() << "two names must end the run";
  } catch (const console::RunEnd& end) {
    EXPECT_EQ(end.exitStatus, 1);
  }
  EXPECT_EQ(bank_test::ScreenLines(console.Screen()),
            (std::vector<std::string>{"Catalogue cat.dat is too small!!", "Check the file(s) listed!!!"}));
}

TEST_F(BoardAssemblyTest, AShortQuestionFileEndsTheRunBeforeTheDeal) {
  catalogue.entries = {"History", "Quiz A", "Movies"};
  WriteCategory("History", 10);
  WriteCategory("Quiz_z_A", 3);
  WriteCategory("Movies", 10);
  EXPECT_THROW(Assemble(), console::RunEnd);
  const auto lines = bank_test::ScreenLines(console.Screen());
  EXPECT_EQ(lines, (std::vector<std::string>{"Question file Quiz A is too small!!", "Check the file(s) listed!!!"}));
  EXPECT_EQ(board.questionLines[0][0], "") << "nothing is dealt";
}

TEST_F(BoardAssemblyTest, AQuitKeyPressedWhileHeldActsWhenTheAssemblyArmsIt) {
  UseCategories({"History", "Movies", "Science"});
  console.ArmQuitKey();
  console.HoldQuitKey();
  host.Type({kF10});
  EXPECT_EQ(console.ReadKey(), "");
  EXPECT_THROW(Assemble(), console::QuitRequest);
  EXPECT_EQ(board.categoryName[0], "") << "the quit comes at the first step, before any draw";
}

}  // namespace
