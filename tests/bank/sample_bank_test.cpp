// The question bank the game ships with: every category must load, be large
// enough, fit the screen and be answerable by typing its own answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

#include "bank/catalogue.h"
#include "bank/file_stem.h"
#include "bank/question_bank.h"
#include "bank/settings.h"
#include "game/answer_matching.h"
#include "tests/bank/bank_test_support.h"

namespace {

// Inclusive lower bound on the questions one column must hold after loading; the upper bound
// checked beside it is bank::kMaxQuestions.
constexpr int kMinimumQuestions = 24;
// Applied to each stored question line and to each stored answer, and counted in bytes, as size()
// does.
constexpr size_t kMaxLineLength = 40;

// One question or answer record as it stands in the file.
struct RawRecord {
  // Compared for exact equality, between neighbouring question records and between a question and
  // its answer, so both files must give the same value.
  float number = 0;
  std::string text;
};

class SampleBankTest : public bank_test::BankTest {
 protected:
  bank::Settings settings;
  bank::Catalogue catalogue;

  // Copies the shipped data into the test's own folder and loads from there. The settings must be
  // loaded before the catalogue, because LoadCatalogue takes them as input. A failed ASSERT here
  // keeps the test body from running on an empty catalogue.
  void SetUp() override {
    const std::filesystem::path data = std::filesystem::path(QUIZZARDLY_SOURCE_DIR) / "data";
    ASSERT_TRUE(std::filesystem::is_directory(data));
    for (const auto& entry : std::filesystem::directory_iterator(data))
      std::filesystem::copy(entry.path(), folder.Path() / entry.path().filename());
    bank::LoadSettings(console, settings);
    bank::LoadCatalogue(console, settings, catalogue);
  }

  // Reads number and text pairs until the end of the file without joining them, so a question of
  // two lines comes back as two records with the same number. The file is closed before returning,
  // since callers read a second file through the same console.
  std::vector<RawRecord> ReadRecords(const std::string& fileName) {
    std::vector<RawRecord> records;
    console.OpenRead(fileName);
    while (!console.AtEnd()) {
      RawRecord record;
      record.number = console.ReadNumber();
      record.text = console.ReadText();
      records.push_back(record);
    }
    console.CloseFile();
    return records;
  }

