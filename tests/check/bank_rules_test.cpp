// The record rules the loader and the checker share.

#include <gtest/gtest.h>

#include <vector>

#include "bank/question_file.h"
#include "bank/timer_rules.h"

namespace bank {
namespace {

TEST(QuestionPlacerTest, EqualNumbersInARowAreOneQuestion) {
  const struct {
    const char* name;
    std::vector<float> numbers;
    std::vector<int> places;
    std::vector<int> lines;
    int questions;
  } cases[] = {
      {"1 1 2 3 3 3 4", {1, 1, 2, 3, 3, 3, 4}, {1, 1, 2, 3, 3, 3, 4}, {1, 2, 1, 1, 2, 3, 1}, 4},
      {"the numbers themselves do not matter", {5, 5, 9, 2}, {1, 1, 2, 3}, {1, 2, 1, 1}, 3},
      {"a first record numbered 0 starts a question", {0, 0, 1}, {1, 1, 2}, {1, 2, 1}, 2},
      {"a repeat further down starts a new one", {1, 2, 1}, {1, 2, 3}, {1, 1, 1}, 3},
      {"lines past the third are still counted", {7, 7, 7, 7}, {1, 1, 1, 1}, {1, 2, 3, 4}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QuestionPlacer placer;
    std::vector<int> places, lines;
    for (float number : c.numbers) {
      const QuestionPlacer::Slot slot = placer.Take(number);
      places.push_back(slot.place);
      lines.push_back(slot.line);
      EXPECT_EQ(slot.startsQuestion, slot.line == 1);
    }
    EXPECT_EQ(places, c.places);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(placer.QuestionCount(), c.questions);
    EXPECT_EQ(placer.PlaceCount(), c.places.back());
  }
}

TEST(QuestionPlacerTest, PastPlace150EachQuestionTakesPlace150Again) {
  QuestionPlacer placer;
  for (int n = 1; n <= 160; ++n) {
    const QuestionPlacer::Slot slot = placer.Take(static_cast<float>(n));
    EXPECT_EQ(slot.place, n <= 150 ? n : 150);
    EXPECT_TRUE(slot.startsQuestion);
  }
  EXPECT_EQ(placer.PlaceCount(), 150);
  EXPECT_EQ(placer.QuestionCount(), 160);
}

TEST(AnswerPlaceTest, AnswersPairByPositionUpTo150) {
  EXPECT_EQ(AnswerPlace(1), 1);
  EXPECT_EQ(AnswerPlace(150), 150);
  EXPECT_EQ(AnswerPlace(151), 150);
  EXPECT_EQ(UsableQuestionCount(30, 29), 29);
  EXPECT_EQ(UsableQuestionCount(3, 30), 3);
}

TEST(TimerRulesTest, LoadingAndSavingDiffer) {
  const struct {
    float file;
    float loaded;
    float saved;  // of the loaded value
  } cases[] = {
      {0, 60, 60}, {-3, 60, 60}, {121, 60, 60}, {1, 1, 10}, {7.5f, 7.5f, 10},
      {10, 10, 10}, {45, 45, 45}, {120, 120, 120},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LoadedTimerSeconds(c.file), c.loaded) << c.file;
    EXPECT_EQ(SavedTimerSeconds(LoadedTimerSeconds(c.file)), c.saved) << c.file;
  }
  EXPECT_EQ(SavedTimerSeconds(500), 120);
  EXPECT_EQ(SavedTimerSeconds(5), 10);
}

}  // namespace
}  // namespace bank
