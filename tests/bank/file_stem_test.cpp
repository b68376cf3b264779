#include "bank/file_stem.h"

#include <gtest/gtest.h>

#include "bank/question_bank.h"

namespace {

TEST(FileStemTest, StemsOfCategoryNames) {
  const struct {
    const char* name;
    const char* stem;
  } cases[] = {
      {"History", "History"},
      {"Movies", "Movies"},
      {"Geography", "Geograph"},         // cut to eight characters
      {"Science Fiction", "Science_"},   // the blank is the eighth character
      {"World's Best", "World-s_"},
      {"Pop Music Hits", "Pop_Musi"},    // a blank after the eighth character never reaches the stem
      {"Grandma's Kitchen", "Grandma-"},
      {"St. Paul", "St._Paul"},          // a full stop is kept
      // Names shorter than eight characters repeat their start after each
      // replaced character.
      {"US Gov", "US_S_Gov"},
      {"Quiz A", "Quiz_z_A"},
      {"A B", "A_A__A_B"},
      {"It's", "It-It--s"},
      {" ", "________"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(bank::FileStem(c.name), c.stem) << "name \"" << c.name << "\"";
}

TEST(FileStemTest, QuestionAndAnswerFilesShareTheStem) {
  EXPECT_EQ(bank::QuestionFileName("History"), "History.qst");
  EXPECT_EQ(bank::AnswerFileName("History"), "History.ans");
  EXPECT_EQ(bank::QuestionFileName("Science Fiction"), "Science_.qst");
  EXPECT_EQ(bank::AnswerFileName("World's Best"), "World-s_.ans");
  EXPECT_EQ(bank::QuestionFileName("US Gov"), "US_S_Gov.qst");
}

}  // namespace