  // Loads one category into all three columns of a board.
  std::unique_ptr<bank::QuestionBank> LoadCategory(const std::string& name) {
    // With the same name in all three columns, the tests need to look at column 0 only.
    bank::Board board;
    board.categoryName = {name, name, name};
    auto bank = std::make_unique<bank::QuestionBank>();
    bank::LoadQuestionBank(console, board, *bank);
    return bank;
  }
};

// These values mirror the shipped setup.dat, so a deliberate change to that file has to be made
// here as well.
TEST_F(SampleBankTest, SettingsAreThoseTheGameShipsWith) {
  EXPECT_EQ(settings.timerSeconds, 60);
  EXPECT_EQ(settings.newBoardNewCategories, "Y");
  EXPECT_EQ(settings.loadMusic, "Y");
  EXPECT_EQ(settings.catalogueFile, "cat.dat");
}

TEST_F(SampleBankTest, TheCatalogueNamesFitTheBoardAndTheFileRules) {
  ASSERT_GE(catalogue.entryCount(), 16);
  // Maps each file stem to the first catalogue name that produced it, which lets a clash report
  // both names.
  std::map<std::string, std::string> nameOfStem;
  bool withBlank = false, withApostrophe = false;
  for (const std::string& name : catalogue.entries) {
    EXPECT_FALSE(name.empty());
    EXPECT_LE(name.size(), 11u) << name << ": longer names run into the next column of the board";
    EXPECT_EQ(name.find_first_of(".?,\""), std::string::npos) << name;
    // A name that Trim changes has blanks at one of its ends.
    EXPECT_EQ(name, console::Trim(name)) << "\"" << name << "\"";
    withBlank = withBlank || name.find(' ') != std::string::npos;
    withApostrophe = withApostrophe || name.find('\'') != std::string::npos;
    const std::string stem = bank::FileStem(name);
    // emplace inserts nothing when the stem is already present and returns false in second. The
    // earlier name then stays in the map, and the message prints it beside the new one.
    EXPECT_TRUE(nameOfStem.emplace(stem, name).second)
        << name << " and " << nameOfStem[stem] << " would share the files of " << stem;
  }
  // The catalogue must keep at least one name with a blank and one with an apostrophe, so that the
  // tests looping over it also take such names through the stem and file name rules.
  EXPECT_TRUE(withBlank);
  EXPECT_TRUE(withApostrophe);
}

TEST_F(SampleBankTest, EveryCategoryLoadsWithEnoughQuestionsThatFitTheScreen) {
  for (const std::string& name : catalogue.entries) {
    SCOPED_TRACE(name);
    const auto bank = LoadCategory(name);
    EXPECT_GE(bank->bankCount[0], kMinimumQuestions);
    EXPECT_LE(bank->bankCount[0], bank::kMaxQuestions);
    EXPECT_EQ(bank->answerCount[0], bank->bankCount[0]) << "one answer for every question";
    for (int place = 0; place < bank->bankCount[0]; ++place) {
      const auto& lines = bank->bankLines[0][static_cast<size_t>(place)];
      // Only the first line must hold text; the later lines of a short question may be empty, and
      // they are checked for length alone.
      EXPECT_FALSE(lines[0].empty()) << "question " << place + 1;
      for (const std::string& line : lines)
        EXPECT_LE(line.size(), kMaxLineLength) << "question " << place + 1 << ": " << line;
      const std::string& answer = bank->bankAnswers[0][static_cast<size_t>(place)];
      // Trimmed first, so an answer made of blanks counts as empty too.
      EXPECT_FALSE(console::Trim(answer).empty()) << "question " << place + 1;
      EXPECT_LE(answer.size(), kMaxLineLength) << "answer " << place + 1 << ": " << answer;
    }
  }
}

TEST_F(SampleBankTest, TheAnswerFilePairsWithTheQuestionFile) {
  for (const std::string& name : catalogue.entries) {
    SCOPED_TRACE(name);
    const auto questions = ReadRecords(bank::QuestionFileName(name));
    const auto answers = ReadRecords(bank::AnswerFileName(name));
    // The numbers of the questions, each once, in file order; no question
    // has more lines than the screen shows.
    std::vector<float> questionNumbers;
    int lines = 0;
    for (size_t k = 0; k < questions.size(); ++k) {
      // A change of number starts a new question. Records numbered 1, 2, 2, 3 give questionNumbers
      // 1, 2, 3, with lines reaching 2 on the third record. The test for k == 0 comes first
      // because there is no record before it to compare with.
      if (k == 0 || questions[k].number != questions[k - 1].number) {
        questionNumbers.push_back(questions[k].number);
        lines = 0;
      }
      ++lines;
      EXPECT_LE(lines, bank::kMaxQuestionLines) << "question " << questions[k].number;
    }
    // Must be fatal: the loop below indexes questionNumbers by answer position and would run past
    // its end if there were more answers than questions. It also ends the test at the first
    // category that does not pair.
    ASSERT_EQ(answers.size(), questionNumbers.size());
    for (size_t k = 0; k < answers.size(); ++k)
      EXPECT_EQ(answers[k].number, questionNumbers[k]) << "answer record " << k + 1 << ": " << answers[k].text;
  }
}

TEST_F(SampleBankTest, EveryAnswerTypedBackIsRight) {
  for (const std::string& name : catalogue.entries) {
    SCOPED_TRACE(name);
    const auto bank = LoadCategory(name);
    for (int place = 0; place < bank->bankCount[0]; ++place) {
      const std::string& answer = bank->bankAnswers[0][static_cast<size_t>(place)];
      // Starts false for each answer, so the verdict on one cannot depend on a near miss at
      // another.
      bool nearMissUsed = false;
      // The stored answer is split into words as the expected side, and the same text with a
      // closing full stop plays the player's entry. A near miss is not good enough here; the
      // verdict must be Right.
      EXPECT_EQ(game::MatchAnswer(game::SplitWords(answer), answer + ".", nearMissUsed), game::Verdict::Right)
          << "answer " << place + 1 << ": " << answer;
    }
  }
}

}  // namespace
